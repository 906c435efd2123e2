#include "saver/PictureScaler.h"

#include <algorithm>
#include <cstring>

namespace {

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

// Pixels a blended with pixels b, each colour byte rounded to the nearest: b by
// weights[0] 256ths, or with perByte each byte by a weight of its own. Byte by byte, so
// that the compiler does many at once.
template <bool perByte>
inline __attribute__((always_inline)) void blendBytes(const uint32_t* a, const uint32_t* b, const uint8_t* weights,
                                                      uint32_t* out, int pixels) {
    const auto* const aBytes = reinterpret_cast<const uint8_t*>(a);
    const auto* const bBytes = reinterpret_cast<const uint8_t*>(b);
    auto* const outBytes = reinterpret_cast<uint8_t*>(out);
    const int bytes = 4 * pixels;
    for (int i = 0; i < bytes; ++i) {
        const uint16_t take = weights[perByte ? i : 0];
        const uint16_t keep = static_cast<uint16_t>(256 - take);
        outBytes[i] = static_cast<uint8_t>((aBytes[i] * keep + bBytes[i] * take + 128) >> 8);
    }
}

#if PYROLUME_X86
// The same with the instruction sets the build doesn't assume, where the processor has
// them: 32-bit builds assume no SSE2, and none assumes AVX2.
template <bool perByte>
__attribute__((target("avx2"))) void blendBytesAvx2(const uint32_t* a, const uint32_t* b, const uint8_t* weights,
                                                    uint32_t* out, int pixels) {
    blendBytes<perByte>(a, b, weights, out, pixels);
}

template <bool perByte>
__attribute__((target("sse2"))) void blendBytesSse2(const uint32_t* a, const uint32_t* b, const uint8_t* weights,
                                                    uint32_t* out, int pixels) {
    blendBytes<perByte>(a, b, weights, out, pixels);
}
#endif

template <bool perByte>
void blend(const uint32_t* a, const uint32_t* b, const uint8_t* weights, uint32_t* out, int pixels) {
#if PYROLUME_X86
    static const bool avx2 = blurPathRuns(BlurPath::avx2), sse2 = blurPathRuns(BlurPath::sse2);
    if (avx2) {
        blendBytesAvx2<perByte>(a, b, weights, out, pixels);
        return;
    }
    if (sse2) {
        blendBytesSse2<perByte>(a, b, weights, out, pixels);
        return;
    }
#endif
    blendBytes<perByte>(a, b, weights, out, pixels);
}

ColumnSpan join(const ColumnSpan& a, const ColumnSpan& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.first, b.first), std::max(a.end, b.end)};
}

}  // namespace

ScaleFilter fillFilterFor(const SpView& view, int imageWidth, int imageHeight) {
    if (imageWidth <= 2 * view.workWidth && imageHeight <= 2 * view.workHeight)
        return ScaleFilter::nearest;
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
      firstLine_(firstLine),
      averagedLine_(pairedLines_ ? static_cast<size_t>(width) : 0),
      across_(filter == ScaleFilter::nearest
                  ? 0
                  : static_cast<size_t>(lines / (pairedLines_ + 1)) * static_cast<size_t>(imageWidth),
              0) {
    if (filter != ScaleFilter::nearest) {
        firstPixels_.resize(columnTaps_.size());
        secondPixels_.resize(columnTaps_.size());
        columnWeights_.resize(4 * columnTaps_.size());
        for (size_t x = 0; x < columnTaps_.size(); ++x)
            std::fill_n(columnWeights_.begin() + static_cast<std::ptrdiff_t>(4 * x), 4,
                        static_cast<uint8_t>(columnTaps_[x].weight));
    }
}

PictureRect PictureScaler::scaleAll(const uint32_t* picture, uint32_t* image) {
    changes_.lookAtAll(picture);
    const PictureRect all{0, 0, imageWidth(), imageHeight()};
    scale(picture, image, all);
    bands_.setWhole(all);
    return all;
}

PictureRect PictureScaler::scaleChanged(const uint32_t* picture, uint32_t* image, int firstRow, int endRow,
                                        const RowSpan* litSpans) {
    const PictureRect changed = changes_.look(picture, firstRow, endRow, litSpans);
    bands_.clear();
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
    if (filter_ != ScaleFilter::nearest)
        scaleAcross(picture, imageRect);
    const uint32_t* previous = nullptr;  // the image line above, when it was made alike
    for (int y = imageRect.top; y < imageRect.bottom; ++y) {
        const ScaleTap& line = lineTaps_[static_cast<size_t>(y)];
        // Elsewhere the picture lines the image line reads are black, and were so.
        const ColumnSpan span = join(changedInCell(line.first), changedInCell(line.second));
        const int left = std::max(firstReaching(columnTaps_, span.first), imageRect.left);
        const int right = std::min(firstBeyond(columnTaps_, span.end), imageRect.right);
        if (left >= right) {
            previous = nullptr;
            continue;
        }
        bands_.add(y, {left, right});
        const int imageRow = rows_ == ImageRows::topLineFirst ? y : imageHeight() - 1 - y;
        uint32_t* const out = image + static_cast<size_t>(imageRow) * imageStride_;
        if (previous && lineTaps_[static_cast<size_t>(y - 1)] == line)
            std::memcpy(out + left, previous + left, static_cast<size_t>(right - left) * sizeof(uint32_t));
        else if (filter_ == ScaleFilter::nearest)
            scaleNearest(picture, line, left, right, out);
        else
            blendDown(line, left, right, out);
        previous = out;
    }
}

ColumnSpan PictureScaler::changedInCell(int line) const {
    const int row = height_ - 1 - line;
    const ColumnSpan span = changes_.changedIn(row);
    return pairedLines_ ? join(span, changes_.changedIn(row - 1)) : span;
}

void PictureScaler::scaleNearest(const uint32_t* picture, const ScaleTap& line, int left, int right,
                                 uint32_t* out) const {
    const ScaleTap* const columns = columnTaps_.data();
    const uint32_t* const source = picture + static_cast<size_t>(height_ - 1 - line.first) * width_;
    for (int x = left; x < right; ++x)
        out[x] = source[columns[x].first];
}

void PictureScaler::scaleAcross(const uint32_t* picture, const PictureRect& imageRect) {
    const ScaleTap* const columns = columnTaps_.data();
    const int firstCell = cellOf(lineTaps_[static_cast<size_t>(imageRect.top)].first);
    const int lastCell = cellOf(lineTaps_[static_cast<size_t>(imageRect.bottom - 1)].second);
    for (int cell = firstCell; cell <= lastCell; ++cell) {
        const int line = firstLine_ + cell * (pairedLines_ + 1);
        const ColumnSpan span = changedInCell(line);
        const int left = std::max(firstReaching(columnTaps_, span.first), imageRect.left);
        const int right = std::min(firstBeyond(columnTaps_, span.end), imageRect.right);
        if (left >= right)
            continue;
        const uint32_t* source = picture + static_cast<size_t>(height_ - 1 - line) * width_;
        if (pairedLines_) {
            // The two lines of the pair averaged, at the columns the image reads.
            const uint32_t* const next = source - width_;  // the line below, stored before it
            uint32_t* const averaged = averagedLine_.data();
            const int end = columns[right - 1].second;
            for (int c = columns[left].first; c <= end; c += 2)
                averaged[c] = average(source[c], next[c]);
            source = averaged;
        }
        // The two pixels each image pixel blends side by side, then all blended at once.
        uint32_t* const firsts = firstPixels_.data();
        uint32_t* const seconds = secondPixels_.data();
        for (int x = left; x < right; ++x) {
            firsts[x] = source[columns[x].first];
            seconds[x] = source[columns[x].second];
        }
        uint32_t* const out = across_.data() + static_cast<size_t>(cell) * columnTaps_.size();
        blend<true>(firsts + left, seconds + left, columnWeights_.data() + 4 * left, out + left, right - left);
    }
}

void PictureScaler::blendDown(const ScaleTap& line, int left, int right, uint32_t* out) const {
    const size_t width = columnTaps_.size();
    const uint32_t* const upper = across_.data() + static_cast<size_t>(cellOf(line.first)) * width;
    if (line.weight == 0) {
        std::memcpy(out + left, upper + left, static_cast<size_t>(right - left) * sizeof(uint32_t));
        return;
    }
    const uint32_t* const lower = across_.data() + static_cast<size_t>(cellOf(line.second)) * width;
    const uint8_t weight = static_cast<uint8_t>(line.weight);
    blend<false>(upper + left, lower + left, &weight, out + left, right - left);
}
