#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "render/LightRegion.h"
#include "saver/PicturePlacement.h"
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
        PictureScaler scaler(ScaleFilter::nearest, 2, 2, 0, 2, 5, 3, rows, stride);
        expectRect(scaler.scaleAll(picture.pixels.data(), image.data()), 0, 0, 5, 3);
        for (int y = 0; y < 3; ++y) {
            const size_t row = rows == ImageRows::topLineFirst ? y : 2 - y;
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(image[row * stride + x], x < 5 ? fromTop[static_cast<size_t>(y * 5 + x)] : 99u)
                    << x << ", " << y;
        }
    }
}

TEST(PictureScaler, TheNearestFilterRepeatsOrDropsWholeRowsAndColumns) {
    const struct {
        std::vector<uint32_t> picture;  // bottom line first
        int width, height, imageWidth, imageHeight;
        std::vector<uint32_t> image;  // top line first
    } cases[] = {
        // 2 x 2 doubled: every pixel a 2 x 2 block.
        {{1, 2, 3, 4}, 2, 2, 4, 4, {3, 3, 4, 4, 3, 3, 4, 4, 1, 1, 2, 2, 1, 1, 2, 2}},
        // 4 x 1 to 3 x 1: columns 0, 1 and 2 stay, column 3 is dropped.
        {{1, 2, 3, 4}, 4, 1, 3, 1, {1, 2, 3}},
        // 1 x 3 to 1 x 2: lines 0 and 1 from the top stay.
        {{1, 2, 3}, 1, 3, 1, 2, {3, 2}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> image(c.image.size(), 0xEE);
        PictureScaler(ScaleFilter::nearest, c.width, c.height, 0, c.height, c.imageWidth, c.imageHeight,
                      ImageRows::topLineFirst, static_cast<size_t>(c.imageWidth))
            .scaleAll(c.picture.data(), image.data());
        EXPECT_EQ(c.image, image) << c.width << "x" << c.height << " to " << c.imageWidth << "x" << c.imageHeight;
    }
}

TEST(PictureScaler, OnlyTheShownLinesReachTheImage) {
    Picture picture(1, 6);
    for (int y = 0; y < 6; ++y)
        picture.at(0, y) = static_cast<uint32_t>(y);
    std::vector<uint32_t> image(4, 99);
    PictureScaler(ScaleFilter::nearest, 1, 6, 1, 4, 1, 4, ImageRows::topLineFirst, 1)
        .scaleAll(picture.pixels.data(), image.data());
    EXPECT_EQ(image, (std::vector<uint32_t>{1, 2, 3, 4}));
}

// Redoing only what changed leaves the image exactly as scaling it all anew would, as
// lit spots come, move and go dark, when enlarging and when shrinking (which may show
// no pixel of a spot at all), by either filter.
TEST(PictureScaler, RedoingTheChangedPartGivesTheWholeScaledPicture) {
    const struct {
        ScaleFilter filter;
        int width, height, imageWidth, imageHeight;
    } sizes[] = {{ScaleFilter::nearest, 20, 12, 28, 17},          {ScaleFilter::nearest, 20, 12, 56, 34},
                 {ScaleFilter::nearest, 20, 12, 15, 9},           {ScaleFilter::smooth, 20, 12, 28, 17},
                 {ScaleFilter::smooth, 20, 12, 56, 34},           {ScaleFilter::smooth, 20, 12, 15, 9},
                 {ScaleFilter::smoothInterlaced, 20, 12, 56, 34}, {ScaleFilter::smoothInterlaced, 20, 12, 15, 9}};
    const struct { int x, y; } spots[] = {{3, 2}, {17, 10}, {0, 0}, {19, 11}, {9, 5}, {8, 5}, {10, 4}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << "filter " << static_cast<int>(s.filter) << ", " << s.imageWidth << "x"
                                        << s.imageHeight);
        Picture picture(s.width, s.height);
        std::vector<uint32_t> image(static_cast<size_t>(s.imageWidth) * s.imageHeight, 0);
        PictureScaler scaler(s.filter, s.width, s.height, 0, s.height, s.imageWidth, s.imageHeight,
                             ImageRows::bottomLineFirst, static_cast<size_t>(s.imageWidth));
        scaler.scaleAll(picture.pixels.data(), image.data());
        PictureScaler toldScaler(s.filter, s.width, s.height, 0, s.height, s.imageWidth, s.imageHeight,
                                 ImageRows::bottomLineFirst, static_cast<size_t>(s.imageWidth));
        std::vector<uint32_t> toldImage = image;
        toldScaler.scaleAll(picture.pixels.data(), toldImage.data());
        for (const auto& spot : spots) {
            std::fill(picture.pixels.begin(), picture.pixels.end(), 0);
            picture.at(spot.x, spot.y) = 0x00102030u;
            const std::vector<uint32_t> before = image;
            const PictureRect part = scaler.scaleChanged(picture.pixels.data(), image.data(), 0, s.height);
            // Every pixel that changed lies in one of the bands, which lie in the part.
            for (size_t i = 0; i < image.size(); ++i) {
                if (image[i] == before[i])
                    continue;
                const int x = static_cast<int>(i) % s.imageWidth,
                          y = s.imageHeight - 1 - static_cast<int>(i) / s.imageWidth;
                EXPECT_TRUE(std::any_of(scaler.changedBands().begin(), scaler.changedBands().end(),
                                        [x, y](const PictureRect& band) {
                                            return x >= band.left && x < band.right && y >= band.top && y < band.bottom;
                                        }))
                    << x << ", " << y;
            }
            for (const PictureRect& band : scaler.changedBands())
                EXPECT_EQ(unite(band, part).width() * unite(band, part).height(), part.width() * part.height());
            // Told where each row may be lit, it looks only there and gives the same.
            std::vector<RowSpan> spans(static_cast<size_t>(s.height));
            spans[static_cast<size_t>(s.height - 1 - spot.y)] = {std::max(spot.x - 2, 0), spot.x};
            const PictureRect toldPart =
                toldScaler.scaleChanged(picture.pixels.data(), toldImage.data(), 0, s.height, spans.data());
            EXPECT_EQ(toldImage, image);
            expectRect(toldPart, part.left, part.top, part.right, part.bottom);
            std::vector<uint32_t> whole(image.size(), 0);
            PictureScaler(s.filter, s.width, s.height, 0, s.height, s.imageWidth, s.imageHeight,
                          ImageRows::bottomLineFirst, static_cast<size_t>(s.imageWidth))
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

// The green along one axis of an image that filter enlarged from a picture whose pixels
// along that axis are pixel(i), i = 0 .. length - 1: across, a picture one line high;
// down, one a pixel pair wide.
std::vector<double> greenAlong(ScaleFilter filter, bool across, int length, int imageLength,
                               const std::function<uint32_t(int)>& pixel) {
    const int width = across ? length : 2, height = across ? 1 : length;
    Picture picture(width, height);
    for (int i = 0; i < length; ++i) {
        for (int x = 0; x < (across ? 1 : 2); ++x)
            picture.at(across ? i : x, across ? 0 : i) = pixel(i);
    }
    const int imageWidth = across ? imageLength : 1, imageHeight = across ? 1 : imageLength;
    std::vector<uint32_t> image(static_cast<size_t>(imageLength));
    PictureScaler(filter, width, height, 0, height, imageWidth, imageHeight, ImageRows::topLineFirst,
                  static_cast<size_t>(imageWidth))
        .scaleAll(picture.pixels.data(), image.data());
    std::vector<double> green;
    for (uint32_t p : image)
        green.push_back((p >> 8) & 0xFF);
    return green;
}

struct Spread {
    double total, centre;  // in image pixels, from the image's first edge
};

Spread spreadOf(const std::vector<double>& values) {
    Spread spread{0, 0};
    for (size_t i = 0; i < values.size(); ++i) {
        spread.total += values[i];
        spread.centre += values[i] * (static_cast<double>(i) + 0.5);
    }
    spread.centre /= spread.total;
    return spread;
}

// Each picture feature, one after the other, spreads over the image as much as the
// others, and their centres follow each other evenly: no feature shows wider or
// narrower than its neighbours, as enlarging by the nearest pixel makes every second
// or third one.
void expectEvenSpreads(const std::vector<Spread>& spreads, double spacing) {
    double mean = 0;
    for (const Spread& spread : spreads)
        mean += spread.total / static_cast<double>(spreads.size());
    for (size_t k = 0; k < spreads.size(); ++k) {
        EXPECT_NEAR(spreads[k].total, mean, 0.12 * mean) << "feature " << k;
        if (k > 0) {
            EXPECT_NEAR(spreads[k].centre - spreads[k - 1].centre, spacing, 0.15) << "feature " << k;
        }
    }
}

// The enlargements of a 1366 x 762 display picture onto screens 1920, 2560 and 3840
// pixels wide and 1080, 1440 and 2160 high, in little.
const struct { int length, imageLength; } enlargements[] = {{80, 113}, {80, 150}, {80, 226}};

TEST(PictureScaler, SmoothEnlargementSpreadsEveryWorkingPixelAlike) {
    for (const auto& e : enlargements) {
        for (bool across : {true, false}) {
            SCOPED_TRACE(testing::Message() << e.length << " to " << e.imageLength << (across ? " across" : " down"));
            std::vector<Spread> spreads;
            // The display picture is doubled: a working pixel is a pair of columns and lines.
            for (int k = 2; k < e.length / 2 - 2; ++k)
                spreads.push_back(spreadOf(greenAlong(ScaleFilter::smooth, across, e.length, e.imageLength,
                                                      [k](int i) { return i / 2 == k ? 0x0000C800u : 0u; })));
            expectEvenSpreads(spreads, 2.0 * e.imageLength / e.length);
        }
    }
}

TEST(PictureScaler, SmoothEnlargementSpacesTheInterlacedLinesEvenly) {
    for (const auto& e : enlargements) {
        SCOPED_TRACE(testing::Message() << e.length << " to " << e.imageLength);
        std::vector<Spread> spreads;
        // Each dark line between lit ones, as its darkness spreads down the image.
        for (int dark = 3; dark < e.length - 3; dark += 2) {
            std::vector<double> darkness = greenAlong(ScaleFilter::smoothInterlaced, false, e.length, e.imageLength,
                                                      [dark](int i) { return i == dark ? 0u : 0x0000C800u; });
            for (double& value : darkness)
                value = 200 - value;
            spreads.push_back(spreadOf(darkness));
        }
        expectEvenSpreads(spreads, 2.0 * e.imageLength / e.length);
    }
}

TEST(PictureScaler, FillingAScreenEnlargesSmoothlyOnlyWhereItEnlarges) {
    const struct {
        int screenWidth, screenHeight;
        bool interlaced;
        ScaleFilter filter;
    } cases[] = {
        {1366, 768, false, ScaleFilter::nearest},          {1280, 720, false, ScaleFilter::nearest},
        {1920, 1080, false, ScaleFilter::smooth},          {3440, 1440, false, ScaleFilter::smooth},
        {3840, 2160, true, ScaleFilter::smoothInterlaced}, {1366, 768, true, ScaleFilter::nearest},
    };
    for (const auto& c : cases) {
        const PicturePlacement place = placeFillPicture(c.screenWidth, c.screenHeight);
        SpView view(place.view.width, place.view.height, 1);
        view.interlaced = c.interlaced ? 1 : 0;
        // As on a processor with MMX, whose filter refreshes both halves of the lines.
        const int mmx = mmxPresent;
        mmxPresent = 1;
        EXPECT_EQ(fillFilterFor(view, place.imageWidth, place.imageHeight), c.filter)
            << c.screenWidth << "x" << c.screenHeight << (c.interlaced ? " interlaced" : "");
        mmxPresent = 0;
        if (c.filter != ScaleFilter::nearest) {
            EXPECT_EQ(fillFilterFor(view, place.imageWidth, place.imageHeight), ScaleFilter::smoothInterlaced);
        }
        mmxPresent = mmx;
    }
}

}  // namespace
