// The blur pass with SSSE3, whose byte alignment moves pixels between two registers in
// one instruction. Compiled for SSSE3.
#include <tmmintrin.h>

#include "render/FastBlurXmm.h"

namespace {

struct AlignedPixels {
    template <int n>
    static __m128i align(__m128i current, __m128i previous) {
        return _mm_alignr_epi8(current, previous, 16 - 4 * n);
    }
};

}  // namespace

void blurPassSsse3(const BlurPassJob& job) {
    runBlurPass<BlocksOf<XmmLanes<AlignedPixels>>>(job);
}
