#include "saver/PictureScaler.h"

#include <algorithm>
#include <cstring>

namespace {

// Pixel a blended with pixel b, b by weight 256ths, each colour byte rounded to the
// nearest; byte 3 comes out 0. Red and blue share a word with a byte of room above
// each, so that two multiplications per pixel do all three colours.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + 0x00800080u) >> 8) & 0x00FF00FFu;
    const uint32_t green = (((a & 0x0000FF00u) * keep + (b & 0x0000FF00u) * weight + 0x00008000u) >> 8) & 0x0000FF00u;
    return redBlue | green;
}

// count image positions over sourceCount sources from first on: image position i shows
// source first + i * sourceCount / count.
std::vector<ScaleTap> nearestTaps(int first, int sourceCount, int count) {
    std::vector<ScaleTap> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int source = first + static_cast<int>(static_cast<int64_t>(i) * sourceCount / count);
        taps[static_cast<size_t>(i)] = {source, source, 0};
    }
    return taps;
}

// count image positions over cells cells of cell sources each, from source first on:
// image position i's centre lies at cell (i + 1/2) * cells / count, and blends the two
// cells whose centres lie on either side of it (the outermost one alone beyond the
// outermost centres), reading each cell's first source.
std::vector<ScaleTap> smoothTaps(int first, int cells, int cell, int count) {
    std::vector<ScaleTap> taps(static_cast<size_t>(count));
    const int64_t last = static_cast<int64_t>(cells - 1) * 256;
    for (int i = 0; i < count; ++i) {
        // The centre in 256ths of a cell, from the first cell's centre.
        const int64_t centre = static_cast<int64_t>(2 * i + 1) * cells * 128 / count - 128;
        const int64_t at = std::clamp<int64_t>(centre, 0, last);
        const int lower = static_cast<int>(at / 256);
        const int upper = std::min(lower + 1, cells - 1);
        const int weight = upper == lower ? 0 : static_cast<int>(at % 256);
        taps[static_cast<size_t>(i)] = {first + lower * cell, first + upper * cell, weight};
    }
    return taps;
}

// The first image position that reads source or a later one; the taps never go back.
int firstReaching(const std::vector<ScaleTap>& taps, int source) {
    return static_cast<int>(
        std::partition_point(taps.begin(), taps.end(), [source](const ScaleTap& tap) { return tap.second < source; }) -
        taps.begin());
}

// The first image position that reads only source or later ones.
int firstBeyond(const std::vector<ScaleTap>& taps, int source) {
    return static_cast<int>(
        std::partition_point(taps.begin(), taps.end(), [source](const ScaleTap& tap) { return tap.first < source; }) -
        taps.begin());
}

// The average of two pixels, each colour byte rounded down.
inline uint32_t average(uint32_t a, uint32_t b) {
    return (a & b) + (((a ^ b) >> 1) & 0x7F7F7F7Fu);
}

ColumnSpan join(const ColumnSpan& a, const ColumnSpan& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.first, b.first), std::max(a.end, b.end)};
}

}  // namespace

ScaleFilter smoothFilterFor(const SpView& view) {
    return view.interlaced || !mmxPresent ? ScaleFilter::smoothInterlaced : ScaleFilter::smooth;
}

namespace {

std::vector<ScaleTap> lineTapsOf(ScaleFilter filter, int firstLine, int lines, int imageHeight) {
    switch (filter) {
    case ScaleFilter::nearest:
        break;
    case ScaleFilter::smooth:
        return smoothTaps(firstLine, std::max(lines / 2, 1), 2, imageHeight);
    case ScaleFilter::smoothInterlaced:
        return smoothTaps(firstLine, lines, 1, imageHeight);
    }
    return nearestTaps(firstLine, lines, imageHeight);
}

}  // namespace

PictureScaler::PictureScaler(ScaleFilter filter, int width, int height, int firstLine, int lines, int imageWidth,
                             int imageHeight, ImageRows rows, size_t imageStride)
    : filter_(filter),
      pairedLines_(filter == ScaleFilter::smooth && lines >= 2 ? 1 : 0),
      width_(width),
      height_(height),
      rows_(rows),
      imageStride_(imageStride),
      columnTaps_(filter == ScaleFilter::nearest ? nearestTaps(0, width, imageWidth)
                                                 : smoothTaps(0, std::max(width / 2, 1), 2, imageWidth)),
      lineTaps_(lineTapsOf(filter, firstLine, lines, imageHeight)),
      changes_(width, height),
      blendedLine_(filter == ScaleFilter::nearest ? 0 : static_cast<size_t>(width)) {}

PictureRect PictureScaler::scaleAll(const uint32_t* picture, uint32_t* image) {
    changes_.lookAtAll(picture);
    const PictureRect all{0, 0, imageWidth(), imageHeight()};
    scale(picture, image, all);
    return all;
}

PictureRect PictureScaler::scaleChanged(const uint32_t* picture, uint32_t* image, int firstRow, int endRow,
                                        const RowSpan* litSpans) {
    const PictureRect changed = changes_.look(picture, firstRow, endRow, litSpans);
    if (changed.empty())
        return {0, 0, 0, 0};
    const PictureRect part = imagePart(changed);
    if (!part.empty())
        scale(picture, image, part);
    return part;
}

PictureRect PictureScaler::imagePart(const PictureRect& part) const {
    return {firstReaching(columnTaps_, part.left), firstReaching(lineTaps_, part.top - pairedLines_),
            firstBeyond(columnTaps_, part.right), firstBeyond(lineTaps_, part.bottom)};
}

void PictureScaler::scale(const uint32_t* picture, uint32_t* image, const PictureRect& imageRect) {
    const uint32_t* previous = nullptr;  // the image line above, when it was made alike
    for (int y = imageRect.top; y < imageRect.bottom; ++y) {
        const ScaleTap& line = lineTaps_[static_cast<size_t>(y)];
        // Elsewhere the picture lines the image line reads are black, and were so.
        const int firstRow = height_ - 1 - line.first, secondRow = height_ - 1 - line.second;
        ColumnSpan span = join(changes_.changedIn(firstRow), changes_.changedIn(secondRow));
        if (pairedLines_)
            span = join(span, join(changes_.changedIn(firstRow - 1), changes_.changedIn(secondRow - 1)));
        const int left = std::max(firstReaching(columnTaps_, span.first), imageRect.left);
        const int right = std::min(firstBeyond(columnTaps_, span.end), imageRect.right);
        if (left >= right) {
            previous = nullptr;
            continue;
        }
        const int imageRow = rows_ == ImageRows::topLineFirst ? y : imageHeight() - 1 - y;
        uint32_t* const out = image + static_cast<size_t>(imageRow) * imageStride_;
        if (previous && lineTaps_[static_cast<size_t>(y - 1)] == line)
            std::memcpy(out + left, previous + left, static_cast<size_t>(right - left) * sizeof(uint32_t));
        else
            scaleLine(picture, line, left, right, out);
        previous = out;
    }
}

void PictureScaler::scaleLine(const uint32_t* picture, const ScaleTap& line, int left, int right, uint32_t* out) {
    const ScaleTap* const columns = columnTaps_.data();
    const uint32_t* source = picture + static_cast<size_t>(height_ - 1 - line.first) * width_;
    if (filter_ == ScaleFilter::nearest) {
        for (int x = left; x < right; ++x)
            out[x] = source[columns[x].first];
        return;
    }
    const int firstColumn = columns[left].first, endColumn = columns[right - 1].second + 1;
    uint32_t* const blended = blendedLine_.data();
    if (pairedLines_) {
        // Each pair of lines averaged, then the two pairs blended.
        const uint32_t* const top0 = source;
        const uint32_t* const top1 = source - width_;  // the next line down, stored before it
        const uint32_t* const bottom0 = picture + static_cast<size_t>(height_ - 1 - line.second) * width_;
        const uint32_t* const bottom1 = bottom0 - width_;
        const uint32_t weight = static_cast<uint32_t>(line.weight);
        for (int c = firstColumn; c < endColumn; c += 2)
            blended[c] = mix(average(top0[c], top1[c]), average(bottom0[c], bottom1[c]), weight);
        source = blended;
    } else if (line.weight != 0) {
        const uint32_t* const bottom = picture + static_cast<size_t>(height_ - 1 - line.second) * width_;
        for (int c = firstColumn; c < endColumn; c += 2)
            blended[c] = mix(source[c], bottom[c], static_cast<uint32_t>(line.weight));
        source = blended;
    }
    for (int x = left; x < right; ++x) {
        const ScaleTap& column = columns[x];
        out[x] = mix(source[column.first], source[column.second], static_cast<uint32_t>(column.weight));
    }
}
