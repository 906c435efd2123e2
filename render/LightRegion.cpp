#include "render/LightRegion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// How many pixels past what may change a pass must still compute: past it only the left
// neighbour is lit, so the pixels after it hold at most 255 / 4, 255 / 16, 255 / 64, and
// the fourth 0.
constexpr int chainReach = 3;

// Whether the eight pixels from at on are all black.
bool blackEight(const uint32_t* at) {
    uint64_t words[4];
    std::memcpy(words, at, sizeof words);
    return (words[0] | words[1] | words[2] | words[3]) == 0;
}

// The lit part of row y within columns from .. to, found from both ends, eight pixels at
// a time while they are black.
RowSpan litPart(const uint32_t* picture, int width, int y, int from, int to) {
    const uint32_t* const row = picture + static_cast<ptrdiff_t>(y) * width;
    while (to - from >= 7 && blackEight(row + from))
        from += 8;
    while (from <= to && row[from] == 0)
        ++from;
    while (to - from >= 7 && blackEight(row + to - 7))
        to -= 8;
    while (to >= from && row[to] == 0)
        --to;
    RowSpan lit;
    lit.join(from, to);
    return lit;
}

int familyOf(DisplayHalf half) {
    return half == DisplayHalf::portable ? 1 : 0;
}

}  // namespace

int displayStartOf(DisplayHalf half, int width) {
    switch (half) {
    case DisplayHalf::odd:
        return 2 * width + 2;
    case DisplayHalf::even:
        return 4 * width + 2;
    case DisplayHalf::portable:
    case DisplayHalf::none:
        break;
    }
    return 0;
}

void LightRegion::reset(int width, int height) {
    width_ = width;
    height_ = height;
    rows_.assign(height > 0 ? static_cast<size_t>(height) : 0, RowSpan{});
    for (std::vector<RowSpan>& shown : shown_)
        shown = rows_;
    markWhole();
    displayKnown_ = true;
    written_ = {};
}

void LightRegion::markAll(std::vector<RowSpan>& rows) const {
    for (RowSpan& row : rows)
        row = {0, width_ - 1};
}

void LightRegion::markWhole() {
    markAll(rows_);
    for (std::vector<RowSpan>& shown : shown_)
        markAll(shown);
    displayKnown_ = false;
}

void LightRegion::clearedEdgeRows() {
    if (height_ <= 0)
        return;
    rows_.front() = {};
    rows_.back() = {};
}

void LightRegion::noteDisplayWrites(const BlurPassJob& job, DisplayHalf half) {
    const int displayWidth = 2 * width_;
    const ptrdiff_t start = displayStartOf(half, width_);
    const int first = static_cast<int>((start + (displayOf(job, job.begin) - job.display)) / displayWidth);
    const int last = static_cast<int>((start + (displayOf(job, job.end - 1) - job.display) + 1) / displayWidth);
    if (written_.empty()) {
        written_ = {first, last + 1};
        return;
    }
    written_.first = first < written_.first ? first : written_.first;
    written_.end = last + 1 > written_.end ? last + 1 : written_.end;
}

std::vector<RowSpan>* LightRegion::shownFor(DisplayHalf half) {
    if (half == DisplayHalf::none)
        return nullptr;
    // The other family's routines wrote over this family's display pixels, so what this
    // family's halves recorded no longer says where their display pixels are lit.
    if (shownFamily_ != familyOf(half)) {
        for (int other = 0; other < 3; ++other) {
            if (familyOf(static_cast<DisplayHalf>(other)) == familyOf(half))
                markAll(shown_[other]);
        }
        shownFamily_ = familyOf(half);
    }
    return &shown_[static_cast<int>(half)];
}

// A pixel's new value is the average of its new left and upper neighbours and its old
// right and lower ones, so it is certainly black where all four are black; left out, it
// keeps its old value, which must be black too. Its display pixels keep theirs, which must
// be black as well: the routine's last display write left them so unless it wrote light
// there. So a pass computes, in each row, the hull of
// - the row's old light and the pixel left of it (whose right neighbour it is),
// - the next row's old light (lower neighbours; at column 0 also the last pixel of this
//   row, whose flat right neighbour it is),
// - this pass's light in the row above (upper neighbours; in the last column also the
//   first pixel of this row, whose flat left neighbour it is),
// - the light that the routine's last display write put into this row's display pixels,
// and then chainReach pixels more: beyond the hull only the left neighbour can be lit.
// rows_[y - 1] holds this pass's light of the row above by then, rows_[y] and
// rows_[y + 1] the old light of this row and the next.
RowSpan LightRegion::spanToCompute(int y, const RowSpan& computable, const RowSpan* shown) const {
    const int w = width_;
    const RowSpan& here = rows_[y];
    const RowSpan& above = rows_[y - 1];
    const RowSpan& below = rows_[y + 1];
    RowSpan need;
    if (!here.empty())
        need.join(here.first - 1, here.last);
    need.join(below);
    if (!below.empty() && below.first == 0)
        need.join(w - 1, w - 1);
    need.join(above);
    if (!above.empty() && above.last == w - 1)
        need.join(0, 0);
    if (shown)
        need.join(*shown);
    if (!need.empty())
        need.last += chainReach;
    need.first = std::max(need.first, computable.first);
    need.last = std::min(need.last, computable.last);
    return need;
}

void LightRegion::recordRow(const uint32_t* picture, int y, const RowSpan& computed, bool skipBlack,
                            std::vector<RowSpan>* shown) {
    if (!skipBlack) {
        rows_[y] = {0, width_ - 1};  // known to hold all light there is, and no time spent finding less
    } else {
        // What the pass leaves lit in the row lies within what it computed and the row's
        // old light, and is found exactly by looking at their ends.
        RowSpan look = computed;
        look.join(rows_[y]);
        rows_[y] = look.empty() ? RowSpan{} : litPart(picture, width_, y, look.first, look.last);
    }
    if (shown)
        (*shown)[y] = rows_[y];
}

void LightRegion::blurPass(BlurPassJob job, BlurStretch blur, DisplayHalf half, bool skipBlack) {
    const int w = width_;
    const int h = height_;
    if (w * h - 2 * w - 2 < 1)
        return;  // no pixel to compute
    std::vector<RowSpan>* const shown = shownFor(half);
    int firstComputed = -1;  // flat indices
    int lastComputed = -1;
    for (int y = 1; y <= h - 2; ++y) {
        // (0, 1) and (w - 1, h - 2) aren't computed.
        const RowSpan computable{y == 1 ? 1 : 0, y == h - 2 ? w - 2 : w - 1};
        const RowSpan need = skipBlack ? spanToCompute(y, computable, shown ? &(*shown)[y] : nullptr) : computable;
        if (!need.empty()) {
            job.begin = y * w + need.first;
            job.end = y * w + need.last + 1;
            blur(job);
            firstComputed = firstComputed < 0 ? job.begin : firstComputed;
            lastComputed = job.end - 1;
        }
        recordRow(job.picture, y, need, skipBlack, shown);
    }
    // Display rows follow the flat order, so the pass wrote those from its first computed
    // pixel's to its last's.
    if (shown && firstComputed >= 0) {
        job.begin = firstComputed;
        job.end = lastComputed + 1;
        noteDisplayWrites(job, half);
    }
}

DisplayRows LightRegion::takeDisplayRowsWritten() {
    const DisplayRows written = written_;
    written_ = {};
    return written;
}

void LightRegion::showLight(DisplayHalf half, int y, int from, int to) {
    const int displayWidth = 2 * width_;
    const ptrdiff_t start = displayStartOf(half, width_);
    const ptrdiff_t first = start + displayOffsetOf(width_, y * width_ + from);
    const ptrdiff_t last = start + displayOffsetOf(width_, y * width_ + to) + 1;
    displayLit_[static_cast<size_t>(first / displayWidth)].join(static_cast<int>(first % displayWidth),
                                                                static_cast<int>(last % displayWidth));
}

const std::vector<RowSpan>& LightRegion::displayLight() {
    const int rows = height_ > 0 ? 2 * height_ : 0;
    if (!displayKnown_) {
        displayLit_.assign(static_cast<size_t>(rows), RowSpan{0, 2 * width_ - 1});
        return displayLit_;
    }
    displayLit_.assign(static_cast<size_t>(rows), RowSpan{});
    // Each display pixel holds what the routine that wrote it last put there; where no
    // routine writes, the picture is black since it was made.
    for (int half = 0; half < 3; ++half) {
        for (int y = 1; y <= height_ - 2; ++y) {
            RowSpan lit = shown_[half][static_cast<size_t>(y)];
            // Only the pixels a pass computes have display pixels.
            lit.first = std::max(lit.first, y == 1 ? 1 : 0);
            lit.last = std::min(lit.last, y == height_ - 2 ? width_ - 2 : width_ - 1);
            if (lit.empty())
                continue;
            if (lit.first == 0) {
                // Pixel 0's display pixels end the display row before the others'.
                showLight(static_cast<DisplayHalf>(half), y, 0, 0);
                lit.first = 1;
            }
            if (!lit.empty())
                showLight(static_cast<DisplayHalf>(half), y, lit.first, lit.last);
        }
    }
    return displayLit_;
}
