#include "linux/FrameRate.h"

#include <cstdio>

void FrameRate::add(int steps, int paints, double busySeconds, double now) {
    if (start_ < 0)
        start_ = now;
    steps_ += steps;
    paints_ += paints;
    busy_ += busySeconds;
    const double elapsed = now - start_;
    if (elapsed < period)
        return;
    char rates[64], load[32];
    std::snprintf(rates, sizeof rates, "FPS: %.1f  Steps/s: %.0f", paints_ / elapsed, steps_ / elapsed);
    std::snprintf(load, sizeof load, "Load: %.1f%%", 100 * busy_ / elapsed);
    lines_ = {rates, load};
    start_ = now;
    steps_ = 0;
    paints_ = 0;
    busy_ = 0;
}
