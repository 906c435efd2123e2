// The portable routine's one-pixel form, in plain integer code for any processor. The
// MMX form lives apart, in the one file compiled with MMX enabled.
#include "render/OnePixelBlur.h"

void blurPassOnePixelPortable(const BlurPassJob& job) {
    constexpr uint32_t untouchedByte = 0xFF000000u;
    const int w = job.width;
    uint32_t* const p = job.picture;
    for (int k = job.begin; k < job.end; ++k) {
        uint32_t blurred = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t sum = ((p[k - 1] >> shift) & 0xFFu) + ((p[k + 1] >> shift) & 0xFFu) +
                                 ((p[k - w] >> shift) & 0xFFu) + ((p[k + w] >> shift) & 0xFFu);
            blurred |= (sum / 4) << shift;
        }
        p[k] = (p[k] & untouchedByte) | blurred;
        if (job.display == nullptr)
            continue;
        uint32_t* const display = displayOf(job, k);
        display[0] = (display[0] & untouchedByte) | blurred;
        display[1] = (display[1] & untouchedByte) | blurred;
    }
}
