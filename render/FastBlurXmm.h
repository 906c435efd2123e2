// The block step in 128-bit registers, for the SSE2 and SSSE3 paths, which differ only
// in how they move pixels between two registers (AlignPixels). Internal linkage: each
// path's file compiles it for its own instruction set.
//
// A block of four pixels is held as two registers of 16-bit lanes: bytes 0 and 2 of each
// pixel in one, bytes 1 and 3 in the other, each pixel in its own 32 bits.
#pragma once
#include <emmintrin.h>

#include "render/FastBlurBlocks.h"

namespace {

template <class AlignPixels>
struct LanePair {
    __m128i even;  // bytes 0 and 2
    __m128i odd;   // bytes 1 and 3
};

template <class A>
LanePair<A> add16(LanePair<A> a, LanePair<A> b) {
    return {_mm_add_epi16(a.even, b.even), _mm_add_epi16(a.odd, b.odd)};
}

template <int n, class A>
LanePair<A> shiftLeft16(LanePair<A> a, Amount<n>) {
    return {_mm_slli_epi16(a.even, n), _mm_slli_epi16(a.odd, n)};
}

template <int n, class A>
LanePair<A> shiftRight16(LanePair<A> a, Amount<n>) {
    return {_mm_srli_epi16(a.even, n), _mm_srli_epi16(a.odd, n)};
}

template <int n, class A>
LanePair<A> alignPixels(LanePair<A> current, LanePair<A> previous, Amount<n>) {
    return {A::template align<n>(current.even, previous.even), A::template align<n>(current.odd, previous.odd)};
}

template <class A>
LanePair<A> widen(__m128i pixels) {
    return {_mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(bytes0And2))), _mm_srli_epi16(pixels, 8)};
}

template <class AlignPixels>
class XmmLanes {
public:
    explicit XmmLanes(uint32_t left) : window(lastLane(left)) {}

    template <bool keepByte3, bool withDisplay>
    void blurBlock(uint32_t* p, int k, int w, uint32_t* display) {
        storeBlock<keepByte3, withDisplay>(p, k, display, results(p, k, w));
    }

private:
    using Pair = LanePair<AlignPixels>;

    __m128i results(const uint32_t* p, int k, int w) {
        const Pair c =
            add16(add16(widen<AlignPixels>(loadPixels(p + k + 1)), widen<AlignPixels>(loadPixels(p + k - w))),
                  widen<AlignPixels>(loadPixels(p + k + w)));
        const Pair totals = window.advance(c);
        // The results sit in the upper byte of each total: moved down for bytes 0 and 2,
        // left in place for bytes 1 and 3.
        return _mm_or_si128(window.results.even, _mm_and_si128(totals.odd, _mm_set1_epi16(static_cast<short>(0xFF00))));
    }

    static Pair lastLane(uint32_t left) {
        const Pair one = widen<AlignPixels>(_mm_cvtsi32_si128(static_cast<int>(left)));
        return {_mm_slli_si128(one.even, 12), _mm_slli_si128(one.odd, 12)};
    }

    SlidingBlock<Pair> window;
};

}  // namespace
