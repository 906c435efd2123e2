#include <gtest/gtest.h>

#include <vector>

#include "linux/PictureLabel.h"

namespace {

constexpr uint32_t untouched = 0x123456, white = 0xFFFFFF, black = 0;

TEST(PictureLabel, TakesAboutTheSameShareOfTheHeightOnEveryScreen) {
    const std::vector<std::string> lines = {"FPS: 100.0  Steps/s: 700", "Load: 12.5%"};
    const auto share = [&](int height) { return double(labelSize(lines, labelScale(height)).height) / height; };
    EXPECT_NEAR(share(480), share(2160), 0.05 * share(480));
    // Whole font pixels make steps of a few hundredths of the height on small screens.
    for (int height : {600, 768, 1080, 1440})
        EXPECT_NEAR(share(480), share(height), 0.25 * share(480)) << height;
    EXPECT_EQ(1, labelScale(100));
}

TEST(PictureLabel, DrawsWhiteGlyphsOnABlackBandAtTheCornerAndNothingOutside) {
    // "1" at scale 2: a band of (5 + 4) x (7 + 4) font pixels, the glyph's stem in its
    // third column from the left; stride 40 keeps a margin right of the 30 columns.
    const int width = 30, height = 30, stride = 40, left = 3, bottom = 27;
    std::vector<uint32_t> picture(stride * height, untouched);
    drawLabel(picture.data(), stride, width, height, left, bottom, {"1"}, 2);
    const LabelSize size = labelSize({"1"}, 2);
    ASSERT_EQ(18, size.width);
    ASSERT_EQ(22, size.height);
    const auto at = [&](int x, int y) { return picture[y * stride + x]; };
    EXPECT_EQ(black, at(left, bottom - 1));                         // the band's corner
    EXPECT_EQ(black, at(left + 17, bottom - 22));                   // its opposite one
    EXPECT_EQ(untouched, at(left - 1, bottom - 1));                 // beside it
    EXPECT_EQ(untouched, at(left, bottom));                         // below it
    EXPECT_EQ(untouched, at(left, bottom - 23));                    // above it
    EXPECT_EQ(white, at(left + (2 + 2) * 2, bottom - 22 + 2 * 2));  // the stem's top
    EXPECT_EQ(white, at(left + (2 + 2) * 2 + 1, bottom - 4 - 1));   // the foot's bottom row
    EXPECT_EQ(black, at(left + 2 * 2, bottom - 22 + 2 * 2));        // left of the stem's top

    // Past the picture's edges nothing is written: not into the stride's margin, not
    // before the picture.
    std::vector<uint32_t> clipped(stride * height, untouched);
    drawLabel(clipped.data(), stride, width, height, width - 5, 5, {"1111"}, 2);
    drawLabel(clipped.data(), stride, width, height, -20, height + 10, {"1111"}, 2);
    for (int y = 0; y < height; ++y) {
        for (int x = width; x < stride; ++x)
            ASSERT_EQ(untouched, clipped[y * stride + x]) << x << "," << y;
    }
    EXPECT_EQ(black, clipped[0 * stride + width - 1]);
}

}  // namespace
