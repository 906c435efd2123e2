#include "render/SpView.h"

#if PYROLUME_X86
#include <cpuid.h>
#endif
#include <algorithm>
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

// Room for a working picture of width x height pixels and the spare ones beyond it, times
// scale (4 for a display picture), all zero.
std::unique_ptr<uint32_t[]> newPicture(int width, int height, size_t scale) {
    const size_t pixels =
        scale * static_cast<size_t>(width + allocationMargin) * static_cast<size_t>(height + allocationMargin);
    return std::unique_ptr<uint32_t[]>(new uint32_t[pixels]());
}

struct ProcessorFeatures {
    bool mmx = false, sse2 = false, ssse3 = false, avx2 = false, avx512 = false;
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
// The AVX-512 path's sets: F, BW and VL (leaf 7, EBX) and VBMI (leaf 7, ECX).
constexpr unsigned avx512FeatureBits = 1u << 16 | 1u << 30 | 1u << 31;
constexpr unsigned avx512VbmiFeatureBit = 1u << 1;
constexpr unsigned sseAndAvxStateSaved = 0x6;  // XCR0 bits 1 and 2
constexpr unsigned avx512StateSaved = 0xE0;    // XCR0 bits 5 to 7: mask and 512-bit registers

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
    if ((ecx & osSavesStateBit) == 0 || (ecx & avxFeatureBit) == 0)
        return features;
    const unsigned saved = savedRegisterState();
    unsigned ebx7 = 0, ecx7 = 0;
    if ((saved & sseAndAvxStateSaved) != sseAndAvxStateSaved ||
        !__get_cpuid_count(cpuidExtendedFeatureLeaf, 0, &eax, &ebx7, &ecx7, &edx))
        return features;
    features.avx2 = (ebx7 & avx2FeatureBit) != 0;
    features.avx512 = features.avx2 && (saved & avx512StateSaved) == avx512StateSaved &&
                      (ebx7 & avx512FeatureBits) == avx512FeatureBits && (ecx7 & avx512VbmiFeatureBit) != 0;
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
        if (mmxPresent)
            return blurPassOnePixelMmx;
#endif
        return blurPassPlain;  // the MMX form's bytes, without MMX instructions
    case BlurPath::plain:
        return blurPassPlain;
#if PYROLUME_X86
    case BlurPath::sse2:
        return blurPassSse2;
    case BlurPath::ssse3:
        return blurPassSsse3;
    case BlurPath::avx2:
        return blurPassAvx2;
    case BlurPath::avx512:
        return blurPassAvx512;
#else
    case BlurPath::sse2:  // never chosen: blurPathRuns says no
    case BlurPath::ssse3:
    case BlurPath::avx2:
    case BlurPath::avx512:
        break;
#endif
    }
    return blurPassPlain;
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
    case BlurPath::avx512:
        return features.avx512;
    }
    return false;
}

BlurPath fastestBlurPath() {
    const BlurPath fastestFirst[] = {BlurPath::avx512, BlurPath::avx2, BlurPath::ssse3, BlurPath::sse2};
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

SpView::SpView(int width, int height, int hasDisplay_)
    : work_(newPicture(width / 2, height / 2, 1)),
      display_(hasDisplay_ ? newPicture(width / 2, height / 2, 4) : nullptr),
      workWidth(width / 2),
      workHeight(height / 2),
      frameCount(0),
      workBuffer(work_.get()),
      displayBuffer(display_.get()),
      hasDisplay(hasDisplay_),
      interlaced(0),
      skipDisplay(0),
      skipBlack(1) {
    seedRandomFromClock();
    light_.reset(workWidth, workHeight);
    mmxPresent = queryProcessor().mmx ? 1 : 0;
}

void SpView::filterFrame() {
    // The count wraps around and keeps alternating.
    frameCount = wrapAdd(frameCount, 1);
    if (!hasDisplay) {
        blurOnly();
    } else if (skipDisplay) {
        // As the routine below would, in the same order, only without display rows.
        blurPass(DisplayHalf::none, !mmxPresent);
        clearEdgeRows();
    } else if (!mmxPresent) {
        blurPortable();
    } else if (interlaced || frameCount % 2 == 0) {
        blurEvenRows();
    } else {
        blurOddRows();
    }
}

void SpView::blurPass(DisplayHalf half, bool keepByte3) {
    uint32_t* const display = half == DisplayHalf::none ? nullptr : display_.get() + displayStartOf(half, workWidth);
    const BlurPassJob job{work_.get(), workWidth, workHeight, display, keepByte3, 0, 0};
    light_.blurPass(job, stretchOf(blurPath(), keepByte3), half, skipBlack != 0);
}

void SpView::noteSpareBytes() {
    const uint32_t* const begin = work_.get();
    const uint32_t* const end = begin + static_cast<ptrdiff_t>(workWidth) * workHeight;
    spareBytesClear_ = std::none_of(begin, end, [](uint32_t pixel) { return (pixel & 0xFF000000u) != 0; });
}

void SpView::clearEdgeRows() {
    if (workWidth <= 0 || workHeight <= 0)
        return;
    light_.clearedEdgeRows();
    uint32_t* const firstRow = work_.get();
    uint32_t* const lastRow = firstRow + static_cast<ptrdiff_t>(workHeight - 1) * workWidth;
    for (int x = 0; x < workWidth; ++x) {
        firstRow[x] = 0;
        lastRow[x] = 0;
    }
}

void SpView::blurOddRows() {
    blurPass(DisplayHalf::odd, false);
    clearEdgeRows();
}

void SpView::blurEvenRows() {
    blurPass(DisplayHalf::even, false);
    clearEdgeRows();
}

void SpView::blurOnly() {
    clearEdgeRows();
    blurPass(DisplayHalf::none, false);
}

void SpView::blurPortable() {
    blurPass(DisplayHalf::portable, true);
    clearEdgeRows();
}
