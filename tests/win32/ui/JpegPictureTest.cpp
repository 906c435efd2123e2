#include "ui/JpegPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Encodes a picture given top line first as 0x00RRGGBB, at full quality and without
// chroma subsampling, so decoded colours land close to the originals.
Bytes encodeJpeg(int width, int height, const std::vector<uint32_t>& topFirst, bool grey = false) {
    jpeg_compress_struct encoder;
    jpeg_error_mgr error;
    encoder.err = jpeg_std_error(&error);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = grey ? 1 : 3;
    encoder.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> line(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = topFirst[static_cast<size_t>(y) * width + x];
            if (grey) {
                line[x] = pixel & 0xFF;
            } else {
                line[3 * x] = pixel >> 16 & 0xFF;
                line[3 * x + 1] = pixel >> 8 & 0xFF;
                line[3 * x + 2] = pixel & 0xFF;
            }
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// 16 x 16 in four quadrants: red, green at the top; blue, white at the bottom.
constexpr int side = 16;
uint32_t quadrantColour(int x, int y) {
    static const uint32_t colours[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
    return colours[y >= side / 2][x >= side / 2];
}
Bytes quadrantsJpeg() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.push_back(quadrantColour(x, y));
    return encodeJpeg(side, side, pixels);
}

// The pixel at x, y counted from the top line.
uint32_t pixelAt(const ui::Picture& picture, int x, int y) {
    return picture.pixels[static_cast<size_t>(picture.height - 1 - y) * picture.width + x];
}

// Each of red, green and blue within a JPEG's rounding of the expected value, and
// byte 3 zero.
::testing::AssertionResult closeTo(uint32_t actual, uint32_t expected) {
    char text[64];
    std::snprintf(text, sizeof text, "%08x, expected near %06x", static_cast<unsigned>(actual),
                  static_cast<unsigned>(expected));
    if (actual >> 24 != 0)
        return ::testing::AssertionFailure() << text << ": it has a fourth byte";
    for (int shift : {0, 8, 16}) {
        const int a = actual >> shift & 0xFF, e = expected >> shift & 0xFF;
        if (std::abs(a - e) > 12)
            return ::testing::AssertionFailure() << text;
    }
    return ::testing::AssertionSuccess();
}

void expectEmpty(const ui::Picture& picture) {
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty());
}

// A picture that isn't empty, to see that a failed decode clears what it was given.
ui::Picture leftover() {
    ui::Picture picture;
    picture.width = picture.height = 1;
    picture.pixels.assign(1, 0x123456);
    return picture;
}

TEST(DecodeJpeg, GivesColoursAsRgbWordsWithTheBottomLineFirst) {
    const Bytes jpeg = quadrantsJpeg();
    ui::Picture picture = leftover();
    ASSERT_TRUE(ui::decodeJpeg(jpeg.data(), jpeg.size(), picture));
    ASSERT_EQ(picture.width, side);
    ASSERT_EQ(picture.height, side);
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(side * side));
    for (int y : {3, 12})
        for (int x : {3, 12})
            EXPECT_TRUE(closeTo(pixelAt(picture, x, y), quadrantColour(x, y))) << x << ", " << y;
}

TEST(DecodeJpeg, GivesAGreyPictureInRgb) {
    const Bytes jpeg = encodeJpeg(8, 8, std::vector<uint32_t>(64, 0x80), true);
    ui::Picture picture;
    ASSERT_TRUE(ui::decodeJpeg(jpeg.data(), jpeg.size(), picture));
    EXPECT_TRUE(closeTo(pixelAt(picture, 4, 4), 0x808080));
}

TEST(DecodeJpeg, RefusesDataThatIsNoJpeg) {
    const std::string text = "not a picture at all";
    const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    const Bytes markerOnly = {0xFF, 0xD8, 0xFF, 0xD9};
    struct Case {
        const char* what;
        const unsigned char* data;
        size_t size;
    } cases[] = {
        {"no data", nullptr, 0},
        {"empty", png.data(), 0},
        {"text", reinterpret_cast<const unsigned char*>(text.data()), text.size()},
        {"png", png.data(), png.size()},
        {"start and end markers only", markerOnly.data(), markerOnly.size()},
    };
    for (const Case& c : cases) {
        ui::Picture picture = leftover();
        EXPECT_FALSE(ui::decodeJpeg(c.data, c.size, picture)) << c.what;
        expectEmpty(picture);
    }
}

TEST(DecodeJpeg, RefusesEveryCutShortCopy) {
    const Bytes jpeg = quadrantsJpeg();
    for (size_t size = 1; size < jpeg.size(); ++size) {
        ui::Picture picture = leftover();
        EXPECT_FALSE(ui::decodeJpeg(jpeg.data(), size, picture)) << size << " of " << jpeg.size() << " bytes";
        expectEmpty(picture);
    }
}

// A damaged header can claim a picture far larger than the address space of the
// program; the decoder must refuse it rather than wrap the size or throw.
TEST(DecodeJpeg, RefusesAHeaderClaimingAHugePicture) {
    Bytes jpeg = quadrantsJpeg();
    size_t frame = 0;
    while (frame + 1 < jpeg.size() && !(jpeg[frame] == 0xFF && jpeg[frame + 1] == 0xC0))
        ++frame;
    ASSERT_LT(frame + 9, jpeg.size()) << "no baseline frame header";
    for (size_t at : {frame + 5, frame + 7}) {  // height, then width: 65500, big-endian
        jpeg[at] = 0xFF;
        jpeg[at + 1] = 0xDC;
    }
    ui::Picture picture = leftover();
    EXPECT_FALSE(ui::decodeJpeg(jpeg.data(), jpeg.size(), picture));
    expectEmpty(picture);
}

// Any single damaged byte either decodes to a whole picture or is refused with nothing
// left behind; it never ends the program.
TEST(DecodeJpeg, SurvivesEachDamagedByte) {
    const Bytes original = quadrantsJpeg();
    for (size_t at = 0; at < original.size(); ++at) {
        Bytes jpeg = original;
        jpeg[at] ^= 0xA5;
        ui::Picture picture;
        if (ui::decodeJpeg(jpeg.data(), jpeg.size(), picture))
            EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * picture.height) << at;
        else
            expectEmpty(picture);
    }
}

// The dialogs lay their pictures out at these sizes.
TEST(LoadJpegResource, FindsEveryPictureOfTheDialogsAtItsSize) {
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"ART_FRAME", 333, 399},    {"ART_RAMP_RED", 97, 8},      {"ART_RAMP_GREEN", 97, 8},
        {"ART_RAMP_BLUE", 97, 8},   {"ART_ICON_RADIUS", 25, 25},  {"ART_ICON_SPEED", 25, 25},
        {"ART_ICON_LIFE", 25, 25},  {"ART_ICON_SHADE", 25, 25},   {"ART_ICON_RADIAL", 25, 36},
        {"ART_BTN_HELP", 41, 33},   {"ART_BTN_SAVE", 84, 33},     {"ART_NAME_BACKGROUND", 384, 260},
        {"ART_NAME_SAVE", 185, 49}, {"ART_NAME_CANCEL", 153, 49},
    };
    for (const auto& expected : pictures) {
        ui::Picture picture;
        ASSERT_TRUE(ui::loadJpegResource(expected.name, picture)) << expected.name;
        EXPECT_EQ(picture.width, expected.width) << expected.name;
        EXPECT_EQ(picture.height, expected.height) << expected.name;
    }
}

TEST(LoadJpegResource, RefusesANameThatIsNoResource) {
    ui::Picture picture = leftover();
    EXPECT_FALSE(ui::loadJpegResource("ART_NOTHING", picture));
    expectEmpty(picture);
}

// The preview is drawn over the frame's square and the ramps sit above sliders whose
// values run from 0 at the left: the pictures must agree with that.
TEST(LoadJpegResource, PicturesAgreeWithWhatTheDialogDrawsOverAndBesideThem) {
    ui::Picture frame;
    ASSERT_TRUE(ui::loadJpegResource("ART_FRAME", frame));
    for (int x : {17, 165, 312})
        for (int y : {79, 227, 374})
            EXPECT_TRUE(closeTo(pixelAt(frame, x, y), 0x000000)) << "frame at " << x << ", " << y;
    const struct {
        const char* name;
        uint32_t full;
    } ramps[] = {{"ART_RAMP_RED", 0xFF0000}, {"ART_RAMP_GREEN", 0x00FF00}, {"ART_RAMP_BLUE", 0x0000FF}};
    for (const auto& ramp : ramps) {
        ui::Picture picture;
        ASSERT_TRUE(ui::loadJpegResource(ramp.name, picture));
        EXPECT_TRUE(closeTo(pixelAt(picture, 0, 4), 0x000000)) << ramp.name;
        EXPECT_TRUE(closeTo(pixelAt(picture, 96, 4), ramp.full)) << ramp.name;
    }
}

}  // namespace
