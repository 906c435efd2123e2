#include "linux/FrameRate.h"

#include <cstdio>

void FrameRate::add(int steps, int paints, double now) {
    if (start_ < 0)
        start_ = now;
    steps_ += steps;
    paints_ += paints;
    const double elapsed = now - start_;
    if (elapsed < period)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.1f  Steps/s: %.0f", paints_ / elapsed, steps_ / elapsed);
    label_ = text;
    start_ = now;
    steps_ = 0;
    paints_ = 0;
}
