#include "numeric/Int32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(WrapAdd, SumsAndDifferencesWrapAroundAtBothEnds) {
    EXPECT_EQ(wrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrapAdd(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(wrapAdd(-5, 3), -2);
    EXPECT_EQ(wrapSubtract(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(wrapSubtract(0, INT32_MIN), INT32_MIN);
    EXPECT_EQ(wrapSubtract(3, 5), -2);
}

TEST(TruncToInt32, TruncatesTowardZeroAndSaturatesBeyondTheRange) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {-2147483648.9, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {infinity, INT32_MAX},
        {-infinity, INT32_MIN},
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncToInt32(c.value), c.expected) << c.value;
}
