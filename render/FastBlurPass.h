// The walk that all fast blur paths share, for the files that define them (each file
// is compiled for its own instruction set, so everything here has internal linkage).
//
// The one-pixel form computes, in flat order k = w + 1 .. N - w - 2,
//     p[k] = (p[k - 1] + p[k + 1] + p[k - w] + p[k + w]) / 4   in each byte,
// where p[k - 1] and p[k - w] already hold this pass's results. The fast paths do the
// same in the same order, with two changes that leave every byte as it was:
// - The left neighbour p[k - 1] is the previous result, so it stays in a register.
// - Four pixels at a time (a block). With c[k] = p[k + 1] + p[k - w] + p[k + w] the pass
//   is x[k] = floor((x[k - 1] + c[k]) / 4), and since floor((floor(a / 4) + b) / 4) =
//   floor((a + 4b) / 16) for whole numbers, four steps fold into one:
//       x[k] = floor((x[k - 4] + c[k - 3] + 4 c[k - 2] + 16 c[k - 1] + 64 c[k]) / 256).
//   For a block of four consecutive pixels every c is known up front (the upper row is
//   finished once the width is at least four, the right and lower neighbours are still
//   the engine's), and x[k - 4] is the same place in the previous block: so each of the
//   four lanes advances on its own, and the running chain is one add and one shift per
//   block. The sum stays within 16 bits: 255 + 765 * 85 = 65280.
// Each display row holds the results of w consecutive pixels; blocks start afresh at each
// display row, and the pixels short of a block go one by one.
#pragma once
#include <cstdint>
#include <cstring>

#include "render/FastBlur.h"

namespace {

constexpr uint32_t byte3 = 0xFF000000u;
constexpr uint32_t bytes0And2 = 0x00FF00FFu;  // each byte alone in a 16-bit lane

inline uint32_t byte1Of(const uint32_t* pixel) {
    return reinterpret_cast<const unsigned char*>(pixel)[1];
}

// The average of four pixels in each byte, byte 3 included or (keepByte3) left as 0.
// Bytes 0 and 2 are summed side by side in 16-bit lanes, where no sum reaches the next
// lane; so are bytes 1 and 3, or byte 1 alone.
template <bool keepByte3>
uint32_t averageOfFour(uint32_t left, const uint32_t* right, const uint32_t* up, const uint32_t* down) {
    const uint32_t even =
        (((left & bytes0And2) + (*right & bytes0And2) + (*up & bytes0And2) + (*down & bytes0And2)) >> 2) & bytes0And2;
    if (keepByte3) {
        const uint32_t green = (((left >> 8) & 0xFFu) + byte1Of(right) + byte1Of(up) + byte1Of(down)) >> 2;
        return even | (green << 8);
    }
    const uint32_t odd = ((((left >> 8) & bytes0And2) + ((*right >> 8) & bytes0And2) + ((*up >> 8) & bytes0And2) +
                           ((*down >> 8) & bytes0And2)) >>
                          2) &
                         bytes0And2;
    return even | (odd << 8);
}

// Writes a result; keepByte3 writes bytes 0 to 2 only.
template <bool keepByte3>
void storePixel(uint32_t* at, uint32_t pixel) {
    if (keepByte3) {
        unsigned char* const bytes = reinterpret_cast<unsigned char*>(at);
        const uint16_t low = static_cast<uint16_t>(pixel);
        std::memcpy(bytes, &low, sizeof low);
        bytes[2] = static_cast<unsigned char>(pixel >> 16);
    } else {
        *at = pixel;
    }
}

// Blocks computes whole blocks of a display row: Blocks::blurRow<keepByte3, withDisplay>
// (p, k, rowEnd, w, display, left) blurs blocks from k on while they fit before rowEnd,
// moves display and left on, and returns where it stopped.
template <class Blocks, bool keepByte3, bool withDisplay>
void runBlurPass(const BlurPassJob& job) {
    uint32_t* const p = job.picture;
    const int w = job.width;
    uint32_t* display = withDisplay ? displayOf(job, job.begin) : nullptr;
    uint32_t left = p[job.begin - 1];
    for (int k = job.begin; k < job.end;) {
        const int displayEnd = displayRowEnd(job, k);
        const int rowEnd = displayEnd < job.end ? displayEnd : job.end;
        k = Blocks::template blurRow<keepByte3, withDisplay>(p, k, rowEnd, w, display, left);
        for (; k < rowEnd; ++k) {
            left = averageOfFour<keepByte3>(left, p + k + 1, p + k - w, p + k + w);
            storePixel<keepByte3>(p + k, left);
            if (withDisplay) {
                storePixel<keepByte3>(display, left);
                storePixel<keepByte3>(display + 1, left);
                display += 2;
            }
        }
        if (withDisplay && k == displayEnd)
            display += 2 * w;
    }
}

template <class Blocks>
void runBlurPass(const BlurPassJob& job) {
    if (job.display) {
        if (job.keepByte3)
            runBlurPass<Blocks, true, true>(job);
        else
            runBlurPass<Blocks, false, true>(job);
    } else {
        if (job.keepByte3)
            runBlurPass<Blocks, true, false>(job);
        else
            runBlurPass<Blocks, false, false>(job);
    }
}

}  // namespace
