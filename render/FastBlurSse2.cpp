// The blur pass with SSE2. Compiled for SSE2 alone: it runs on any processor that has it.
#include "render/FastBlurXmm.h"

namespace {

struct ShiftedPixels {
    template <int n>
    static __m128i align(__m128i current, __m128i previous) {
        return _mm_or_si128(_mm_slli_si128(current, 4 * n), _mm_srli_si128(previous, 16 - 4 * n));
    }
};

}  // namespace

void blurPassSse2(const BlurPassJob& job) {
    runBlurPass<BlocksOf<XmmLanes<ShiftedPixels>>>(job);
}
