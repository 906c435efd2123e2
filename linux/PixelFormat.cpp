#include "linux/PixelFormat.h"

namespace {

constexpr uint32_t pictureRed = 0xFF0000, pictureGreen = 0xFF00, pictureBlue = 0xFF;

// A mask of one run of bits: where it starts and how long it is; length 0 for none.
struct BitRun {
    int shift = 0;
    int length = 0;
};

BitRun runOf(uint32_t mask) {
    BitRun run;
    if (mask == 0)
        return run;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++run.shift;
    }
    while (mask & 1u) {
        mask >>= 1;
        ++run.length;
    }
    return mask == 0 ? run : BitRun{};  // a second run of bits: no colour mask
}

// 0..255 onto 0..2^length-1, white staying white: the top bits for fewer bits than
// eight, the value's bits repeated for more (a 10-bit channel of a 30-bit visual).
void fillChannel(std::array<uint32_t, 256>& table, BitRun run) {
    for (uint32_t value = 0; value < 256; ++value) {
        uint32_t widened = 0;
        for (int filled = 0; filled < run.length; filled += 8)
            widened = (widened << 8) | value;
        const int bits = ((run.length + 7) / 8) * 8;
        table[value] = (widened >> (bits - run.length)) << run.shift;
    }
}

template <typename Word>
void convertRows(const PixelFormat& format, const uint32_t* picture, size_t pictureStride, int width, int height,
                 unsigned char* rows, size_t bytesPerLine) {
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = picture + y * pictureStride;
        Word* out = reinterpret_cast<Word*>(rows + y * bytesPerLine);
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<Word>(format.pixel(in[x]));
    }
}

}  // namespace

PixelFormat::PixelFormat(int bytesPerPixel, int depth, uint32_t redMask, uint32_t greenMask, uint32_t blueMask)
    : bytesPerPixel_(bytesPerPixel) {
    const BitRun red = runOf(redMask), green = runOf(greenMask), blue = runOf(blueMask);
    const uint32_t depthBits = depth >= 32 ? 0xFFFFFFFFu : (1u << depth) - 1;
    const uint32_t colours = redMask | greenMask | blueMask;
    usable_ = bytesPerPixel >= 2 && bytesPerPixel <= 4 && depth > 0 && depth <= 8 * bytesPerPixel && red.length &&
              green.length && blue.length && (redMask & greenMask) == 0 && (redMask & blueMask) == 0 &&
              (greenMask & blueMask) == 0 && (colours & ~depthBits) == 0;
    if (!usable_)
        return;
    opaque_ = depthBits & ~colours;
    pictureColours_ =
        bytesPerPixel == 4 && redMask == pictureRed && greenMask == pictureGreen && blueMask == pictureBlue;
    sameAsPicture_ = pictureColours_ && opaque_ == 0;
    fillChannel(red_, red);
    fillChannel(green_, green);
    fillChannel(blue_, blue);
}

void PixelFormat::convert(const uint32_t* picture, size_t pictureStride, int width, int height, unsigned char* rows,
                          size_t bytesPerLine) const {
    switch (bytesPerPixel_) {
    case 2:
        convertRows<uint16_t>(*this, picture, pictureStride, width, height, rows, bytesPerLine);
        break;
    case 3:
        for (int y = 0; y < height; ++y) {
            const uint32_t* in = picture + y * pictureStride;
            unsigned char* out = rows + y * bytesPerLine;
            for (int x = 0; x < width; ++x, out += 3) {
                // Least significant byte first, as the images are declared.
                const uint32_t value = pixel(in[x]);
                out[0] = static_cast<unsigned char>(value);
                out[1] = static_cast<unsigned char>(value >> 8);
                out[2] = static_cast<unsigned char>(value >> 16);
            }
        }
        break;
    default:
        if (pictureColours_) {
            // A depth-32 window over the pictures' layout: only the alpha bits to set.
            for (int y = 0; y < height; ++y) {
                const uint32_t* in = picture + y * pictureStride;
                uint32_t* out = reinterpret_cast<uint32_t*>(rows + y * bytesPerLine);
                for (int x = 0; x < width; ++x)
                    out[x] = in[x] | opaque_;
            }
            break;
        }
        convertRows<uint32_t>(*this, picture, pictureStride, width, height, rows, bytesPerLine);
        break;
    }
}
