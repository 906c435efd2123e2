#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/LightRegion.h"
#include "saver/PictureScaler.h"

namespace {

// A picture of width x height, bottom line first, with pixels set at (x, line from top).
struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;

    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint32_t& at(int x, int fromTop) { return pixels[static_cast<size_t>(height - 1 - fromTop) * width + x]; }
};

void expectRect(const PictureRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST(PictureScaler, EachImagePixelShowsTheNearestPictureDownTheTableOfLines) {
    Picture picture(2, 2);
    picture.at(0, 0) = 1;
    picture.at(1, 0) = 2;
    picture.at(0, 1) = 3;
    picture.at(1, 1) = 4;
    // Image columns 0..2 show column 0, 3..4 column 1; image line 0..1 line 0, 2 line 1.
    const std::vector<uint32_t> fromTop = {1, 1, 1, 2, 2, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4};
    for (ImageRows rows : {ImageRows::topLineFirst, ImageRows::bottomLineFirst}) {
        SCOPED_TRACE(rows == ImageRows::topLineFirst ? "top line first" : "bottom line first");
        const size_t stride = 7;  // longer than a line: the rest stays as it was
        std::vector<uint32_t> image(stride * 3, 99);
        PictureScaler scaler(2, 2, 0, 2, 5, 3, rows, stride);
        expectRect(scaler.scaleAll(picture.pixels.data(), image.data()), 0, 0, 5, 3);
        for (int y = 0; y < 3; ++y) {
            const size_t row = rows == ImageRows::topLineFirst ? y : 2 - y;
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(image[row * stride + x], x < 5 ? fromTop[static_cast<size_t>(y * 5 + x)] : 99u)
                    << x << ", " << y;
        }
    }
}

TEST(PictureScaler, OnlyTheShownLinesReachTheImage) {
    Picture picture(1, 6);
    for (int y = 0; y < 6; ++y)
        picture.at(0, y) = static_cast<uint32_t>(y);
    std::vector<uint32_t> image(4, 99);
    PictureScaler(1, 6, 1, 4, 1, 4, ImageRows::topLineFirst, 1).scaleAll(picture.pixels.data(), image.data());
    EXPECT_EQ(image, (std::vector<uint32_t>{1, 2, 3, 4}));
}

// Redoing only what changed leaves the image exactly as scaling it all anew would, as
// lit spots come, move and go dark, when enlarging and when shrinking (which may show
// no pixel of a spot at all).
TEST(PictureScaler, RedoingTheChangedPartGivesTheWholeScaledPicture) {
    const struct {
        int width, height, imageWidth, imageHeight;
    } sizes[] = {{20, 12, 28, 17}, {20, 12, 56, 34}, {20, 12, 15, 9}};
    const struct { int x, y; } spots[] = {{3, 2}, {17, 10}, {0, 0}, {19, 11}, {9, 5}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.imageWidth << "x" << s.imageHeight);
        Picture picture(s.width, s.height);
        std::vector<uint32_t> image(static_cast<size_t>(s.imageWidth) * s.imageHeight, 0);
        PictureScaler scaler(s.width, s.height, 0, s.height, s.imageWidth, s.imageHeight, ImageRows::bottomLineFirst,
                             static_cast<size_t>(s.imageWidth));
        scaler.scaleAll(picture.pixels.data(), image.data());
        PictureScaler toldScaler(s.width, s.height, 0, s.height, s.imageWidth, s.imageHeight,
                                 ImageRows::bottomLineFirst, static_cast<size_t>(s.imageWidth));
        std::vector<uint32_t> toldImage = image;
        toldScaler.scaleAll(picture.pixels.data(), toldImage.data());
        for (const auto& spot : spots) {
            std::fill(picture.pixels.begin(), picture.pixels.end(), 0);
            picture.at(spot.x, spot.y) = 0x00102030u;
            const PictureRect part = scaler.scaleChanged(picture.pixels.data(), image.data(), 0, s.height);
            // Told where each row may be lit, it looks only there and gives the same.
            std::vector<RowSpan> spans(static_cast<size_t>(s.height));
            spans[static_cast<size_t>(s.height - 1 - spot.y)] = {std::max(spot.x - 2, 0), spot.x};
            const PictureRect toldPart =
                toldScaler.scaleChanged(picture.pixels.data(), toldImage.data(), 0, s.height, spans.data());
            EXPECT_EQ(toldImage, image);
            expectRect(toldPart, part.left, part.top, part.right, part.bottom);
            std::vector<uint32_t> whole(image.size(), 0);
            PictureScaler(s.width, s.height, 0, s.height, s.imageWidth, s.imageHeight, ImageRows::bottomLineFirst,
                          static_cast<size_t>(s.imageWidth))
                .scaleAll(picture.pixels.data(), whole.data());
            EXPECT_EQ(image, whole) << spot.x << ", " << spot.y;
        }
        std::fill(picture.pixels.begin(), picture.pixels.end(), 0);
        EXPECT_FALSE(scaler.scaleChanged(picture.pixels.data(), image.data(), 0, s.height).empty());  // the spot goes
        EXPECT_EQ(image, std::vector<uint32_t>(image.size(), 0));
        EXPECT_TRUE(scaler.scaleChanged(picture.pixels.data(), image.data(), 0, s.height).empty());  // black stays
        // Rows said not to have changed are not looked at.
        picture.at(9, 5) = 0x00102030u;
        EXPECT_TRUE(scaler.scaleChanged(picture.pixels.data(), image.data(), 0, s.height - 6).empty());
        EXPECT_FALSE(scaler.scaleChanged(picture.pixels.data(), image.data(), 6, 7).empty());
    }
}

}  // namespace
