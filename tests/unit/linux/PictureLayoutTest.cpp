#include <gtest/gtest.h>

#include "linux/PictureLayout.h"

namespace {

TEST(PictureLayout, TheSaverPictureIsCentredAndClippedByTruncatingDivision) {
    const struct {
        int windowWidth, windowHeight, mode;
        int offsetX, offsetY;
    } cases[] = {
        {800, 600, 2, 144, 108},
        {1024, 768, 4, 112, 84},
        {640, 480, 5, -192, -144},
        {801, 601, 2, 144, 108},
        {641, 481, 5, -191, -143},   // toward zero, not down
        {320, 240, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PictureSize picture = pictureSizeForMode(c.mode);
        const PictureLayout layout = layoutPicture(c.windowWidth, c.windowHeight, picture);
        EXPECT_EQ(Look::fullScreen, layout.look);
        EXPECT_TRUE(layout.hasDisplay);
        EXPECT_EQ(picture.width, layout.viewWidth);
        EXPECT_EQ(picture.height, layout.imageHeight);
        EXPECT_EQ(c.offsetX, layout.offsetX) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(c.offsetY, layout.offsetY) << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST(PictureLayout, AWindowTooSmallForTheSmallestPictureGetsThePreview) {
    const struct {
        int width, height;
    } cases[] = {{319, 240}, {320, 239}, {152, 112}, {2000, 100}};
    for (const auto& c : cases) {
        const PictureLayout layout = layoutPicture(c.width, c.height, pictureSizeForMode(5));
        EXPECT_EQ(Look::preview, layout.look) << c.width << "x" << c.height;
        EXPECT_FALSE(layout.hasDisplay);
        EXPECT_EQ(400, layout.viewWidth);
        EXPECT_EQ(300, layout.viewHeight);
        EXPECT_EQ(c.width, layout.imageWidth);
        EXPECT_EQ(c.height, layout.imageHeight);
        EXPECT_EQ(0, layout.offsetX);
        EXPECT_EQ(0, layout.offsetY);
    }
}

}  // namespace
