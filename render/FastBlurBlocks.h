// Whole blocks of four pixels in SIMD registers, for the paths that have them. Internal
// linkage: each path's file compiles this for its own instruction set.
#pragma once
#include <emmintrin.h>

#include "render/FastBlurPass.h"

namespace {

template <bool keepByte3>
__m128i withByte3Of(__m128i blurred, __m128i old) {
    if (!keepByte3)
        return blurred;
    const __m128i mask = _mm_set1_epi32(static_cast<int>(byte3));
    return _mm_or_si128(_mm_andnot_si128(mask, blurred), _mm_and_si128(mask, old));
}

inline __m128i loadPixels(const uint32_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

inline void storePixels(uint32_t* at, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
}

// Stores a block of four results at p + k and, each twice side by side, at display.
template <bool keepByte3, bool withDisplay>
void storeBlock(uint32_t* p, int k, uint32_t* display, __m128i block) {
    storePixels(p + k, withByte3Of<keepByte3>(block, loadPixels(p + k)));
    if (withDisplay) {
        storePixels(display, withByte3Of<keepByte3>(_mm_unpacklo_epi32(block, block), loadPixels(display)));
        storePixels(display + 4, withByte3Of<keepByte3>(_mm_unpackhi_epi32(block, block), loadPixels(display + 4)));
    }
}

// A count fixed at compile time (a shift, a number of pixels), passed as an argument so
// that the lane types' operations are found by their argument types.
template <int n>
struct Amount {};

// The weighted sums of the block step, written once for any lane type V that offers
// add16, shiftLeft16 and alignPixels (the block made of the previous block's last n pixels
// and this block's first ones, lane by lane), whatever the block's size.
template <class V>
struct FoldedSums {
    V sums;   // c of the previous block
    V spans;  // 4 c[k] + c[k - 1] of the previous block

    // Before the first block only the left neighbour x is known: the state of a
    // previous block whose last lane folds in c[k - 1] = 4x and nothing else; with
    // x[k - 4] = c[k - 3] = c[k - 2] = 0 the folded sums give exactly the one-step ones
    // (64x in the first lane, 16x, 4x and x after it).
    explicit FoldedSums(V leftInLastLane)
        : sums(shiftLeft16(leftInLastLane, Amount<2>())), spans(shiftLeft16(leftInLastLane, Amount<4>())) {}

    // Takes the block's c and returns 64 c[k] + 16 c[k - 1] + 4 c[k - 2] + c[k - 3] in
    // each lane.
    V weigh(V c) {
        const V newSpans = add16(shiftLeft16(c, Amount<2>()), alignPixels(c, sums, Amount<1>()));
        const V weighted = add16(shiftLeft16(newSpans, Amount<4>()), alignPixels(newSpans, spans, Amount<2>()));
        sums = c;
        spans = newSpans;
        return weighted;
    }
};

// The block step of blocks of four pixels: x[k - 4] is the same lane of the previous
// block, so each lane advances on its own.
template <class V>
struct SlidingBlock {
    FoldedSums<V> folded;
    V results;  // x of the previous block

    explicit SlidingBlock(V leftInLastLane) : folded(leftInLastLane), results(leftInLastLane) {}

    // Takes the block's c and returns the 16-bit totals x[k - 4] + 64 c[k] + 16 c[k - 1] +
    // 4 c[k - 2] + c[k - 3], whose upper bytes are the block's results.
    V advance(V c) {
        const V totals = add16(results, folded.weigh(c));
        results = shiftRight16(totals, Amount<8>());
        return totals;
    }
};

// The blocks of a display row for a lane type: Lanes(left) starts the chain from the flat
// left neighbour, and blurBlock<keepByte3, withDisplay>(p, k, w, display) blurs the block
// p[k .. k + blockPixels - 1] and stores its results in the picture and, each twice, at
// display. A block's upper neighbours are all finished once the width is at least
// blockPixels, which a block that fits in a display row guarantees.
template <class Lanes, int blockPixels = 4>
struct BlocksOf {
    template <bool keepByte3, bool withDisplay>
    static int blurRow(uint32_t* p, int k, int rowEnd, int w, uint32_t*& display, uint32_t& left) {
        if (rowEnd - k < blockPixels)
            return k;
        Lanes lanes(left);
        for (; rowEnd - k >= blockPixels; k += blockPixels) {
            lanes.template blurBlock<keepByte3, withDisplay>(p, k, w, display);
            if (withDisplay)
                display += 2 * blockPixels;
        }
        left = p[k - 1];
        return k;
    }
};

}  // namespace
