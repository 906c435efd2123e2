// The portable routine's one-pixel form, in plain integer code for any processor. The
// MMX form lives apart, in the one file compiled with MMX enabled.
#include "render/OnePixelBlur.h"

#include "render/SpView.h"

void blurPassOnePixelPortable(SpView& view, uint32_t* display) {
    constexpr uint32_t untouchedByte = 0xFF000000u;
    const int w = view.workWidth;
    const int pixelCount = w * view.workHeight;
    uint32_t* const p = view.workBuffer;
    int computedInRow = 0;
    for (int k = w + 1; k <= pixelCount - w - 2; ++k) {
        uint32_t blurred = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t sum = ((p[k - 1] >> shift) & 0xFFu) + ((p[k + 1] >> shift) & 0xFFu) +
                                 ((p[k - w] >> shift) & 0xFFu) + ((p[k + w] >> shift) & 0xFFu);
            blurred |= (sum / 4) << shift;
        }
        p[k] = (p[k] & untouchedByte) | blurred;
        if (display == nullptr)
            continue;
        display[0] = (display[0] & untouchedByte) | blurred;
        display[1] = (display[1] & untouchedByte) | blurred;
        display += 2;
        if (++computedInRow == w) {
            computedInRow = 0;
            display += 2 * w;
        }
    }
}
