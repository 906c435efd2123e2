#include "saver/PictureScaler.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t colourBytes = 0x00FFFFFFu;  // byte 3 is never shown

std::vector<int> sourceIndices(int first, int sourceCount, int count) {
    std::vector<int> indices(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        indices[static_cast<size_t>(i)] = first + static_cast<int>(static_cast<int64_t>(i) * sourceCount / count);
    return indices;
}

// The first index whose source is at least source; the tables never decrease.
int firstShowing(const std::vector<int>& table, int source) {
    return static_cast<int>(std::lower_bound(table.begin(), table.end(), source) - table.begin());
}

}  // namespace

PictureRect unite(const PictureRect& a, const PictureRect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

PictureScaler::PictureScaler(int width, int height, int firstLine, int lines, int imageWidth, int imageHeight,
                             ImageRows rows, size_t imageStride)
    : width_(width),
      height_(height),
      rows_(rows),
      imageStride_(imageStride),
      sourceColumn_(sourceIndices(0, width, imageWidth)),
      sourceLine_(sourceIndices(firstLine, lines, imageHeight)),
      litAtLastScale_(static_cast<size_t>(height), Span{0, 0}) {}

PictureRect PictureScaler::scaleAll(const uint32_t* picture, uint32_t* image) {
    PictureRect unused{0, 0, 0, 0};
    for (int row = 0; row < height_; ++row)
        lookAtRow(picture, row, unused);
    const PictureRect all{0, 0, imageWidth(), imageHeight()};
    scale(picture, image, all);
    return all;
}

PictureRect PictureScaler::scaleChanged(const uint32_t* picture, uint32_t* image, int firstRow, int endRow) {
    PictureRect changed{0, 0, 0, 0};
    for (int row = std::max(firstRow, 0); row < std::min(endRow, height_); ++row)
        lookAtRow(picture, row, changed);
    if (changed.empty())
        return {0, 0, 0, 0};
    const PictureRect part = imagePart(changed);
    if (!part.empty())
        scale(picture, image, part);
    return part;
}

void PictureScaler::lookAtRow(const uint32_t* picture, int row, PictureRect& changed) {
    const uint32_t* line = picture + static_cast<size_t>(row) * width_;
    Span lit{0, 0};
    int x = 0;
    while (x < width_ && (line[x] & colourBytes) == 0)
        ++x;
    if (x < width_) {
        int end = width_;
        while ((line[end - 1] & colourBytes) == 0)
            --end;
        lit = {x, end};
    }
    Span& before = litAtLastScale_[static_cast<size_t>(row)];
    const int fromTop = height_ - 1 - row;
    changed = unite(changed, {lit.first, fromTop, lit.end, fromTop + 1});
    changed = unite(changed, {before.first, fromTop, before.end, fromTop + 1});
    before = lit;
}

PictureRect PictureScaler::imagePart(const PictureRect& part) const {
    return {firstShowing(sourceColumn_, part.left), firstShowing(sourceLine_, part.top),
            firstShowing(sourceColumn_, part.right), firstShowing(sourceLine_, part.bottom)};
}

void PictureScaler::scale(const uint32_t* picture, uint32_t* image, const PictureRect& imageRect) const {
    const size_t width = static_cast<size_t>(imageRect.width());
    const uint32_t* previous = nullptr;  // the image line above, when it shows the same picture line
    for (int y = imageRect.top; y < imageRect.bottom; ++y) {
        const int imageRow = rows_ == ImageRows::topLineFirst ? y : imageHeight() - 1 - y;
        uint32_t* out = image + static_cast<size_t>(imageRow) * imageStride_ + imageRect.left;
        const int fromTop = sourceLine_[static_cast<size_t>(y)];
        if (previous && sourceLine_[static_cast<size_t>(y - 1)] == fromTop) {
            std::memcpy(out, previous, width * sizeof(uint32_t));
        } else {
            const uint32_t* line = picture + static_cast<size_t>(height_ - 1 - fromTop) * width_;
            for (int x = imageRect.left; x < imageRect.right; ++x)
                *out++ = line[sourceColumn_[static_cast<size_t>(x)]];
            out -= width;
        }
        previous = out;
    }
}
