// What changed in a picture between two looks at it, so that a front end copies and
// sends only that. Between two pictures most of the saver's picture stays black: a row
// changed only where it is lit now or was lit at the last look, since elsewhere it was
// black and stays black. The picture is stored bottom line first, rows width pixels
// apart; the rectangles count lines from the top.
#pragma once
#include <cstdint>
#include <vector>

#include "render/LightRegion.h"

// A rectangle of a picture or image: columns left .. right - 1, lines top .. bottom - 1
// counted from the top line. Empty when it holds no pixel.
struct PictureRect {
    int left, top, right, bottom;

    bool empty() const { return left >= right || top >= bottom; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The smallest rectangle that holds both; an empty one adds nothing.
PictureRect unite(const PictureRect& a, const PictureRect& b);

// Columns first .. end - 1 of one row; none when first >= end.
struct ColumnSpan {
    int first, end;

    bool empty() const { return first >= end; }
};

// The changes of one picture as rectangles of a few lines each, one below the other,
// each as wide as the changes in its lines: for a round burst far less than the one
// rectangle that holds them all, and few enough to send one by one.
class ChangedBands {
public:
    static constexpr int linesEach = 16;

    void clear() { rects_.clear(); }
    // Line line (counted from the top, never above one added before) changed in
    // columns span.
    void add(int line, const ColumnSpan& span);
    void setWhole(const PictureRect& whole) { rects_.assign(1, whole); }
    const std::vector<PictureRect>& rects() const { return rects_; }

private:
    std::vector<PictureRect> rects_;
};

class PictureChanges {
public:
    PictureChanges(int width, int height);

    // Everything counts as changed, and the picture's light is taken as it is now.
    // Returns the whole picture's rectangle.
    PictureRect lookAtAll(const uint32_t* picture);
    // Of the picture's rows (in memory order) only firstRow .. endRow - 1 may have
    // changed since the last look: in those, where they are lit now or were lit then.
    // litSpans, when given, says for each row in memory order the columns outside which
    // it is black, so that only those are looked at; the answer is the same. Returns the
    // rectangle that holds every change; empty when nothing changed.
    PictureRect look(const uint32_t* picture, int firstRow, int endRow, const RowSpan* litSpans = nullptr);

    // Where the last look found changes, band by band.
    const std::vector<PictureRect>& changedBands() const { return bands_.rects(); }
    // The columns of row (in memory order) that the last look found changed.
    ColumnSpan changedIn(int row) const { return changed_[static_cast<size_t>(row)]; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    // Row row, black outside columns from .. to - 1: where it is lit now, and where it
    // changed, which grows the rectangle of changes.
    void lookAtRow(const uint32_t* picture, int row, int from, int to, PictureRect& changed);

    int width_, height_;
    std::vector<ColumnSpan> litAtLastLook_;  // for each row in memory order
    std::vector<ColumnSpan> changed_;        // for each row: lit now or lit then
    ChangedBands bands_;
};
