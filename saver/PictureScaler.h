// Scaling the saver's display picture onto an image of the screen's size, for the
// picture that fills the screen: blocky, by the nearest pixel, which keeps the
// interlaced look's dark lines dark and costs a table look-up per pixel. Of a picture
// whose lines firstLine .. firstLine + lines - 1 (counted from the top) are shown, image
// pixel (x, y) shows column x * width / imageWidth of line
// firstLine + y * lines / imageHeight. The picture is stored bottom line first; the
// image either way (a Windows bitmap bottom line first, an X image top line first), at
// a row length of its own.
//
// Between two pictures most of the screen stays black, so the scaler can redo just the
// part that changed, and say which part of the image that is: the front end then sends
// only that part to the screen.
#pragma once
#include <cstddef>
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

enum class ImageRows { bottomLineFirst, topLineFirst };

class PictureScaler {
public:
    // From pictures of width x height, lines firstLine .. firstLine + lines - 1 of them,
    // to an image of imageWidth x imageHeight whose lines are stored as rows says, each
    // imageStride pixels apart. All sizes at least 1.
    PictureScaler(int width, int height, int firstLine, int lines, int imageWidth, int imageHeight, ImageRows rows,
                  size_t imageStride);

    // Scales the whole picture into image; returns the whole image's rectangle.
    PictureRect scaleAll(const uint32_t* picture, uint32_t* image);
    // Scales again only what changed since the last scale, given that of the picture's
    // rows (in memory order, bottom line first) only firstRow .. endRow - 1 may have: in
    // those, where they are lit now or were lit at the last scale, so that what went dark
    // turns black in the image too. Returns the image's rectangle that it rewrote:
    // outside it the image is already what scaleAll would make. Empty when nothing
    // shown changed. litSpans, when given, says for each picture row in memory order the
    // columns outside which it is black, so that only those are looked at; the answer is
    // the same.
    PictureRect scaleChanged(const uint32_t* picture, uint32_t* image, int firstRow, int endRow,
                             const RowSpan* litSpans = nullptr);

    int imageWidth() const { return static_cast<int>(sourceColumn_.size()); }
    int imageHeight() const { return static_cast<int>(sourceLine_.size()); }

private:
    struct Span {
        int first, end;  // columns first .. end - 1; none when first >= end
    };
    // Where picture row row, black outside columns from .. to - 1, is lit now; the part of
    // the picture that changed since the last scale grows by that and by where it was lit
    // then.
    void lookAtRow(const uint32_t* picture, int row, int from, int to, PictureRect& changed);
    // The image rectangle whose pixels show pixels of the picture's rectangle part.
    PictureRect imagePart(const PictureRect& part) const;
    void scale(const uint32_t* picture, uint32_t* image, const PictureRect& imageRect) const;

    int width_, height_;
    ImageRows rows_;
    size_t imageStride_;
    std::vector<int> sourceColumn_;     // for each image column
    std::vector<int> sourceLine_;       // for each image line from the top, the picture's from the top
    std::vector<Span> litAtLastScale_;  // for each picture row in memory order
    // For each picture row, what this scale redoes: where it is lit now or was lit then,
    // since elsewhere it was black and stays black.
    std::vector<Span> toScale_;
};
