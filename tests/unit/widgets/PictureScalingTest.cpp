// Area-averaged scaling of pictures, as the dialogs' artwork and sliders are shown at
// DPIs other than 96: whole-number enlargements repeat pixels exactly, other factors
// blend only the pixels a target pixel straddles, and reductions average; and the plain
// repetition of pixels that enlarges the moving preview.
#include <gtest/gtest.h>
#include <vector>
#include "widgets/PictureScaling.h"

namespace {

const uint32_t black = 0xFF000000, white = 0xFFFFFFFF;

// A picture of one row, or of one column when vertical, with these pixels.
PixelImage line(const std::vector<uint32_t>& pixels, bool vertical = false) {
    PixelImage picture;
    const int length = static_cast<int>(pixels.size());
    picture.allocate(vertical ? 1 : length, vertical ? length : 1);
    picture.pixels = pixels;
    return picture;
}

struct LineCase {
    const char* what;
    std::vector<uint32_t> source;
    int length;
    std::vector<uint32_t> expected;
};

TEST(PictureScaling, LinesAlongEitherAxis) {
    for (const LineCase& c : {
             LineCase{"the same size", {black, white, 0xFF123456}, 3, {black, white, 0xFF123456}},
             LineCase{"doubled", {black, white}, 4, {black, black, white, white}},
             // 1.5 times: the middle target pixel lies half on each source pixel.
             LineCase{"one and a half times", {black, white}, 3, {black, 0xFF808080, white}},
             LineCase{"halved", {black, white, white, white}, 2, {0xFF808080, white}},
             // Each channel on its own, rounded to the nearest.
             LineCase{"channels", {0xFF0000FF, 0xFFFF0000}, 3, {0xFF0000FF, 0xFF800080, 0xFFFF0000}},
         }) {
        for (bool vertical : {false, true}) {
            const PixelImage scaled =
                scaledPicture(line(c.source, vertical), vertical ? 1 : c.length, vertical ? c.length : 1);
            EXPECT_EQ(scaled.pixels, c.expected) << c.what << (vertical ? ", vertical" : ", horizontal");
        }
    }
}

TEST(PictureScaling, TwoAxesAtOnceAndTheFourthByte) {
    PixelImage checker;
    checker.allocate(2, 2);
    checker.pixels = {0x00000000, 0x00FFFFFF, 0x00FFFFFF, 0x00000000};  // as libjpeg gives them
    const PixelImage scaled = scaledPicture(checker, 3, 3);
    ASSERT_EQ(scaled.width, 3);
    ASSERT_EQ(scaled.height, 3);
    EXPECT_EQ(scaled.at(0, 0), black);
    EXPECT_EQ(scaled.at(2, 0), white);
    EXPECT_EQ(scaled.at(1, 1), 0xFF808080);  // a quarter of each source pixel
    EXPECT_EQ(scaled.at(1, 0), 0xFF808080);
    EXPECT_EQ(scaled.at(2, 2), black);
}

TEST(PictureScaling, EmptyPicturesAndSizes) {
    const PixelImage picture = line({black, white});
    EXPECT_TRUE(scaledPicture(PixelImage{}, 4, 4).pixels.empty());
    EXPECT_TRUE(scaledPicture(picture, 0, 1).pixels.empty());
    EXPECT_TRUE(scaledPicture(picture, 3, -1).pixels.empty());
}

TEST(PictureScaling, RepeatingPixelsTakesThePixelEachTargetPixelLiesOn) {
    // Two columns, two rows (bottom row first), to three by three.
    const std::vector<uint32_t> source = {1, 2, 3, 4};
    PixelImage target;
    target.allocate(3, 3);
    repeatPixels(source.data(), 2, 2, target);
    EXPECT_EQ(target.pixels, (std::vector<uint32_t>{1, 1, 2, 1, 1, 2, 3, 3, 4}));
}

}  // namespace
