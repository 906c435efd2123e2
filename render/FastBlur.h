// The fast paths of the filter routines' blur pass. Each gives the bytes of the
// one-pixel form exactly; SpView's routines pick one by blurPath().
#pragma once
#include <cstdint>

// One blur pass as a filter routine runs it.
struct BlurPassJob {
    uint32_t* picture;  // the working picture, width * height pixels, rows in order
    int width;
    int height;
    // Where the first computed pixel's two display pixels go (the routine's display
    // start), or null for no display output.
    uint32_t* display;
    // The portable routine's rule: byte 3 keeps its value, in the picture and in the
    // display, and is never blurred.
    bool keepByte3;
};

void blurPassPlain(const BlurPassJob& job);
void blurPassSse2(const BlurPassJob& job);
void blurPassSsse3(const BlurPassJob& job);
void blurPassAvx2(const BlurPassJob& job);
