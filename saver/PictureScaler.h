// Scaling a picture onto an image of another size, by one of three filters:
//
// - nearest: image pixel (x, y) shows column x * width / imageWidth of line
//   firstLine + y * lines / imageHeight, so shrinking drops whole rows and columns and
//   never blends them. The preview's stretch.
// - smooth: each image pixel blends the picture pixels around its centre by weights in
//   256ths, so that an enlarged picture shows no block edges and every picture pixel
//   spreads over the same width wherever it lies. It enlarges the display picture, the
//   working picture doubled in both directions, so it blends between the centres of
//   working pixels: columns in pairs, of which it reads the first, and lines in pairs,
//   whose two lines it averages, since they come from alternate frames and, blended one
//   by one, would ripple at the working pixel's size. The picture that fills the screen.
// - smoothInterlaced: the same, but lines one by one, for a display picture of which
//   only every other line is refreshed (the interlaced look, and any processor without
//   MMX), so that its dark lines stay dark and evenly spaced at every size.
//
// The arithmetic is integer only, so every build makes the same image byte for byte.
// Of a picture whose lines firstLine .. firstLine + lines - 1 (counted from the top) are
// shown, the image holds those lines. The picture is stored bottom line first; the image
// either way (a Windows bitmap bottom line first, an X image top line first), at a row
// length of its own.
//
// Between two pictures most of the screen stays black, so the scaler can redo just the
// part that changed, and say which part of the image that is: the front end then sends
// only that part to the screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/LightRegion.h"
#include "render/SpView.h"
#include "saver/PictureChanges.h"

enum class ImageRows { bottomLineFirst, topLineFirst };

enum class ScaleFilter { nearest, smooth, smoothInterlaced };

// The filter that scales view's display picture to an image of imageWidth x imageHeight
// that fills a screen: nearest where that enlarges nothing (a 1366x768 screen shows the
// picture as it is, a smaller one drops lines as ever), else smooth by the lines the
// view's filter refreshes.
ScaleFilter fillFilterFor(const SpView& view, int imageWidth, int imageHeight);

// Where an image pixel takes its colour from along one axis: source first, and by
// weight 256ths source second (at or after first). The nearest filter's taps have
// weight 0 and second equal to first.
struct ScaleTap {
    int first, second, weight;

    bool operator==(const ScaleTap& other) const {
        return first == other.first && second == other.second && weight == other.weight;
    }
};

class PictureScaler {
public:
    // From pictures of width x height, lines firstLine .. firstLine + lines - 1 of them,
    // to an image of imageWidth x imageHeight whose lines are stored as rows says, each
    // imageStride pixels apart. All sizes at least 1.
    PictureScaler(ScaleFilter filter, int width, int height, int firstLine, int lines, int imageWidth, int imageHeight,
                  ImageRows rows, size_t imageStride);

    // Scales the whole picture into image; returns the whole image's rectangle.
    PictureRect scaleAll(const uint32_t* picture, uint32_t* image);
    // Scales again only what changed since the last scale, given that of the picture's
    // rows (in memory order, bottom line first) only firstRow .. endRow - 1 may have
    // (PictureChanges::look, which litSpans serves as there). Returns the image's
    // rectangle that it rewrote: outside it the image is already what scaleAll would
    // make. Empty when nothing shown changed.
    PictureRect scaleChanged(const uint32_t* picture, uint32_t* image, int firstRow, int endRow,
                             const RowSpan* litSpans = nullptr);

    // The image's rectangles, band by band, that the last scale rewrote.
    const std::vector<PictureRect>& changedBands() const { return bands_.rects(); }

    int imageWidth() const { return static_cast<int>(columnTaps_.size()); }
    int imageHeight() const { return static_cast<int>(lineTaps_.size()); }

private:
    // The image rectangle whose pixels read pixels of the picture's rectangle part.
    PictureRect imagePart(const PictureRect& part) const;
    void scale(const uint32_t* picture, uint32_t* image, const PictureRect& imageRect);
    // Where the line tap's cell (line, and with pairedLines_ the one below) changed.
    ColumnSpan changedInCell(int line) const;
    int cellOf(int line) const { return (line - firstLine_) >> pairedLines_; }
    // Image line pixels left .. right - 1 into out, of the picture line line names.
    void scaleNearest(const uint32_t* picture, const ScaleTap& line, int left, int right, uint32_t* out) const;
    // The smooth filters enlarge across first, each line cell once into across_, where the
    // image rectangle reads one that changed; then down, each image line blending two of
    // those.
    void scaleAcross(const uint32_t* picture, const PictureRect& imageRect);
    void blendDown(const ScaleTap& line, int left, int right, uint32_t* out) const;

    ScaleFilter filter_;
    int pairedLines_;  // 1 when each line tap reads a pair of lines from the one it names, else 0
    int width_, height_;
    ImageRows rows_;
    size_t imageStride_;
    std::vector<ScaleTap> columnTaps_;  // for each image column
    std::vector<ScaleTap> lineTaps_;    // for each image line from the top
    PictureChanges changes_;
    int firstLine_;
    std::vector<uint32_t> averagedLine_;  // a pair of lines averaged, per picture column
    // For each line cell (a line, or a pair of lines), the cell enlarged to the image's
    // width, as far as the image reads it.
    std::vector<uint32_t> across_;
    // The smooth filters' pixels to blend across, and each colour byte's weight.
    std::vector<uint32_t> firstPixels_, secondPixels_;
    std::vector<uint8_t> columnWeights_;
    ChangedBands bands_;
};
