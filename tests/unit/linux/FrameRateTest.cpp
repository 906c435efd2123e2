#include <gtest/gtest.h>

#include "linux/FrameRate.h"

namespace {

using Lines = std::vector<std::string>;

// Tick times are exact binary fractions, so that a second is exactly a second.
TEST(FrameRate, ShowsPaintsStepsAndLoadOfEachPassedSecond) {
    FrameRate rate;
    double now = 100;
    for (int tick = 0; tick < 64; ++tick, now += 1.0 / 64) {
        rate.add(7, 1, 1.0 / 256, now);
        EXPECT_EQ(rate.lines(), Lines{}) << tick;  // not a whole second yet
    }
    rate.add(7, 1, 1.0 / 256, now);
    EXPECT_EQ(rate.lines(), (Lines{"FPS: 65.0  Steps/s: 455", "Load: 25.4%"}));

    // The next second counts afresh: half the pace, half the rates, no work.
    for (int tick = 0; tick < 32; ++tick) {
        now += 1.0 / 32;
        rate.add(7, 1, 0, now);
    }
    EXPECT_EQ(rate.lines(), (Lines{"FPS: 32.0  Steps/s: 224", "Load: 0.0%"}));
}

}  // namespace
