#include <gtest/gtest.h>

#include <vector>

#include "linux/PictureCopy.h"

namespace {

// Pictures are stored bottom line first: entry 0 is the bottom left pixel.
TEST(PictureCopy, TheUnscaledCopyPutsTheBottomLineLastAndLeavesTheRestOfTheStrideAlone) {
    const std::vector<uint32_t> picture = {1, 2, 3, 4, 5, 6};  // 3 x 2
    std::vector<uint32_t> image(2 * 5, 0xEE);
    copyPicture(picture.data(), 3, 2, image.data(), 5, 0, 2);
    EXPECT_EQ((std::vector<uint32_t>{4, 5, 6, 0xEE, 0xEE, 1, 2, 3, 0xEE, 0xEE}), image);
    std::vector<uint32_t> lastRow(2 * 3, 0xEE);
    copyPicture(picture.data(), 3, 2, lastRow.data(), 3, 1, 2);
    EXPECT_EQ((std::vector<uint32_t>{0xEE, 0xEE, 0xEE, 1, 2, 3}), lastRow);
}

TEST(PictureCopy, StretchingRepeatsOrDropsWholeRowsAndColumns) {
    const struct {
        std::vector<uint32_t> picture;
        int width, height, imageWidth, imageHeight;
        std::vector<uint32_t> image;
    } cases[] = {
        // 2 x 2 doubled: every pixel a 2 x 2 block, the top line first.
        {{1, 2, 3, 4}, 2, 2, 4, 4, {3, 3, 4, 4, 3, 3, 4, 4, 1, 1, 2, 2, 1, 1, 2, 2}},
        // 4 x 1 to 3 x 1: columns 0, 1 and 2 stay, column 3 is dropped.
        {{1, 2, 3, 4}, 4, 1, 3, 1, {1, 2, 3}},
        // 1 x 3 to 1 x 2: lines 0 and 1 from the top stay.
        {{1, 2, 3}, 1, 3, 1, 2, {3, 2}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> image(c.image.size(), 0xEE);
        stretchPicture(c.picture.data(), c.width, c.height, image.data(), c.imageWidth, c.imageHeight, c.imageWidth);
        EXPECT_EQ(c.image, image) << c.width << "x" << c.height << " to " << c.imageWidth << "x" << c.imageHeight;
    }
}

}  // namespace
