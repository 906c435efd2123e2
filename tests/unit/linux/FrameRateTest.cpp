#include <gtest/gtest.h>

#include "linux/FrameRate.h"

namespace {

TEST(FrameRate, ShowsTheTruncatedAverageOnceTimeWasMeasured) {
    FrameRate rate;
    EXPECT_EQ("", rate.label());
    rate.add(7, 0);
    EXPECT_EQ("", rate.label());
    rate.add(693, 1.5);
    rate.add(0, 0.5);
    EXPECT_EQ("Average 350 fps.", rate.label());
    rate.add(1, 0);
    EXPECT_EQ("Average 350 fps.", rate.label());   // 350.5
}

TEST(FrameRate, KeepsCountingPastTwoBillionSteps) {
    FrameRate rate;
    for (int tick = 0; tick < 40; ++tick)
        rate.add(100000000, 1);
    EXPECT_EQ("Average 100000000 fps.", rate.label());
}

}  // namespace
