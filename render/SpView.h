// The pictures of one window that shows bursts: the half-size working picture the
// engine draws into, and optionally the display picture the filter doubles it into.
// Pixels are 32-bit words 0xXXRRGGBB (byte 0 blue); pictures are stored bottom line first.
// Both buffers start all zero (black).
#pragma once
#include <cstdint>

// 1 when the processor has MMX; every view construction sets it, and it picks the
// filter routines.
extern int mmxPresent;

class SpView {
public:
    int workWidth;
    int workHeight;
    int frameCount;
    uint32_t* workBuffer;
    uint32_t* displayBuffer;
    int hasDisplay;
    int interlaced;

    // width and height are the window picture's size in screen pixels.
    SpView(int width, int height, int hasDisplay);
    ~SpView();
    SpView(const SpView&) = delete;
    SpView& operator=(const SpView&) = delete;

    // Blurs the working picture in place and, with a display buffer, doubles it into
    // half of the display rows. The engine calls it once per step.
    void filterFrame();

    // The filter routines; filterFrame chooses among them. Each blurs every working
    // pixel from (1, 1) up to the one before the last pixel of row workHeight - 2 as the
    // average of its four neighbours in the flat pixel sequence, in place and in order,
    // and clears rows 0 and workHeight - 1. The three MMX routines blur all four bytes;
    // blurOddRows and blurEvenRows double each result into the odd or the even display
    // rows, blurOnly has no display output. blurPortable is plain integer code: bytes
    // 0 to 2 only, doubled into the even display rows shifted by one working pixel.
    void blurOddRows();
    void blurEvenRows();
    void blurOnly();
    void blurPortable();

    // Sets all four bytes of every pixel of working rows 0 and workHeight - 1 to 0.
    void clearEdgeRows();
};
