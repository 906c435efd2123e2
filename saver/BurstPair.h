// A window's pixel view and the burst engine bound to it. The engine refers to the view,
// so the view is made first and the engine released first; either both exist or
// neither.
#pragma once
#include <functional>
#include <memory>

#include "render/Pyrolux.h"
#include "render/SpView.h"

class BurstPair {
public:
    BurstPair() = default;
    ~BurstPair();
    BurstPair(const BurstPair&) = delete;
    BurstPair& operator=(const BurstPair&) = delete;

    // Replaces any pair with a fresh one: a view of pictureWidth x pictureHeight screen
    // pixels (with a display picture when withDisplay), then an engine bound to it that
    // filters after every step. viewMade, when given, runs between the two (the engine
    // draws from the random generator when it is made, so a fixed seed goes there).
    // False, and no pair, when memory runs out.
    bool make(int pictureWidth, int pictureHeight, bool withDisplay, const std::function<void()>& viewMade = nullptr);
    void release();

    explicit operator bool() const { return engine_ != nullptr; }
    // Null while there is no pair.
    SpView* view() const { return view_.get(); }
    Pyrolux* engine() const { return engine_.get(); }

private:
    std::unique_ptr<SpView> view_;
    std::unique_ptr<Pyrolux> engine_;
};
