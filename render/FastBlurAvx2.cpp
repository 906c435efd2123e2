// The blur pass with AVX2. Compiled for AVX2; runs only where the processor and the
// operating system support it.
//
// A block of four pixels fills one 256-bit register of 16-bit lanes: bytes 0 and 2 of
// each pixel in the lower half, bytes 1 and 3 in the upper half, each pixel in its own 32
// bits. As the two halves hold the same four pixels, every step stays within its half.
#include <immintrin.h>

#include "render/FastBlurBlocks.h"

namespace {

struct HalfLanes {
    __m256i lanes;
};

HalfLanes add16(HalfLanes a, HalfLanes b) {
    return {_mm256_add_epi16(a.lanes, b.lanes)};
}

template <int n>
HalfLanes shiftLeft16(HalfLanes a, Amount<n>) {
    return {_mm256_slli_epi16(a.lanes, n)};
}

template <int n>
HalfLanes shiftRight16(HalfLanes a, Amount<n>) {
    return {_mm256_srli_epi16(a.lanes, n)};
}

template <int n>
HalfLanes alignPixels(HalfLanes current, HalfLanes previous, Amount<n>) {
    return {_mm256_alignr_epi8(current.lanes, previous.lanes, 16 - 4 * n)};
}

// Four pixels, bytes 0 and 2 to the lower half, bytes 1 and 3 to the upper half: each
// half is a copy of the pixels, multiplied bytewise by 1 or 0 and summed in pairs.
HalfLanes widen(__m128i pixels) {
    const __m256i pick = _mm256_setr_epi8(1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                          0, 1, 0, 1, 0, 1);
    return {_mm256_maddubs_epi16(_mm256_broadcastsi128_si256(pixels), pick)};
}

// The portable routine's rule in one blend per register: byte 3 from the old pixels.
template <bool keepByte3>
__m128i withByte3Of(__m128i blurred, const uint32_t* old) {
    if (!keepByte3)
        return blurred;
    return _mm_blendv_epi8(blurred, loadPixels(old), _mm_set1_epi32(static_cast<int>(byte3)));
}

template <bool keepByte3>
__m256i withByte3Of(__m256i blurred, const uint32_t* old) {
    if (!keepByte3)
        return blurred;
    return _mm256_blendv_epi8(blurred, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(old)),
                              _mm256_set1_epi32(static_cast<int>(byte3)));
}

class Avx2Lanes {
public:
    explicit Avx2Lanes(uint32_t left) : window(lastLane(left)) {}

    template <bool keepByte3, bool withDisplay>
    void blurBlock(uint32_t* p, int k, int w, uint32_t* display) {
        const __m128i block = results(p, k, w);
        storePixels(p + k, withByte3Of<keepByte3>(block, p + k));
        if (withDisplay) {
            const __m256i doubled =
                _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(block), _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(display), withByte3Of<keepByte3>(doubled, display));
        }
    }

private:
    __m128i results(const uint32_t* p, int k, int w) {
        const HalfLanes c =
            add16(add16(widen(loadPixels(p + k + 1)), widen(loadPixels(p + k - w))), widen(loadPixels(p + k + w)));
        const HalfLanes totals = window.advance(c);
        // The results are the upper bytes of the totals: gathered into bytes 0 and 2 of each
        // pixel in the lower half, bytes 1 and 3 in the upper half, then laid over each other.
        const __m256i upperBytes =
            _mm256_setr_epi8(1, -128, 3, -128, 5, -128, 7, -128, 9, -128, 11, -128, 13, -128, 15, -128, -128, 1, -128,
                             3, -128, 5, -128, 7, -128, 9, -128, 11, -128, 13, -128, 15);
        const __m256i placed = _mm256_shuffle_epi8(totals.lanes, upperBytes);
        return _mm_or_si128(_mm256_castsi256_si128(placed), _mm256_extracti128_si256(placed, 1));
    }

    static HalfLanes lastLane(uint32_t left) {
        return {_mm256_bslli_epi128(widen(_mm_cvtsi32_si128(static_cast<int>(left))).lanes, 12)};
    }

    SlidingBlock<HalfLanes> window;
};

}  // namespace

void blurPassAvx2(const BlurPassJob& job) {
    runBlurPass<BlocksOf<Avx2Lanes>>(job);
}
