/*
 * Finds, row by row, the columns where a picture is lit now or was at the previous look, and
 * gathers them into one rectangle and a list of bands. Each look replaces the stored lit span of
 * the rows it visits, so the next result depends on it. lookAtAll sets that state for every row,
 * while look trusts the caller that rows outside its range didn't change.
 */
#include "saver/PictureChanges.h"

#include <algorithm>

namespace {

constexpr uint32_t colourBytes = 0x00FFFFFFu;  // byte 3 is never shown

}  // namespace

PictureRect unite(const PictureRect& a, const PictureRect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void ChangedBands::add(int line, const ColumnSpan& span) {
    if (span.empty())
        return;
    if (!rects_.empty() && rects_.back().top / linesEach == line / linesEach) {
        PictureRect& band = rects_.back();
        band = unite(band, {span.first, line, span.end, line + 1});
        return;
    }
    rects_.push_back({span.first, line, span.end, line + 1});
}

PictureChanges::PictureChanges(int width, int height)
    : width_(width),
      height_(height),
      litAtLastLook_(static_cast<size_t>(height), ColumnSpan{0, 0}),
      changed_(static_cast<size_t>(height), ColumnSpan{0, 0}) {}

PictureRect PictureChanges::lookAtAll(const uint32_t* picture) {
    // The rows are visited only to store their lit spans; the changes found are discarded, since
    // everything is reported as changed.
    PictureRect unused{0, 0, 0, 0};
    for (int row = 0; row < height_; ++row)
        lookAtRow(picture, row, 0, width_, unused);
    std::fill(changed_.begin(), changed_.end(), ColumnSpan{0, width_});
    bands_.setWhole({0, 0, width_, height_});
    return {0, 0, width_, height_};
}

PictureRect PictureChanges::look(const uint32_t* picture, int firstRow, int endRow, const RowSpan* litSpans) {
    PictureRect changed{0, 0, 0, 0};
    // Rows outside the range must read as unchanged too, not keep the spans of the previous look.
    std::fill(changed_.begin(), changed_.end(), ColumnSpan{0, 0});
    bands_.clear();
    // From the top line down, as the bands go.
    for (int row = std::min(endRow, height_) - 1; row >= std::max(firstRow, 0); --row) {
        const int from = litSpans ? std::max(litSpans[row].first, 0) : 0;
        const int to = litSpans ? std::min(litSpans[row].last + 1, width_) : width_;
        lookAtRow(picture, row, from, to, changed);
        bands_.add(height_ - 1 - row, changed_[static_cast<size_t>(row)]);
    }
    return changed;
}

void PictureChanges::lookAtRow(const uint32_t* picture, int row, int from, int to, PictureRect& changed) {
    const uint32_t* line = picture + static_cast<size_t>(row) * width_;
    // Most rows are black for most of their length: four pixels a look there.
    ColumnSpan lit{0, 0};
    int x = from;
    while (x + 4 <= to && ((line[x] | line[x + 1] | line[x + 2] | line[x + 3]) & colourBytes) == 0)
        x += 4;
    while (x < to && (line[x] & colourBytes) == 0)
        ++x;
    if (x < to) {
        int end = to;
        while (end - 4 >= x && ((line[end - 1] | line[end - 2] | line[end - 3] | line[end - 4]) & colourBytes) == 0)
            end -= 4;
        // This needs no lower bound: the pixel at x is lit, so the loop stops there at the latest.
        while ((line[end - 1] & colourBytes) == 0)
            --end;
        lit = {x, end};
    }
    ColumnSpan& before = litAtLastLook_[static_cast<size_t>(row)];
    const int fromTop = height_ - 1 - row;
    // Pixels that went dark count as well: lit columns 10 .. 19 now and 15 .. 29 before give 10 ..
    // 29. A gap between the two spans is included.
    const PictureRect both =
        unite({lit.first, fromTop, lit.end, fromTop + 1}, {before.first, fromTop, before.end, fromTop + 1});
    changed = unite(changed, both);
    changed_[static_cast<size_t>(row)] = both.empty() ? ColumnSpan{0, 0} : ColumnSpan{both.left, both.right};
    before = lit;
}
