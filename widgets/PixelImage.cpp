#include "widgets/PixelImage.h"

#include <algorithm>

void PixelImage::allocate(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    // A fresh vector rather than resize: the old buffer is released, not kept around.
    pixels = std::vector<uint32_t>(std::size_t(width) * std::size_t(height));
}

void copyClipped(const PixelImage& source, PixelImage& target, int64_t column, int64_t row) {
    // Work in 64 bits so that placements near the ends of the int range cannot overflow.
    const int64_t firstColumn = std::max<int64_t>(0, -column);
    const int64_t endColumn = std::min<int64_t>(source.width, int64_t(target.width) - column);
    const int64_t firstRow = std::max<int64_t>(0, -row);
    const int64_t endRow = std::min<int64_t>(source.height, int64_t(target.height) - row);
    if (firstColumn >= endColumn)
        return;
    for (int64_t r = firstRow; r < endRow; ++r) {
        const uint32_t* from = &source.at(int(firstColumn), int(r));
        std::copy(from, from + (endColumn - firstColumn), &target.at(int(column + firstColumn), int(row + r)));
    }
}
