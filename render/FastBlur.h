// The blur pass's routines over a stretch of the flat pixel sequence: the fast paths and
// the one-pixel forms that state what they must give. SpView's routines pick one by
// blurPath().
#pragma once
#include <cstddef>
#include <cstdint>

// A stretch of one blur pass as a filter routine runs it.
struct BlurPassJob {
    uint32_t* picture;  // the working picture, width * height pixels, rows in order
    int width;
    int height;
    // Where the pass's first pixel (width + 1) puts its two display pixels (the routine's
    // display start), or null for no display output.
    uint32_t* display;
    // The portable routine's rule: byte 3 keeps its value, in the picture and in the
    // display, and is never blurred.
    bool keepByte3;
    // The pixels computed, begin .. end - 1, in order, within the pass's width + 1 ..
    // width * height - width - 2. Those before begin hold this pass's results already.
    int begin;
    int end;
};

using BlurStretch = void (*)(const BlurPassJob& job);

// Where pixel k's display pixels lie from the display start: each display row holds the
// results of width consecutive pixels, and one display row is left out between two of them.
inline ptrdiff_t displayOffsetOf(int width, int k) {
    const int fromFirst = k - (width + 1);
    return 4 * static_cast<ptrdiff_t>(width) * (fromFirst / width) + 2 * (fromFirst % width);
}

// The display pixels of pixel k.
inline uint32_t* displayOf(const BlurPassJob& job, int k) {
    return job.display + displayOffsetOf(job.width, k);
}

// One past the last pixel whose display pixels share a display row with pixel k's.
inline int displayRowEnd(const BlurPassJob& job, int k) {
    const int first = job.width + 1;
    return first + ((k - first) / job.width + 1) * job.width;
}

void blurPassPlain(const BlurPassJob& job);
void blurPassSse2(const BlurPassJob& job);
void blurPassSsse3(const BlurPassJob& job);
void blurPassAvx2(const BlurPassJob& job);
void blurPassAvx512(const BlurPassJob& job);
