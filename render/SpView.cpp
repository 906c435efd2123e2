#include "render/SpView.h"

#if PYROLUME_X86
#include <cpuid.h>
#endif
#include <cstddef>
#include <memory>

#include "numeric/Int32.h"
#include "render/FastBlur.h"
#include "render/OnePixelBlur.h"
#include "render/Random.h"

int mmxPresent = 0;

namespace {

// The buffers have spare pixels beyond the picture, as the windows' bitmaps expect.
constexpr int allocationMargin = 5;

struct ProcessorFeatures {
    bool mmx = false, sse2 = false, ssse3 = false, avx2 = false;
};

#if PYROLUME_X86
// The processor's feature query: leaf 1 (EDX, ECX) and leaf 7 (EBX).
constexpr unsigned cpuidFeatureLeaf = 1;
constexpr unsigned cpuidExtendedFeatureLeaf = 7;
constexpr unsigned mmxFeatureBit = 1u << 23;    // leaf 1, EDX
constexpr unsigned sse2FeatureBit = 1u << 26;   // leaf 1, EDX
constexpr unsigned ssse3FeatureBit = 1u << 9;   // leaf 1, ECX
constexpr unsigned osSavesStateBit = 1u << 27;  // leaf 1, ECX: XGETBV available
constexpr unsigned avxFeatureBit = 1u << 28;    // leaf 1, ECX
constexpr unsigned avx2FeatureBit = 1u << 5;    // leaf 7, EBX
constexpr unsigned sseAndAvxStateSaved = 0x6;   // XCR0 bits 1 and 2

// Extended register state the operating system saves on a thread switch (XCR0).
unsigned savedRegisterState() {
    unsigned eax = 0, edx = 0;
    // xgetbv, spelled as bytes so that no compiler option is needed for it.
    __asm__ volatile(".byte 0x0f, 0x01, 0xd0" : "=a"(eax), "=d"(edx) : "c"(0));
    return eax;
}

ProcessorFeatures queryProcessor() {
    ProcessorFeatures features;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(cpuidFeatureLeaf, &eax, &ebx, &ecx, &edx))
        return features;
    features.mmx = (edx & mmxFeatureBit) != 0;
    features.sse2 = (edx & sse2FeatureBit) != 0;
    features.ssse3 = features.sse2 && (ecx & ssse3FeatureBit) != 0;
    const bool avxUsable = (ecx & osSavesStateBit) != 0 && (ecx & avxFeatureBit) != 0 &&
                           (savedRegisterState() & sseAndAvxStateSaved) == sseAndAvxStateSaved;
    unsigned ebx7 = 0;
    if (avxUsable && __get_cpuid_count(cpuidExtendedFeatureLeaf, 0, &eax, &ebx7, &ecx, &edx))
        features.avx2 = (ebx7 & avx2FeatureBit) != 0;
    return features;
}
#else
// Other processors have none of these instruction sets.
ProcessorFeatures queryProcessor() {
    return {};
}
#endif

// How the chosen path computes a stretch of the pass: keepByte3 for the portable
// routine's pass, not for the MMX routines', which blur all four bytes.
BlurStretch stretchOf(BlurPath path, bool keepByte3) {
    switch (path) {
    case BlurPath::onePixel:
        if (keepByte3)
            return blurPassOnePixelPortable;
#if PYROLUME_X86
        return blurPassOnePixelMmx;
#else
        return blurPassPlain;  // without x86 there is no MMX form: the packed routines' pass is the plain one
#endif
    case BlurPath::plain:
        return blurPassPlain;
#if PYROLUME_X86
    case BlurPath::sse2:
        return blurPassSse2;
    case BlurPath::ssse3:
        return blurPassSsse3;
    case BlurPath::avx2:
        return blurPassAvx2;
#else
    case BlurPath::sse2:       // never chosen: blurPathRuns says no
    case BlurPath::ssse3:
    case BlurPath::avx2:
        break;
#endif
    }
    return blurPassPlain;
}

// One blur pass along the chosen path, doubled into the display pixels of half.
void blurPass(SpView& view, DisplayHalf half, bool keepByte3) {
    uint32_t* const display =
        half == DisplayHalf::none ? nullptr : view.displayBuffer + displayStartOf(half, view.workWidth);
    const BlurPassJob job{view.workBuffer, view.workWidth, view.workHeight, display, keepByte3, 0, 0};
    view.light.blurPass(job, stretchOf(blurPath(), keepByte3), half, view.skipBlack != 0);
}

void packedBlurPass(SpView& view, DisplayHalf half) {
    blurPass(view, half, false);
}

void portableBlurPass(SpView& view, DisplayHalf half) {
    blurPass(view, half, true);
}

// The path in force; the first use chooses it.
BlurPath& chosenBlurPath() {
    static BlurPath path = fastestBlurPath();
    return path;
}

}  // namespace

bool blurPathRuns(BlurPath path) {
    static const ProcessorFeatures features = queryProcessor();
    switch (path) {
    case BlurPath::onePixel:
    case BlurPath::plain:
        return true;
    case BlurPath::sse2:
        return features.sse2;
    case BlurPath::ssse3:
        return features.ssse3;
    case BlurPath::avx2:
        return features.avx2;
    }
    return false;
}

BlurPath fastestBlurPath() {
    const BlurPath fastestFirst[] = {BlurPath::avx2, BlurPath::ssse3, BlurPath::sse2};
    for (BlurPath path : fastestFirst) {
        if (blurPathRuns(path))
            return path;
    }
    return BlurPath::plain;
}

BlurPath blurPath() {
    return chosenBlurPath();
}

void setBlurPath(BlurPath path) {
    chosenBlurPath() = path;
}

SpView::SpView(int width, int height, int hasDisplay_) {
    seedRandomFromClock();
    frameCount = 0;
    interlaced = 0;
    skipDisplay = 0;
    skipBlack = 1;
    hasDisplay = hasDisplay_;
    workWidth = width / 2;
    workHeight = height / 2;
    const size_t workPixels =
        static_cast<size_t>(workWidth + allocationMargin) * static_cast<size_t>(workHeight + allocationMargin);
    // Held until everything the view needs exists, so that running out of memory for a
    // later part doesn't lose the earlier ones.
    std::unique_ptr<uint32_t[]> work(new uint32_t[workPixels]());
    std::unique_ptr<uint32_t[]> display(hasDisplay ? new uint32_t[4 * workPixels]() : nullptr);
    light.reset(workWidth, workHeight);
    workBuffer = work.release();
    displayBuffer = display.release();
    mmxPresent = queryProcessor().mmx ? 1 : 0;
}

SpView::~SpView() {
    delete[] workBuffer;
    delete[] displayBuffer;
}

void SpView::filterFrame() {
    // The count wraps around and keeps alternating.
    frameCount = wrapAdd(frameCount, 1);
    if (hasDisplay && skipDisplay) {
        // As the routine below would, in the same order, only without display rows.
        if (mmxPresent)
            packedBlurPass(*this, DisplayHalf::none);
        else
            portableBlurPass(*this, DisplayHalf::none);
        clearEdgeRows();
        return;
    }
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

void SpView::picturesWritten() {
    light.markWhole();
}

DisplayRows SpView::takeDisplayRowsWritten() {
    return light.takeDisplayRowsWritten();
}

void SpView::clearEdgeRows() {
    if (workWidth <= 0 || workHeight <= 0)
        return;
    light.clearedEdgeRows();
    uint32_t* const lastRow = workBuffer + static_cast<ptrdiff_t>(workHeight - 1) * workWidth;
    for (int x = 0; x < workWidth; ++x) {
        workBuffer[x] = 0;
        lastRow[x] = 0;
    }
}

void SpView::blurOddRows() {
    packedBlurPass(*this, DisplayHalf::odd);
    clearEdgeRows();
}

void SpView::blurEvenRows() {
    packedBlurPass(*this, DisplayHalf::even);
    clearEdgeRows();
}

void SpView::blurOnly() {
    clearEdgeRows();
    packedBlurPass(*this, DisplayHalf::none);
}

void SpView::blurPortable() {
    portableBlurPass(*this, DisplayHalf::portable);
    clearEdgeRows();
}
