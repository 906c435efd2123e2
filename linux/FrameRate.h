// The rates that -fps shows on the picture: pictures painted and engine steps run per
// second of wall-clock time, and the load (the share of that time the ticks spent
// working), measured over about a second at a time.
#pragma once
#include <string>
#include <vector>

class FrameRate {
public:
    // A tick's steps and paints and the seconds it worked, counted at now (seconds on a
    // steady clock).
    void add(int steps, int paints, double busySeconds, double now);
    // "FPS: 100.0  Steps/s: 700" and "Load: 12.5%" of the last whole measuring period;
    // none until one has passed.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    static constexpr double period = 1.0;
    double start_ = -1;
    long steps_ = 0;
    long paints_ = 0;
    double busy_ = 0;
    std::vector<std::string> lines_;
};
