#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "linux/PixelFormat.h"

namespace {

// The colours every layout must keep apart: black, white, each primary at full and at
// a middle value, and one mixed colour.
const uint32_t colours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x123456};

TEST(PixelFormat, EachTrueColourLayoutGetsItsOwnPixels) {
    const struct {
        const char* name;
        int bytes, depth;
        uint32_t red, green, blue;
        uint32_t pixels[7];  // of colours, in order
    } cases[] = {
        {"24-bit in 32-bit words",
         4,
         24,
         0xFF0000,
         0xFF00,
         0xFF,
         {0, 0xFFFFFF, 0xFF0000, 0xFF00, 0xFF, 0x808080, 0x123456}},
        {"depth 32: alpha set",
         4,
         32,
         0xFF0000,
         0xFF00,
         0xFF,
         {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080, 0xFF123456}},
        {"16-bit 565", 2, 16, 0xF800, 0x7E0, 0x1F, {0, 0xFFFF, 0xF800, 0x7E0, 0x1F, 0x8410, 0x11AA}},
        {"15-bit 555", 2, 15, 0x7C00, 0x3E0, 0x1F, {0, 0x7FFF, 0x7C00, 0x3E0, 0x1F, 0x4210, 0x08CA}},
        {"30-bit: 10 bits each, the value's bits repeated",
         4,
         30,
         0x3FF00000,
         0xFFC00,
         0x3FF,
         {0, 0x3FFFFFFF, 0x3FF00000, 0xFFC00, 0x3FF, 0x20280A02, 0x04834159}},
        {"blue first", 4, 24, 0xFF, 0xFF00, 0xFF0000, {0, 0xFFFFFF, 0xFF, 0xFF00, 0xFF0000, 0x808080, 0x563412}},
        {"24-bit in three bytes",
         3,
         24,
         0xFF0000,
         0xFF00,
         0xFF,
         {0, 0xFFFFFF, 0xFF0000, 0xFF00, 0xFF, 0x808080, 0x123456}},
    };
    for (const auto& c : cases) {
        const PixelFormat format(c.bytes, c.depth, c.red, c.green, c.blue);
        ASSERT_TRUE(format.usable()) << c.name;
        EXPECT_EQ(c.depth == 24 && c.bytes == 4 && c.red == 0xFF0000, format.sameAsPicture()) << c.name;
        // A picture of two rows, the second shifted by one, into rows with a gap after each.
        const int width = 7;
        std::vector<uint32_t> picture(2 * width);
        for (int x = 0; x < width; ++x) {
            picture[x] = colours[x];
            picture[width + x] = colours[(x + 1) % width];
        }
        // X pads each row to whole 32-bit words; the extra word is the gap.
        const size_t bytesPerLine = (width * c.bytes + 3) / 4 * 4 + 4;
        std::vector<unsigned char> rows(2 * bytesPerLine, 0xEE);
        format.convert(picture.data(), width, width, 2, rows.data(), bytesPerLine);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x) {
                uint32_t written = 0;
                std::memcpy(&written, &rows[y * bytesPerLine + x * c.bytes], c.bytes);
                EXPECT_EQ(c.pixels[(x + y) % width], written) << c.name << " row " << y << " pixel " << x;
                EXPECT_EQ(c.pixels[x], format.pixel(colours[x])) << c.name;
            }
            EXPECT_EQ(0xEE, rows[y * bytesPerLine + width * c.bytes]) << c.name << ": past the row";
        }
    }
}

TEST(PixelFormat, LayoutsThatCantHoldTheColoursAreRefused) {
    const struct {
        const char* name;
        int bytes, depth;
        uint32_t red, green, blue;
    } cases[] = {
        {"one byte a pixel", 1, 8, 0xE0, 0x1C, 0x3},
        {"no blue", 4, 24, 0xFF0000, 0xFF00, 0},
        {"overlapping masks", 4, 24, 0xFF0000, 0xFFFF00, 0xFF},
        {"a mask of two runs", 2, 16, 0xF801, 0x7E0, 0x1E},
        {"a mask beyond the depth", 2, 15, 0xF800, 0x7E0, 0x1F},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PixelFormat(c.bytes, c.depth, c.red, c.green, c.blue).usable()) << c.name;
}

}  // namespace
