// Where the working picture may hold light, row by row, so that a blur pass computes only
// the pixels that can change and leaves the rest exactly as a full pass would.
#pragma once
#include <vector>

#include "render/FastBlur.h"

// Columns first .. last of one row; none when first > last.
struct RowSpan {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
    void join(int from, int to) {
        if (from > to)
            return;
        if (empty()) {
            first = from;
            last = to;
            return;
        }
        first = from < first ? from : first;
        last = to > last ? to : last;
    }
    void join(const RowSpan& other) { join(other.first, other.last); }
};

// Display rows first .. end - 1; none when first >= end.
struct DisplayRows {
    int first = 0;
    int end = 0;

    bool empty() const { return first >= end; }
};

// The three sets of display pixels that the filter routines write, each its own.
enum class DisplayHalf { odd, even, portable, none };

// Where a routine's first computed pixel goes in the display picture of a working
// picture width pixels wide: blurOddRows one display row and two pixels on, blurEvenRows
// two rows and two pixels, blurPortable at the start.
int displayStartOf(DisplayHalf half, int width);

class LightRegion {
public:
    // A picture of width x height working pixels whose light is not known yet: the first
    // pass of each routine computes everything. Its display picture starts black.
    void reset(int width, int height);

    // The engine lit the five-pixel cross around (x, y), 1 <= x <= width - 2 and
    // 1 <= y <= height - 2. A black cross needs no mark: it darkens only where there was
    // light already, or keeps black what was black.
    void markCross(int x, int y) {
        rows_[y - 1].join(x, x);
        rows_[y].join(x - 1, x + 1);
        rows_[y + 1].join(x, x);
    }
    // Someone else wrote into the working or the display picture: nothing is known.
    void markWhole();
    // Rows 0 and height - 1 were cleared.
    void clearedEdgeRows();

    // One blur pass of a routine: job gives the picture and the display start, half the
    // display pixels the routine writes (none: no display output), blur how it computes a
    // stretch. skipBlack false computes every pixel, as the routines are defined, and
    // counts every row as lit, which a later pass with the skip narrows down again.
    void blurPass(BlurPassJob job, BlurStretch blur, DisplayHalf half, bool skipBlack);

    // The display rows that the passes wrote since the last call, lit or black, and
    // starts counting afresh. Rows outside them hold what they held at the last call.
    DisplayRows takeDisplayRowsWritten();

    // For each of the 2 * height display rows, in memory order: the columns outside which
    // it is black, found from where each routine's last display write may have put light.
    // Since someone else wrote into the pictures, the whole row, as nothing is known.
    const std::vector<RowSpan>& displayLight();

private:
    void markAll(std::vector<RowSpan>& rows) const;
    // The record of what the display pixels of half hold (none: null), after forgetting
    // what the other routine family's writes made stale.
    std::vector<RowSpan>* shownFor(DisplayHalf half);
    // The pixels of row y, within computable, that a pass with the skip must compute;
    // shown is where the routine's last display write lit the row's display pixels.
    RowSpan spanToCompute(int y, const RowSpan& computable, const RowSpan* shown) const;
    // After the pass computed the pixels of row y within computed: where the row is lit.
    void recordRow(const uint32_t* picture, int y, const RowSpan& computed, bool skipBlack,
                   std::vector<RowSpan>* shown);
    // Counts the display rows of the pixels job.begin .. job.end - 1 as written.
    void noteDisplayWrites(const BlurPassJob& job, DisplayHalf half);
    // Pixels from .. to of row y, whose display pixels share a display row, may be lit in
    // the display pixels of half.
    void showLight(DisplayHalf half, int y, int from, int to);

    int width_ = 0;
    int height_ = 0;
    std::vector<RowSpan> rows_;      // per working row: where it may be lit
    std::vector<RowSpan> shown_[3];  // per display half and working row: lit at its last write
    int shownFamily_ = -1;           // 0: the MMX halves were written last, 1: the portable one
    DisplayRows written_;
    bool displayKnown_ = false;        // no one else wrote into the pictures
    std::vector<RowSpan> displayLit_;  // displayLight's answer
};
