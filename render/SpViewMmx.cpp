// The one-pixel form of the packed-byte blur. This file alone is compiled with MMX enabled.
#include <mmintrin.h>

#include "render/OnePixelBlur.h"
#include "render/SpView.h"

namespace {

__m64 widenPixel(uint32_t pixel) {
    return _mm_unpacklo_pi8(_mm_cvtsi32_si64(static_cast<int>(pixel)), _mm_setzero_si64());
}

}  // namespace

void blurPassOnePixelMmx(SpView& view, uint32_t* display) {
    const int w = view.workWidth;
    const int pixelCount = w * view.workHeight;
    uint32_t* const p = view.workBuffer;
    int computedInRow = 0;
    for (int k = w + 1; k <= pixelCount - w - 2; ++k) {
        const __m64 sum = _mm_add_pi16(_mm_add_pi16(widenPixel(p[k - 1]), widenPixel(p[k + 1])),
                                       _mm_add_pi16(widenPixel(p[k - w]), widenPixel(p[k + w])));
        const __m64 blurred = _mm_packs_pu16(_mm_srli_pi16(sum, 2), _mm_setzero_si64());
        p[k] = static_cast<uint32_t>(_mm_cvtsi64_si32(blurred));
        if (display) {
            // display is 8-byte aligned: it starts and moves at even pixel counts.
            *reinterpret_cast<__m64*>(display) = _mm_unpacklo_pi32(blurred, blurred);
            display += 2;
            if (++computedInRow == w) {
                computedInRow = 0;
                display += 2 * w;
            }
        }
    }
    // The MMX registers alias the x87 stack, which the engine's float code needs next.
    _mm_empty();
}
