#include "numeric/FloatWholePart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Where floats are computed on x87 (the Windows build) this checks the bit arithmetic.
TEST(WholePartOf, TruncatesAsACastDoesOverItsWholeRange) {
    // The floats just below and at whole numbers, where a wrong shift shows first.
    const float cases[] = {1.0f,       std::nextafter(2.0f, 0.0f),
                           2.0f,       std::nextafter(233.0f, 0.0f),
                           233.0f,     2.5f,
                           8388607.5f, 8388608.0f,
                           16777215.0f};
    for (float value : cases)
        EXPECT_EQ(wholePartOf(value), static_cast<int32_t>(value)) << value;
    // A sweep through the bit patterns from 1 up to 2^24, every exponent many times over.
    const uint32_t first = 0x3F800000u, end = 0x4B800000u;
    for (uint32_t bits = first; bits < end; bits += 997) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        ASSERT_EQ(wholePartOf(value), static_cast<int32_t>(value)) << value;
    }
}
