// The one-pixel form of the packed-byte blur. This file alone is compiled with MMX enabled.
#include <mmintrin.h>

#include "render/OnePixelBlur.h"

namespace {

__m64 widenPixel(uint32_t pixel) {
    return _mm_unpacklo_pi8(_mm_cvtsi32_si64(static_cast<int>(pixel)), _mm_setzero_si64());
}

}  // namespace

void blurPassOnePixelMmx(const BlurPassJob& job) {
    const int w = job.width;
    uint32_t* const p = job.picture;
    for (int k = job.begin; k < job.end; ++k) {
        const __m64 sum = _mm_add_pi16(_mm_add_pi16(widenPixel(p[k - 1]), widenPixel(p[k + 1])),
                                       _mm_add_pi16(widenPixel(p[k - w]), widenPixel(p[k + w])));
        const __m64 blurred = _mm_packs_pu16(_mm_srli_pi16(sum, 2), _mm_setzero_si64());
        p[k] = static_cast<uint32_t>(_mm_cvtsi64_si32(blurred));
        // Display pixels come in pairs at even places, so each pair is 8-byte aligned.
        if (job.display)
            *reinterpret_cast<__m64*>(displayOf(job, k)) = _mm_unpacklo_pi32(blurred, blurred);
    }
    // The MMX registers alias the x87 stack, which the engine's float code needs next.
    _mm_empty();
}
