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
      litAtLastScale_(static_cast<size_t>(height), Span{0, 0}),
      toScale_(static_cast<size_t>(height), Span{0, 0}) {}

PictureRect PictureScaler::scaleAll(const uint32_t* picture, uint32_t* image) {
    PictureRect unused{0, 0, 0, 0};
    for (int row = 0; row < height_; ++row)
        lookAtRow(picture, row, 0, width_, unused);
    std::fill(toScale_.begin(), toScale_.end(), Span{0, width_});
    const PictureRect all{0, 0, imageWidth(), imageHeight()};
    scale(picture, image, all);
    return all;
}

PictureRect PictureScaler::scaleChanged(const uint32_t* picture, uint32_t* image, int firstRow, int endRow,
                                        const RowSpan* litSpans) {
    PictureRect changed{0, 0, 0, 0};
    std::fill(toScale_.begin(), toScale_.end(), Span{0, 0});
    for (int row = std::max(firstRow, 0); row < std::min(endRow, height_); ++row) {
        const int from = litSpans ? std::max(litSpans[row].first, 0) : 0;
        const int to = litSpans ? std::min(litSpans[row].last + 1, width_) : width_;
        lookAtRow(picture, row, from, to, changed);
    }
    if (changed.empty())
        return {0, 0, 0, 0};
    const PictureRect part = imagePart(changed);
    if (!part.empty())
        scale(picture, image, part);
    return part;
}

void PictureScaler::lookAtRow(const uint32_t* picture, int row, int from, int to, PictureRect& changed) {
    const uint32_t* line = picture + static_cast<size_t>(row) * width_;
    // Most rows are black for most of their length: four pixels a look there.
    Span lit{0, 0};
    int x = from;
    while (x + 4 <= to && ((line[x] | line[x + 1] | line[x + 2] | line[x + 3]) & colourBytes) == 0)
        x += 4;
    while (x < to && (line[x] & colourBytes) == 0)
        ++x;
    if (x < to) {
        int end = to;
        while (end - 4 >= x && ((line[end - 1] | line[end - 2] | line[end - 3] | line[end - 4]) & colourBytes) == 0)
            end -= 4;
        while ((line[end - 1] & colourBytes) == 0)
            --end;
        lit = {x, end};
    }
    Span& before = litAtLastScale_[static_cast<size_t>(row)];
    const int fromTop = height_ - 1 - row;
    const PictureRect both =
        unite({lit.first, fromTop, lit.end, fromTop + 1}, {before.first, fromTop, before.end, fromTop + 1});
    changed = unite(changed, both);
    toScale_[static_cast<size_t>(row)] = both.empty() ? Span{0, 0} : Span{both.left, both.right};
    before = lit;
}

PictureRect PictureScaler::imagePart(const PictureRect& part) const {
    return {firstShowing(sourceColumn_, part.left), firstShowing(sourceLine_, part.top),
            firstShowing(sourceColumn_, part.right), firstShowing(sourceLine_, part.bottom)};
}

void PictureScaler::scale(const uint32_t* picture, uint32_t* image, const PictureRect& imageRect) const {
    const int* const column = sourceColumn_.data();
    const uint32_t* previous = nullptr;  // the image line above, when it shows the same picture line
    for (int y = imageRect.top; y < imageRect.bottom; ++y) {
        const int fromTop = sourceLine_[static_cast<size_t>(y)];
        const int row = height_ - 1 - fromTop;
        const Span span = toScale_[static_cast<size_t>(row)];
        const int left = std::max(firstShowing(sourceColumn_, span.first), imageRect.left);
        const int right = std::min(firstShowing(sourceColumn_, span.end), imageRect.right);
        if (left >= right) {
            previous = nullptr;
            continue;
        }
        const int imageRow = rows_ == ImageRows::topLineFirst ? y : imageHeight() - 1 - y;
        uint32_t* const out = image + static_cast<size_t>(imageRow) * imageStride_;
        if (previous && sourceLine_[static_cast<size_t>(y - 1)] == fromTop) {
            std::memcpy(out + left, previous + left, static_cast<size_t>(right - left) * sizeof(uint32_t));
        } else {
            const uint32_t* const line = picture + static_cast<size_t>(row) * width_;
            for (int x = left; x < right; ++x)
                out[x] = line[column[x]];
        }
        previous = out;
    }
}
