// The pixels of a true-colour window as the X server lays them out, and turning the
// saver's pictures (32-bit words 0x00RRGGBB) into them. Free of X so that it is tested
// without a display.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

class PixelFormat {
public:
    // bytesPerPixel: 2, 3 or 4. The masks say where each colour's bits lie in a pixel
    // (written in the machine's own byte order); depth bits that no mask holds are the
    // window's alpha, and every pixel written has them set, so it is opaque.
    PixelFormat(int bytesPerPixel, int depth, uint32_t redMask, uint32_t greenMask, uint32_t blueMask);

    // Whether the masks can be drawn in: 2 to 4 bytes, each colour a nonempty run of
    // bits, no two overlapping, all within the depth.
    bool usable() const { return usable_; }
    // The pictures' own layout: their words are the window's pixels as they are.
    bool sameAsPicture() const { return sameAsPicture_; }
    int bytesPerPixel() const { return bytesPerPixel_; }

    // The pixel of the colour 0x00RRGGBB.
    uint32_t pixel(uint32_t rgb) const {
        return red_[(rgb >> 16) & 0xFF] | green_[(rgb >> 8) & 0xFF] | blue_[rgb & 0xFF] | opaque_;
    }

    // Writes width x height picture words, pictureStride words from one row to the
    // next, as pixels into rows bytesPerLine bytes apart.
    void convert(const uint32_t* picture, size_t pictureStride, int width, int height, unsigned char* rows,
                 size_t bytesPerLine) const;

private:
    int bytesPerPixel_;
    bool usable_ = false;
    bool sameAsPicture_ = false;
    bool pictureColours_ = false;  // the pictures' masks in 32-bit words, maybe with alpha
    uint32_t opaque_ = 0;
    // Each colour's 8-bit value already widened or narrowed to its mask and shifted there.
    std::array<uint32_t, 256> red_{}, green_{}, blue_{};
};
