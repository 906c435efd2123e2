// Every fast path of the filter routines against their one-pixel forms, byte for byte,
// in the working picture and in the whole display buffer, spare pixels included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/render/FilterChoiceRestorer.h"
#include "render/SpView.h"

namespace {

using Routine = void (SpView::*)();

struct NamedRoutine {
    const char* name;
    Routine run;
};

const NamedRoutine routines[] = {
    {"blurOddRows", &SpView::blurOddRows},
    {"blurEvenRows", &SpView::blurEvenRows},
    {"blurOnly", &SpView::blurOnly},
    {"blurPortable", &SpView::blurPortable},
};

struct NamedPath {
    const char* name;
    BlurPath path;
};

const NamedPath fastPaths[] = {
    {"plain", BlurPath::plain}, {"sse2", BlurPath::sse2},     {"ssse3", BlurPath::ssse3},
    {"avx2", BlurPath::avx2},   {"avx512", BlurPath::avx512},
};

void PrintTo(const NamedPath& path, std::ostream* os) {
    *os << path.name;
}

size_t allocatedWorkPixels(const SpView& view) {
    return static_cast<size_t>(view.workWidth + 5) * static_cast<size_t>(view.workHeight + 5);
}

uint32_t nextRandom(uint32_t& seed) {
    seed = seed * 1103515245u + 12345u;
    return seed ^ (seed >> 15);
}

// Pictures that reach the corners of the arithmetic: every sum at its largest, values only
// at the columns where the flat sequence wraps, lone bytes, stripes, noise.
using PictureMaker = uint32_t (*)(int x, int y, int w, uint32_t& seed);

struct NamedPicture {
    const char* name;
    PictureMaker make;
};

const NamedPicture pictures[] = {
    {"noise", [](int, int, int, uint32_t& seed) { return nextRandom(seed); }},
    {"white", [](int, int, int, uint32_t&) { return 0xFFFFFFFFu; }},
    {"wrapColumns",
     [](int x, int, int w, uint32_t& seed) { return x == 0 || x == w - 1 ? nextRandom(seed) | 0x80808080u : 0u; }},
    {"loneBytes",
     [](int, int, int, uint32_t& seed) {
         const uint32_t draw = nextRandom(seed);
         return draw % 7 == 0 ? 0xFFu << (8 * (draw >> 29 & 3)) : 0u;
     }},
    {"stripes", [](int x, int y, int, uint32_t&) { return (x + 2 * y) % 3 == 0 ? 0xFFFFFFFFu : 0x01030507u; }},
};

// A view whose whole buffers, spare pixels included, hold the picture and a display
// canary that differs from pixel to pixel, so that a stray write anywhere shows.
struct ViewPair {
    SpView reference;
    SpView fast;

    ViewPair(int w, int h, int hasDisplay, PictureMaker make, uint32_t seed)
        : reference(2 * w, 2 * h, hasDisplay), fast(2 * w, 2 * h, hasDisplay) {
        const size_t pixels = allocatedWorkPixels(reference);
        reference.writePictures([&](uint32_t* work, uint32_t* display) {
            for (size_t k = 0; k < pixels; ++k)
                work[k] = make(static_cast<int>(k % w), static_cast<int>(k / w), w, seed);
            for (size_t k = 0; display && k < 4 * pixels; ++k)
                display[k] = 0xA5000000u ^ static_cast<uint32_t>(k * 2654435761u);
        });
        fast.writePictures([&](uint32_t* work, uint32_t* display) {
            std::memcpy(work, reference.workBuffer, pixels * sizeof(uint32_t));
            if (display)
                std::memcpy(display, reference.displayBuffer, 4 * pixels * sizeof(uint32_t));
        });
    }

    // As the engine draws between frames: a few new pixels, the same in both.
    void drawBetweenFrames(uint32_t& seed) {
        const int n = reference.workWidth * reference.workHeight;
        for (int dot = 0; dot < 3; ++dot) {
            const int k = static_cast<int>(nextRandom(seed) % static_cast<uint32_t>(n));
            const uint32_t value = nextRandom(seed);
            for (SpView* view : {&reference, &fast})
                view->writePictures([k, value](uint32_t* work, uint32_t*) { work[k] = value; });
        }
    }

    // The first differing pixel, or an empty text.
    std::string difference() const {
        const size_t pixels = allocatedWorkPixels(reference);
        for (size_t k = 0; k < pixels; ++k) {
            if (reference.workBuffer[k] != fast.workBuffer[k])
                return "working pixel " + std::to_string(k);
        }
        for (size_t k = 0; reference.hasDisplay && k < 4 * pixels; ++k) {
            if (reference.displayBuffer[k] != fast.displayBuffer[k])
                return "display pixel " + std::to_string(k);
        }
        return "";
    }
};

// Widths around every block and lane size, and two of the windows' own.
const int widths[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 31, 32, 33, 150, 161};
const int heights[] = {3, 4, 5, 8, 13};
constexpr int framesPerCase = 3;

// Each fast path, as a test of its own; one that this processor can't run is skipped,
// and says so.
class FastPath : public testing::TestWithParam<NamedPath> {
protected:
    void SetUp() override {
        if (!blurPathRuns(GetParam().path))
            GTEST_SKIP() << "this processor can't run the " << GetParam().name << " path";
    }

    FilterChoiceRestorer restore;
};

INSTANTIATE_TEST_SUITE_P(Every, FastPath, testing::ValuesIn(fastPaths),
                         [](const testing::TestParamInfo<NamedPath>& info) { return std::string(info.param.name); });

TEST_P(FastPath, GivesTheOnePixelBytesInEveryRoutine) {
    const NamedPath& path = GetParam();
    for (const NamedRoutine& routine : routines) {
        for (const NamedPicture& picture : pictures) {
            for (int w : widths) {
                for (int h : heights) {
                    uint32_t seed = static_cast<uint32_t>(w * 1000 + h);
                    ViewPair views(w, h, 1, picture.make, seed);
                    for (int frame = 0; frame < framesPerCase; ++frame) {
                        setBlurPath(BlurPath::onePixel);
                        (views.reference.*routine.run)();
                        setBlurPath(path.path);
                        (views.fast.*routine.run)();
                        const std::string difference = views.difference();
                        ASSERT_EQ("", difference) << path.name << " " << routine.name << " on " << picture.name << " "
                                                  << w << "x" << h << " frame " << frame;
                        views.drawBetweenFrames(seed);
                    }
                }
            }
        }
    }
}

struct FrameCase {
    int mmx, hasDisplay, interlaced;
};

const FrameCase frameCases[] = {
    {1, 1, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 0},
};

// filterFrame as the windows call it, alternating routines from frame to frame.
TEST_P(FastPath, GivesTheOnePixelFrames) {
    const NamedPath& path = GetParam();
    for (const FrameCase& c : frameCases) {
        uint32_t seed = 77;
        ViewPair views(160, 120, c.hasDisplay, pictures[0].make, seed);
        mmxPresent = c.mmx;
        views.reference.interlaced = views.fast.interlaced = c.interlaced;
        for (int frame = 0; frame < 6; ++frame) {
            setBlurPath(BlurPath::onePixel);
            views.reference.filterFrame();
            setBlurPath(path.path);
            views.fast.filterFrame();
            ASSERT_EQ("", views.difference()) << path.name << " mmx " << c.mmx << " display " << c.hasDisplay
                                              << " interlaced " << c.interlaced << " frame " << frame;
            views.drawBetweenFrames(seed);
        }
    }
}

// The fastest path is in force until a tool or a test chooses another, and making a view
// leaves that choice alone.
TEST(BlurPath, TheFastestRunsUntilAnotherIsChosenAndViewsLeaveTheChoiceAlone) {
    const FilterChoiceRestorer restore;
    // Every earlier test of this process has put back the path it found.
    EXPECT_EQ(fastestBlurPath(), blurPath());
    EXPECT_TRUE(blurPathRuns(blurPath()));
    EXPECT_NE(BlurPath::onePixel, blurPath());
    // Every x86 processor this program meets has SSE2; the plain path is for the rest.
    EXPECT_EQ(PYROLUME_X86 == 1, blurPathRuns(BlurPath::sse2));
    for (BlurPath chosen : {BlurPath::onePixel, BlurPath::plain}) {
        setBlurPath(chosen);
        SpView view(20, 20, 1);
        EXPECT_EQ(chosen, blurPath());
    }
}

}  // namespace
