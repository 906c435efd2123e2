#include "render/SpView.h"

#include <cpuid.h>
#include <cstddef>

#include "render/Random.h"

int mmxPresent = 0;

namespace {

constexpr unsigned cpuidFeatureLeaf = 1;
constexpr unsigned mmxFeatureBit = 1u << 23;   // in EDX of the feature leaf
// The buffers have spare pixels beyond the picture, as the windows' bitmaps expect.
constexpr int allocationMargin = 5;

int processorHasMmx()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(cpuidFeatureLeaf, &eax, &ebx, &ecx, &edx))
        return 0;
    return (edx & mmxFeatureBit) != 0 ? 1 : 0;
}

}  // namespace

SpView::SpView(int width, int height, int hasDisplay_)
{
    seedRandomFromClock();
    frameCount = 0;
    interlaced = 0;
    hasDisplay = hasDisplay_;
    workWidth = width / 2;
    workHeight = height / 2;
    const size_t workPixels = static_cast<size_t>(workWidth + allocationMargin) *
                              static_cast<size_t>(workHeight + allocationMargin);
    workBuffer = new uint32_t[workPixels]();
    displayBuffer = hasDisplay ? new uint32_t[4 * workPixels]() : nullptr;
    mmxPresent = processorHasMmx();
}

SpView::~SpView()
{
    delete[] workBuffer;
    delete[] displayBuffer;
}

void SpView::filterFrame()
{
    // Counted in unsigned arithmetic: the count wraps around and keeps alternating.
    frameCount = static_cast<int>(static_cast<unsigned>(frameCount) + 1u);
    if (!mmxPresent) {
        if (hasDisplay)
            blurPortable();
        return;
    }
    if (!hasDisplay)
        blurOnly();
    else if (interlaced)
        blurEvenRows();
    else if (frameCount % 2 != 0)
        blurOddRows();
    else
        blurEvenRows();
}

void SpView::clearEdgeRows()
{
    if (workWidth <= 0 || workHeight <= 0)
        return;
    uint32_t* const lastRow = workBuffer + static_cast<ptrdiff_t>(workHeight - 1) * workWidth;
    for (int x = 0; x < workWidth; ++x) {
        workBuffer[x] = 0;
        lastRow[x] = 0;
    }
}

void SpView::blurPortable()
{
    constexpr uint32_t untouchedByte = 0xFF000000u;
    const int w = workWidth;
    const int pixelCount = w * workHeight;
    uint32_t* const p = workBuffer;
    uint32_t* display = displayBuffer;
    int computedInRow = 0;
    for (int k = w + 1; k <= pixelCount - w - 2; ++k) {
        uint32_t blurred = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t sum = ((p[k - 1] >> shift) & 0xFFu) + ((p[k + 1] >> shift) & 0xFFu) +
                                 ((p[k - w] >> shift) & 0xFFu) + ((p[k + w] >> shift) & 0xFFu);
            blurred |= (sum / 4) << shift;
        }
        p[k] = (p[k] & untouchedByte) | blurred;
        display[0] = (display[0] & untouchedByte) | blurred;
        display[1] = (display[1] & untouchedByte) | blurred;
        display += 2;
        if (++computedInRow == w) {
            computedInRow = 0;
            display += 2 * w;
        }
    }
    clearEdgeRows();
}
