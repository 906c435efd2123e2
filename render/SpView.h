// The pictures of one window that shows bursts: the half-size working picture the
// engine draws into, and optionally the display picture the filter doubles it into.
// Pixels are 32-bit words 0xXXRRGGBB (byte 0 blue); pictures are stored bottom line first.
// Both buffers start all zero (black).
#pragma once
#include <cstdint>

#include "render/LightRegion.h"

// 1 when the processor has MMX; every view construction sets it, and it picks the
// filter routines.
extern int mmxPresent;

// How the filter routines compute; every path gives the same bytes. onePixel is the
// routines' defining form, one pixel at a time, reading each left neighbour back from
// the picture. The others are fast: plain in integer code for any processor; sse2, ssse3
// and avx2 with those instruction sets, only where the processor has them. Processors
// other than x86 have no MMX: there mmxPresent is 0, and the MMX routines, called
// directly, compute along the plain path even when onePixel is chosen.
enum class BlurPath { onePixel, plain, sse2, ssse3, avx2 };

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
public:
    int workWidth;
    int workHeight;
    int frameCount;
    uint32_t* workBuffer;
    uint32_t* displayBuffer;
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
    // Where the pictures may hold light. The engine marks its crosses here; anyone else
    // who writes into a picture calls picturesWritten.
    LightRegion light;

    // width and height are the window picture's size in screen pixels.
    SpView(int width, int height, int hasDisplay);
    ~SpView();
    SpView(const SpView&) = delete;
    SpView& operator=(const SpView&) = delete;

    // The working or the display picture was written from outside the engine: the next
    // frame of each routine computes every pixel.
    void picturesWritten();
    // The display rows that the filter wrote since the last call (since the view was made,
    // at the first), lit or black, for a front end that copies only those to the screen:
    // every other display row holds what it held at the last call.
    DisplayRows takeDisplayRowsWritten();
    // For each display row in memory order, the columns outside which it is black (the
    // whole row where that isn't known), so that a front end looks for light only there.
    const std::vector<RowSpan>& displayLight() { return light.displayLight(); }

    // Blurs the working picture in place and, with a display buffer, doubles it into
    // half of the display rows. The engine calls it once per step.
    void filterFrame();

    // The filter routines; filterFrame chooses among them. Each blurs every working
    // pixel from (1, 1) up to the one before the last pixel of row workHeight - 2 as the
    // average of its four neighbours in the flat pixel sequence, in place and in order,
    // and clears rows 0 and workHeight - 1. They compute along blurPath(). The three MMX
    // routines (named for the instructions of their one-pixel form) blur all four bytes;
    // blurOddRows and blurEvenRows double each result into the odd or the even display
    // rows, blurOnly has no display output. blurPortable, the routine of processors
    // without MMX, blurs bytes 0 to 2 only and leaves byte 3 alone, in the working and in
    // the display picture; it doubles into the even display rows shifted by one working
    // pixel.
    void blurOddRows();
    void blurEvenRows();
    void blurOnly();
    void blurPortable();

    // Sets all four bytes of every pixel of working rows 0 and workHeight - 1 to 0.
    void clearEdgeRows();
};
