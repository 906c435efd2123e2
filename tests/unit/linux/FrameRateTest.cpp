#include <gtest/gtest.h>

#include "linux/FrameRate.h"

namespace {

// Tick times are exact binary fractions, so that a second is exactly a second.
TEST(FrameRate, ShowsPaintsAndStepsPerSecondOfEachPassedSecond) {
    FrameRate rate;
    double now = 100;
    for (int tick = 0; tick < 64; ++tick, now += 1.0 / 64) {
        rate.add(7, 1, now);
        EXPECT_EQ(rate.label(), "") << tick;  // not a whole second yet
    }
    rate.add(7, 1, now);
    EXPECT_EQ(rate.label(), "FPS: 65.0  Steps/s: 455");

    // The next second counts afresh: half the pace, half the rates.
    for (int tick = 0; tick < 32; ++tick) {
        now += 1.0 / 32;
        rate.add(7, 1, now);
    }
    EXPECT_EQ(rate.label(), "FPS: 32.0  Steps/s: 224");
}

}  // namespace
