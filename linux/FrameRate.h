// The rates that -fps shows on the picture: pictures painted and engine steps run per
// second of wall-clock time, measured over about a second at a time.
#pragma once
#include <string>

class FrameRate {
public:
    // A tick's steps and paints, counted at now (seconds on a steady clock).
    void add(int steps, int paints, double now);
    // "FPS: 100.0  Steps/s: 700" of the last whole measuring period; empty until one
    // has passed.
    std::string label() const { return label_; }

private:
    static constexpr double period = 1.0;
    double start_ = -1;
    long steps_ = 0;
    long paints_ = 0;
    std::string label_;
};
