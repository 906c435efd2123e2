// The bursts in one X window: the Linux counterpart of the Windows saver's full-screen
// and preview windows. It owns the view and the engine, makes them anew at every
// resize, runs them at the look's pace and copies their picture into the window.
#pragma once
#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "linux/BurstStart.h"
#include "linux/FrameRate.h"
#include "linux/HackOptions.h"
#include "linux/PictureLayout.h"
#include "linux/StepPacing.h"
#include "linux/XPictureOutput.h"
#include "linux/XTarget.h"

class BurstWindow {
public:
    // settings: null without -settings. idle: nothing is ever drawn but black (the
    // Windows saver's state without a readable settings file).
    BurstWindow(Display* display, const XTarget& target, const HackOptions& options, const SaverSettings* settings,
                bool idle);
    ~BurstWindow();
    BurstWindow(const BurstWindow&) = delete;
    BurstWindow& operator=(const BurstWindow&) = delete;

    // A new view, engine and picture for this window size, then the start step; and
    // the first picture. false, and error set, when the bursts can't be started.
    bool resize(int width, int height, std::string& error);
    int width() const { return width_; }
    int height() const { return height_; }

    // One tick of steps and paints; nothing once idle or past the step limit.
    void tick();
    // Black around the picture, and the picture: after exposure and at every start.
    void repaint();
    // The pause after a tick; none once no tick will step any more.
    std::optional<long> pauseMicroseconds() const;

private:
    void paint();
    void showFrameRate();

    Display* display_;
    XTarget target_;
    const HackOptions& options_;
    const SaverSettings* settings_;
    bool idle_;
    GC blackGc_;
    GC textGc_;
    int width_ = 0, height_ = 0;

    PictureLayout layout_{};
    std::optional<Bursts> bursts_;
    std::optional<StepPacing> pacing_;
    std::unique_ptr<XPictureOutput> output_;
    FrameRate frameRate_;
    std::chrono::steady_clock::time_point lastRateLine_{};
};
