// The pictures of one window that shows bursts: the half-size working picture the
// engine draws into, and optionally the display picture the filter doubles it into.
// Pixels are 32-bit words 0xXXRRGGBB (byte 0 blue); pictures are stored bottom line first.
// Both buffers start all zero (black).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "render/LightRegion.h"

// 1 when the processor has MMX; every view construction sets it. It picks the display
// routines: the MMX ones, or blurPortable. A view without a display picture runs
// blurOnly either way.
extern int mmxPresent;

// How the filter routines compute; every path gives the same bytes. onePixel is the
// routines' defining form, one pixel at a time, reading each left neighbour back from
// the picture. The others are fast: plain in integer code for any processor; sse2, ssse3,
// avx2 and avx512 (with BW, VL and VBMI) with those instruction sets, only where the
// processor has them. Where
// mmxPresent is 0 the MMX routines compute along the plain path even when onePixel is
// chosen, as there may be no MMX instructions to run.
enum class BlurPath { onePixel, plain, sse2, ssse3, avx2, avx512 };

// Whether this processor (and its operating system) can run a path.
bool blurPathRuns(BlurPath path);
// The fastest path this processor runs.
BlurPath fastestBlurPath();

// The path the filter routines take, one for the whole process: the fastest one, chosen
// on first use, until setBlurPath (for tools and tests) chooses another. Views never
// change it.
BlurPath blurPath();
void setBlurPath(BlurPath path);

class SpView {
    // The pictures' memory, declared first: workBuffer and displayBuffer are made from it.
    std::unique_ptr<uint32_t[]> work_;
    std::unique_ptr<uint32_t[]> display_;
    // Where the pictures may hold light: the black-region skip's record. Every write into
    // a picture goes through this class, which keeps it.
    LightRegion light_;

public:
    int workWidth;
    int workHeight;
    int frameCount;
    // The pictures, to read. They are written only by the engine's crosses (drawCross),
    // the filter and writePictures, each of which keeps the light record, so that a
    // picture written from outside can't be filtered as if its light were known.
    const uint32_t* const workBuffer;
    const uint32_t* const displayBuffer;
    int hasDisplay;
    int interlaced;
    // 1: filterFrame blurs the working picture exactly as otherwise but leaves the
    // display picture alone. A tick sets it for the steps whose display rows a later
    // step overwrites before the picture is painted, and clears it after the tick.
    int skipDisplay;
    // 1 (as made): the filter leaves out the pixels that stay black, and the display
    // pixels that are black already, which changes no byte of either picture. 0 computes
    // every pixel, for comparison.
    int skipBlack;

    // width and height are the window picture's size in screen pixels.
    SpView(int width, int height, int hasDisplay);
    SpView(const SpView&) = delete;
    SpView& operator=(const SpView&) = delete;

    // Writes into the pictures from outside the engine: write(work, display) may change
    // any pixel of either (display is null without a display picture) while it runs, and
    // the next frame of each routine computes every pixel.
    template <class Write>
    void writePictures(Write&& write) {
        write(work_.get(), display_.get());
        light_.markWhole();
        noteSpareBytes();
    }

    // The engine's cross of five pixels around (x, y), 1 <= x <= workWidth - 2 and
    // 1 <= y <= workHeight - 2: bytes 0 to 2 become pixel's, byte 3 keeps its value.
    void drawCross(int x, int y, uint32_t pixel) {
        uint32_t* const centre = work_.get() + y * workWidth + x;
        uint32_t* const cross[5] = {centre - 1, centre, centre + 1, centre - workWidth, centre + workWidth};
        if (spareBytesClear_) {
            // Byte 3 is 0 everywhere: the pixel as it is, with no wait for the old one.
            for (uint32_t* target : cross)
                *target = pixel;
        } else {
            for (uint32_t* target : cross)
                *target = (*target & 0xFF000000u) | pixel;
        }
        if (pixel != 0)
            light_.markCross(x, y);
    }

    // The display rows that the filter wrote since the last call (since the view was made,
    // at the first), lit or black, for a front end that copies only those to the screen:
    // every other display row holds what it held at the last call.
    DisplayRows takeDisplayRowsWritten() { return light_.takeDisplayRowsWritten(); }
    // For each display row in memory order, the columns outside which it is black (the
    // whole row where that isn't known), so that a front end looks for light only there.
    const std::vector<RowSpan>& displayLight() { return light_.displayLight(); }

    // Blurs the working picture in place and, with a display buffer, doubles it into
    // half of the display rows. The engine calls it once per step.
    void filterFrame();

    // The filter routines; filterFrame chooses among them. Each blurs every working
    // pixel from (1, 1) up to the one before the last pixel of row workHeight - 2 as the
    // average of its four neighbours in the flat pixel sequence, in place and in order,
    // and clears rows 0 and workHeight - 1. They compute along blurPath(). The three
    // packed-byte routines (named MMX routines for the instructions of their one-pixel
    // form; without MMX they compute the same bytes in portable code) blur all four
    // bytes; blurOddRows and blurEvenRows double each result into the odd or the even
    // display rows, blurOnly has no display output. blurPortable, the display routine of
    // processors without MMX, blurs bytes 0 to 2 only and leaves byte 3 alone, in the
    // working and in the display picture; it doubles into the even display rows shifted
    // by one working pixel.
    void blurOddRows();
    void blurEvenRows();
    void blurOnly();
    void blurPortable();

    // Sets all four bytes of every pixel of working rows 0 and workHeight - 1 to 0.
    void clearEdgeRows();

private:
    // One blur pass along the chosen path, doubled into the display pixels of half;
    // keepByte3 for blurPortable's pass.
    void blurPass(DisplayHalf half, bool keepByte3);
    // Finds whether byte 3 of every working pixel is 0 after a write from outside.
    void noteSpareBytes();

    // Byte 3 of every working pixel is 0, as made: the engine never sets it, every filter
    // routine keeps it 0 (an average of zeros, or left alone), and only writePictures can
    // change that.
    bool spareBytesClear_ = true;
};
