// The blur pass in plain integer code, for processors without SSE2: the left neighbour
// in a register and each pixel's four bytes in two pairs of 16-bit lanes.
#include "render/FastBlurPass.h"

namespace {

struct NoBlocks {
    template <bool keepByte3, bool withDisplay>
    static int blurRow(uint32_t*, int k, int, int, uint32_t*&, uint32_t&) {
        return k;
    }
};

}  // namespace

void blurPassPlain(const BlurPassJob& job) {
    runBlurPass<NoBlocks>(job);
}
