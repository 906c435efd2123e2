/*
 * Paints each picture by asking a rule for the colour at every column and row. Row 0 is the bottom
 * line, so equal remainders of column and row give diagonals rising to the right. The focus mark
 * alters existing pixels, so it must follow painting.
 */
#include "widgets/SliderPictures.h"

namespace {

uint32_t trackPixel(int c, int r, int w, int h) {
    using namespace sliderColour;
    // Tested before the dark edge, so light wins at (0, 0) and (w - 1, h - 1).
    if (c == w - 1 || r == 0)
        return lightEdge;
    if (c == 0 || r == h - 1)
        return darkEdge;
    if (c % 5 == r % 5 && 2 < c && c < w - 2 && 2 < r && r < h - 2)
        return r % 2 ? trackDotOddRow : trackDotEvenRow;
    return trackFace;
}

uint32_t thumbPixel(int c, int r, int w, int h) {
    using namespace sliderColour;
    if (c == w - 1 || r == 0)
        return darkEdge;
    if (c == 0 || r == h - 1)
        return lightEdge;
    if (3 < r && r < h - 3 && (c == 3 || c == w - 4))
        return gripLine;
    if (c % 6 == r % 6 && 5 < c && c < w - 5 && 4 < r && r < h - 4)
        return r % 2 ? lightEdge : darkEdge;
    return thumbFace;
}

template <typename Rule>
void fill(PixelImage& picture, Rule rule) {
    for (int r = 0; r < picture.height; ++r)
        for (int c = 0; c < picture.width; ++c)
            picture.at(c, r) = rule(c, r, picture.width, picture.height);
}

}  // namespace

void paintTrack(PixelImage& track) {
    fill(track, trackPixel);
}

void paintThumb(PixelImage& thumb) {
    fill(thumb, thumbPixel);
}

void markFocus(PixelImage& frame) {
    const int right = frame.width - 2, top = frame.height - 2;
    if (right < 1 || top < 1)
        return;
    auto invert = [&frame](int c, int r) {
        // XOR keeps the top byte, and marking the same frame twice restores it.
        if ((c + r) % 2 == 0)
            frame.at(c, r) ^= 0x00FFFFFF;
    };
    for (int c = 1; c <= right; ++c) {
        invert(c, 1);
        // At height 3, top is 1, and a second inversion would undo the first.
        if (top != 1)
            invert(c, top);
    }
    // Skips rows 1 and top, whose corners are already inverted.
    for (int r = 2; r < top; ++r) {
        invert(1, r);
        if (right != 1)
            invert(right, r);
    }
}
