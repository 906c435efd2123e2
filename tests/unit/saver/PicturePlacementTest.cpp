#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "saver/PicturePlacement.h"

namespace {

// Settings files store the index, so reordering the list would change what an existing file
// selects. Indexes outside the list, here 7, -1 and INT_MIN, give the 640x480 entry.
TEST(PictureSizes, TheDialogsListAndTheSettingsFilesModeIndex) {
    const struct {
        int32_t mode;
        const char* name;
        int width, height;  // pictureSizeForMode's
    } cases[] = {
        {0, "320x240", 320, 240},         {1, "400x300", 400, 300},  {2, "512x384", 512, 384},
        {3, "640x480", 640, 480},         {4, "800x600", 800, 600},  {5, "1024x768", 1024, 768},
        {6, "Fill the screen", 640, 480},  // a reader of the fixed sizes alone
        {7, "640x480", 640, 480},         {-1, "640x480", 640, 480}, {INT_MIN, "640x480", 640, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(std::string(pictureSizeEntry(c.mode).name), c.name);
        EXPECT_EQ(pictureSizeForMode(c.mode).width, c.width);
        EXPECT_EQ(pictureSizeForMode(c.mode).height, c.height);
    }
    EXPECT_EQ(std::string(pictureSizeEntry(fillModeIndex).key), "fill");
    EXPECT_EQ(std::string(pictureSizeEntry(defaultModeIndex).name), "640x480");
}

// On a screen at least as wide as 4:3, fill keeps the 1024x768 picture's 768 display
// rows, so a burst is as tall against the screen as there; only the columns follow the
// screen.
TEST(PicturePlacement, FillOnAWideScreenScalesAViewOfItsProportionsAndOf768Rows) {
    const struct {
        int screenWidth, screenHeight;
        int viewWidth;
        int imageWidth, left;
    } cases[] = {
        {1024, 768, 1024, 1024, 0},
        {800, 600, 1024, 800, 0},
        {1366, 768, 1366, 1366, 0},
        {1920, 1080, 1366, 1920, 0},
        {3840, 2160, 1366, 3840, 0},
        {2560, 1440, 1366, 2560, 0},
        {3440, 1440, 1834, 3440, 0},
        {5120, 1440, 2730, 5120, 0},
        // Wider than the widest working picture: that one, centred at the full height.
        {8000, 1000, 4096, 5375, 1312},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
        for (const PicturePlacement& p : {placeFillPicture(c.screenWidth, c.screenHeight),
                                          placeSaverPictureForMode(c.screenWidth, c.screenHeight, fillModeIndex)}) {
            EXPECT_EQ(p.look, Look::fullScreen);
            EXPECT_TRUE(p.withDisplay);
            EXPECT_EQ(p.view.width, c.viewWidth);
            EXPECT_EQ(p.view.height, 768);
            EXPECT_EQ(p.imageWidth, c.imageWidth);
            EXPECT_EQ(p.imageHeight, c.screenHeight);
            EXPECT_EQ(p.left, c.left);
            EXPECT_EQ(p.top, 0);
            // All but the display lines that stay black: 5 at the top, one at the bottom.
            EXPECT_TRUE(p.scaled);
            EXPECT_EQ(p.firstShownLine, 5);
            EXPECT_EQ(p.shownLines, 762);
        }
    }
}

// On a narrower screen (portrait, 5:4), fill keeps the 1024x768 picture's 1024 columns
// and grows in height, so that no burst that fits a 1024x768 screen is cut at the
// sides, and its lines shown keep the screen's proportions, so a burst stays round.
TEST(PicturePlacement, FillOnANarrowScreenScalesAViewOf1024ColumnsAndItsProportions) {
    const struct {
        int screenWidth, screenHeight;
        int viewHeight;
        int imageHeight, top;
    } cases[] = {
        {1280, 1024, 826, 1024, 0},  {800, 601, 776, 601, 0},     {1080, 1920, 1826, 1920, 0},
        {768, 1024, 1372, 1024, 0},  {1200, 1920, 1644, 1920, 0}, {1440, 2560, 1826, 2560, 0},
        {200, 780, 4000, 780, 0},     // almost the tallest working picture, of 1:4
        {100, 2000, 4096, 399, 800},  // narrower still: that one, centred at the full width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
        for (const PicturePlacement& p : {placeFillPicture(c.screenWidth, c.screenHeight),
                                          placeSaverPictureForMode(c.screenWidth, c.screenHeight, fillModeIndex)}) {
            EXPECT_EQ(p.view.width, 1024);
            EXPECT_EQ(p.view.height, c.viewHeight);
            EXPECT_EQ(p.imageWidth, c.screenWidth);
            EXPECT_EQ(p.imageHeight, c.imageHeight);
            EXPECT_EQ(p.left, 0);
            EXPECT_EQ(p.top, c.top);
            EXPECT_TRUE(p.scaled);
            EXPECT_EQ(p.firstShownLine, 5);
            EXPECT_EQ(p.shownLines, c.viewHeight - 6);
            const double across = double(p.imageWidth) / p.view.width, down = double(p.imageHeight) / p.shownLines;
            EXPECT_NEAR(across / down, 1, 0.01);
        }
    }
}

// A height of 0 gives no proportions to follow, so the view is 1024 wide and left is (0 - 1024) /
// 2 = -512.
TEST(PicturePlacement, FillOnAScreenWithoutSizeIsTheLargestFixedPicture) {
    const PicturePlacement p = placeFillPicture(0, 0);
    EXPECT_EQ(p.view.width, 1024);
    EXPECT_EQ(p.imageWidth, 1024);
    EXPECT_EQ(p.left, -512);
}

TEST(PicturePlacement, AModeIndexOtherThanFillGivesItsFixedPicture) {
    for (int32_t mode : {0, 5, 7, -1}) {
        const PicturePlacement p = placeSaverPictureForMode(1920, 1080, mode);
        EXPECT_EQ(p.view.width, pictureSizeForMode(mode).width) << mode;
        EXPECT_EQ(p.imageWidth, p.view.width) << mode;
        EXPECT_FALSE(p.scaled) << mode;
        EXPECT_EQ(p.left, (1920 - p.view.width) / 2) << mode;
    }
}

TEST(PicturePlacement, TheSaverPictureIsCentredAndClippedByTruncatingDivision) {
    // A picture larger than the screen gets a negative corner. For 641x481 in mode 5, (641 - 1024)
    // / 2 is -191.5, cut to -191; rounding down would give -192 and shift the picture by a pixel.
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
        // A window of 320x240, the smallest in the table, already gets the same placement as the
        // saver.
        for (const PicturePlacement& p : {placeSaverPicture(c.screenWidth, c.screenHeight, picture),
                                          placeInWindow(c.screenWidth, c.screenHeight, c.mode)}) {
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
    // One pixel short of 320 wide or 240 high is enough for the preview, and at 2000x100 the width
    // doesn't make up for the height.
    const struct { int width, height; } cases[] = {{319, 240}, {320, 239}, {152, 112}, {2000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // placeInWindow is given the fill mode here, and the small window overrides it.
        for (const PicturePlacement& p :
             {placePreviewPicture(c.width, c.height), placeInWindow(c.width, c.height, fillModeIndex)}) {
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

}  // namespace
