#include <gtest/gtest.h>

#include "saver/PicturePlacement.h"

namespace {

TEST(PicturePlacement, TheSaverPictureIsCentredAndClippedByTruncatingDivision) {
    const struct {
        int screenWidth, screenHeight, mode;
        int left, top;
    } cases[] = {
        {800, 600, 2, 144, 108}, {1024, 768, 4, 112, 84},   {640, 480, 5, -192, -144},
        {801, 601, 2, 144, 108}, {641, 481, 5, -191, -143},  // toward zero, not down
        {320, 240, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " mode " << c.mode);
        const PictureSize picture = pictureSizeForMode(c.mode);
        for (const PicturePlacement& p : {placeSaverPicture(c.screenWidth, c.screenHeight, picture),
                                          placeInWindow(c.screenWidth, c.screenHeight, picture)}) {
            EXPECT_EQ(p.look, Look::fullScreen);
            EXPECT_TRUE(p.withDisplay);
            EXPECT_EQ(p.view.width, picture.width);
            EXPECT_EQ(p.view.height, picture.height);
            EXPECT_EQ(p.imageWidth, picture.width);
            EXPECT_EQ(p.imageHeight, picture.height);
            EXPECT_EQ(p.left, c.left);
            EXPECT_EQ(p.top, c.top);
        }
    }
}

TEST(PicturePlacement, ThePreviewStretchesAFixedViewOverTheWindow) {
    const struct { int width, height; } cases[] = {{319, 240}, {320, 239}, {152, 112}, {2000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        for (const PicturePlacement& p :
             {placePreviewPicture(c.width, c.height), placeInWindow(c.width, c.height, pictureSizeForMode(5))}) {
            EXPECT_EQ(p.look, Look::preview);
            EXPECT_FALSE(p.withDisplay);
            EXPECT_EQ(p.view.width, 400);
            EXPECT_EQ(p.view.height, 300);
            EXPECT_EQ(p.imageWidth, c.width);
            EXPECT_EQ(p.imageHeight, c.height);
            EXPECT_EQ(p.left, 0);
            EXPECT_EQ(p.top, 0);
        }
    }
}

TEST(PicturePlacement, TheLargestSaverPictureThatFits) {
    const struct {
        int width, height;
        int pictureWidth, pictureHeight;
    } cases[] = {
        {1920, 1080, 1024, 768}, {1024, 768, 1024, 768}, {1023, 768, 800, 600}, {1280, 600, 800, 600},
        {640, 480, 640, 480},    {400, 1000, 400, 300},  {320, 240, 320, 240},  {200, 100, 320, 240},
    };
    for (const auto& c : cases) {
        const PictureSize size = largestSaverPictureWithin(c.width, c.height);
        EXPECT_EQ(size.width, c.pictureWidth) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.pictureHeight) << c.width << "x" << c.height;
    }
}

}  // namespace
