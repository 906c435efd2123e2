// An owned picture of 32-bit pixels (0xAARRGGBB, byte 0 blue), stored row after row with
// row 0 as the bottom line, exactly as a bottom-up 32-bit device-independent bitmap
// expects it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height words

    // Replaces the picture by one of the given size; negative sizes give an empty picture.
    // The new pixels are zero until someone fills them.
    void allocate(int newWidth, int newHeight);

    // Column 0 is the left edge, row 0 the bottom line; both must lie inside the picture.
    uint32_t& at(int column, int row) { return pixels[index(column, row)]; }
    const uint32_t& at(int column, int row) const { return pixels[index(column, row)]; }

private:
    std::size_t index(int column, int row) const { return std::size_t(row) * std::size_t(width) + std::size_t(column); }
};

// Copies source into target with the source's bottom-left pixel at (column, row) of the
// target. Whatever part of the source falls outside the target is left out, so any
// placement, however far off, writes only inside the target.
void copyClipped(const PixelImage& source, PixelImage& target, int64_t column, int64_t row);
