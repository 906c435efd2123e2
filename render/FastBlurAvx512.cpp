// The blur pass with AVX-512 (F, BW, VL and VBMI). Compiled for those; runs only where the
// processor and the operating system support them.
//
// A block of eight pixels fills one 512-bit register, each pixel's four bytes widened to
// 16-bit lanes in its own 64 bits, in order: so moving pixels between two blocks is one
// alignment of 64-bit elements, and the weighted sums of the block step (FoldedSums) need
// no other shuffle. The chain x[k] = (x[k - 4] + weighted) / 256 runs over the two halves
// of four pixels in turn, the lower half from the previous block's upper one and the
// upper from the lower, in 256-bit registers and with nothing but an add and a shift on
// it. The results are the upper bytes of the two halves' totals, which one two-source byte
// permute gathers into the doubled display pixels (without a display, into the pixels).
#include <immintrin.h>

#include "render/FastBlurBlocks.h"

namespace {

constexpr int blockPixels = 8;

struct PixelLanes {
    __m512i lanes;
};

PixelLanes add16(PixelLanes a, PixelLanes b) {
    return {_mm512_add_epi16(a.lanes, b.lanes)};
}

template <int n>
PixelLanes shiftLeft16(PixelLanes a, Amount<n>) {
    return {_mm512_slli_epi16(a.lanes, n)};
}

template <int n>
PixelLanes alignPixels(PixelLanes current, PixelLanes previous, Amount<n>) {
    return {_mm512_alignr_epi64(current.lanes, previous.lanes, blockPixels - n)};
}

// Eight pixels, each byte in a 16-bit lane.
PixelLanes widen(const uint32_t* pixels) {
    return {_mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)))};
}

// The byte permute's picks: pixel j's result bytes are the upper bytes of its four 16-bit
// totals, in the lower half's totals (the first source, picks 0 to 63) for pixels 0 to 3
// and in the upper half's (the second, 64 on) for pixels 4 to 7. They go copies times
// side by side: twice for display pixels 2j and 2j + 1, once for the picture alone.
struct BytePicks {
    unsigned char bytes[64];
};

constexpr BytePicks resultPicks(int copies) {
    BytePicks picks{};
    for (int j = 0; j < blockPixels; ++j) {
        const int source = j < 4 ? 8 * j : 64 + 8 * (j - 4);
        for (int copy = 0; copy < copies; ++copy) {
            for (int byte = 0; byte < 4; ++byte)
                picks.bytes[4 * copies * j + 4 * copy + byte] = static_cast<unsigned char>(source + 2 * byte + 1);
        }
    }
    return picks;
}

alignas(64) constexpr BytePicks doubling = resultPicks(2);
alignas(64) constexpr BytePicks single = resultPicks(1);

// The bytes a block stores: every byte of its first pixels, or (keepByte3, the portable
// routine's rule) bytes 0 to 2 only, so that byte 3 keeps its value.
template <bool keepByte3>
__mmask32 pictureBytes(int pixels) {
    const __mmask32 all = pixels == blockPixels ? ~__mmask32{0} : (__mmask32{1} << (4 * pixels)) - 1;
    return keepByte3 ? all & 0x77777777u : all;
}

template <bool keepByte3>
__mmask64 displayBytes(int pixels) {
    const __mmask64 all = pixels == blockPixels ? ~__mmask64{0} : (__mmask64{1} << (8 * pixels)) - 1;
    return keepByte3 ? all & 0x7777777777777777ull : all;
}

class Avx512Lanes {
public:
    explicit Avx512Lanes(uint32_t left)
        : folded(lastLane(left)), previousHalf(_mm512_extracti64x4_epi64(lastLane(left).lanes, 1)) {}

    // Blurs the first pixels of the block p[k .. k + 7] (the others are computed from what
    // lies beyond, but not stored) and stores them in the picture and, each twice, at
    // display. Each result depends on the pixels before it only, so a part of a block
    // comes out as in a whole one.
    template <bool keepByte3, bool withDisplay>
    void blurBlock(uint32_t* p, int k, int w, uint32_t* display, int pixels) {
        const PixelLanes c = add16(add16(widen(p + k + 1), widen(p + k - w)), widen(p + k + w));
        const __m512i weighted = folded.weigh(c).lanes;
        const __m256i lowerTotals = _mm256_add_epi16(previousHalf, _mm512_castsi512_si256(weighted));
        const __m256i upperTotals =
            _mm256_add_epi16(_mm256_srli_epi16(lowerTotals, 8), _mm512_extracti64x4_epi64(weighted, 1));
        previousHalf = _mm256_srli_epi16(upperTotals, 8);
        const __m512i picks = _mm512_load_si512(withDisplay ? doubling.bytes : single.bytes);
        const __m512i results =
            _mm512_permutex2var_epi8(_mm512_castsi256_si512(lowerTotals), picks, _mm512_castsi256_si512(upperTotals));
        if (withDisplay) {
            // Each 64-bit lane holds one pixel twice: its lower half is the pixel.
            _mm256_mask_storeu_epi8(p + k, pictureBytes<keepByte3>(pixels), _mm512_cvtepi64_epi32(results));
            _mm512_mask_storeu_epi8(display, displayBytes<keepByte3>(pixels), results);
        } else {
            _mm256_mask_storeu_epi8(p + k, pictureBytes<keepByte3>(pixels), _mm512_castsi512_si256(results));
        }
    }

private:
    static PixelLanes lastLane(uint32_t left) {
        const __m128i widened = _mm_cvtepu8_epi16(_mm_cvtsi32_si128(static_cast<int>(left)));
        return {_mm512_maskz_broadcastq_epi64(0x80, widened)};
    }

    FoldedSums<PixelLanes> folded;
    __m256i previousHalf;  // x of the previous block's last four pixels
};

// The blocks of a display row, the last one cut short where the row ends. A block's
// upper neighbours are all finished once the width is at least a block; narrower
// pictures go one pixel at a time.
struct Avx512Blocks {
    template <bool keepByte3, bool withDisplay>
    static int blurRow(uint32_t* p, int k, int rowEnd, int w, uint32_t*& display, uint32_t& left) {
        if (w < blockPixels || k >= rowEnd)
            return k;
        Avx512Lanes lanes(left);
        while (k < rowEnd) {
            const int pixels = rowEnd - k < blockPixels ? rowEnd - k : blockPixels;
            lanes.template blurBlock<keepByte3, withDisplay>(p, k, w, display, pixels);
            k += pixels;
            if (withDisplay)
                display += 2 * pixels;
        }
        left = p[k - 1];
        return k;
    }
};

}  // namespace

void blurPassAvx512(const BlurPassJob& job) {
    runBlurPass<Avx512Blocks>(job);
}
