/*
 * Runs the blur routines on small views and compares the working picture and the display with
 * tables and formulas. A pass renews the working pixels in place, in one flat run from (1, 1) to
 * (w - 2, h - 2), and the display routines write each result twice, side by side, into a display
 * of double the size. filterFrame picks a routine from mmxPresent, hasDisplay, interlaced and the
 * parity of frameCount. Constructing a view sets mmxPresent, so a test that wants its own value
 * has to assign it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/render/FilterChoiceRestorer.h"
#include "render/SpView.h"

namespace {

using Routine = void (SpView::*)();

// mmx marks the routines that blur all four bytes of a pixel; blurPortable leaves byte 3 of the
// pixels it computes alone.
struct NamedRoutine {
    const char* name;
    Routine run;
    bool mmx;
};

const NamedRoutine allRoutines[] = {
    {"blurOddRows", &SpView::blurOddRows, true},
    {"blurEvenRows", &SpView::blurEvenRows, true},
    {"blurOnly", &SpView::blurOnly, true},
    {"blurPortable", &SpView::blurPortable, false},
};

// The buffers are longer than the picture: a view of 16 by 16 has a working picture of 8 by 8 but
// 13 * 13 = 169 pixels allocated, and four times that for the display.
size_t allocatedWorkPixels(const SpView& view) {
    return static_cast<size_t>(view.workWidth + 5) * static_cast<size_t>(view.workHeight + 5);
}

uint32_t workPixel(const SpView& view, int x, int y) {
    return view.workBuffer[y * view.workWidth + x];
}

uint32_t displayPixel(const SpView& view, int x, int y) {
    return view.displayBuffer[y * 2 * view.workWidth + x];
}

void setWorkPixel(SpView& view, int x, int y, uint32_t value) {
    view.writePictures([&](uint32_t* work, uint32_t*) { work[y * view.workWidth + x] = value; });
}

// A fixed pseudo-random picture, every byte used.
void fillWork(SpView& view, uint32_t seed) {
    view.writePictures([&](uint32_t* work, uint32_t*) {
        for (int k = 0; k < view.workWidth * view.workHeight; ++k) {
            seed = seed * 1103515245u + 12345u;
            work[k] = seed ^ (seed >> 13);
        }
    });
}

// Needs a view with a display, since otherwise there is no buffer to fill. The spare pixels are
// filled too, so that a stray write there shows.
void fillDisplay(SpView& view, uint32_t value) {
    view.writePictures(
        [&](uint32_t*, uint32_t* display) { std::fill_n(display, 4 * allocatedWorkPixels(view), value); });
}

TEST(SpView, ConstructionSizesAndZeroBuffers) {
    // A value other than 0 or 1, so that the check below shows the constructor assigning
    // mmxPresent.
    mmxPresent = 5;
    SpView odd(401, 301, 0);
    EXPECT_EQ(200, odd.workWidth);
    EXPECT_EQ(150, odd.workHeight);
    EXPECT_EQ(0, odd.frameCount);
    EXPECT_EQ(0, odd.interlaced);
    EXPECT_EQ(0, odd.hasDisplay);
    EXPECT_EQ(nullptr, odd.displayBuffer);
    // Every x86 processor this program meets has MMX; no other processor has.
    EXPECT_EQ(PYROLUME_X86, mmxPresent);

    SpView dialog(300, 300, 1);
    EXPECT_EQ(150, dialog.workWidth);
    EXPECT_EQ(150, dialog.workHeight);
    EXPECT_EQ(1, dialog.hasDisplay);
    const size_t pixels = allocatedWorkPixels(dialog);
    for (size_t k = 0; k < pixels; ++k)
        ASSERT_EQ(0u, dialog.workBuffer[k]) << k;
    for (size_t k = 0; k < 4 * pixels; ++k)
        ASSERT_EQ(0u, dialog.displayBuffer[k]) << k;
}

// One bright byte at (3, 3) of an 8 by 8 picture, after one pass.
const int blurredSpot[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 63, 15, 3, 0, 0}, {0, 0, 63, 31, 11, 3, 0, 0},
    {0, 0, 15, 11, 5, 2, 0, 0}, {0, 0, 3, 3, 2, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 0, 0},
};

// A new pixel is the sum of its left, right, upper and lower neighbours divided by 4 and rounded
// down, with the left and upper ones already renewed. Above the spot that gives 255 / 4 = 63; the
// spot itself gets (63 + 63) / 4 = 31, and the pixel to its right (31 + 15) / 4 = 11. This is why
// the light spreads right and down.
TEST(SpView, BlurOfOneBrightByte) {
    for (const NamedRoutine& routine : allRoutines) {
        for (int byte = 0; byte < 4; ++byte) {
            SpView view(16, 16, 1);
            // Lighting one byte at a time shows that a sum doesn't spill into the next byte.
            setWorkPixel(view, 3, 3, 255u << (8 * byte));
            (view.*routine.run)();
            const bool blurred = byte < 3 || routine.mmx;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const uint32_t expected = blurred ? static_cast<uint32_t>(blurredSpot[y][x]) << (8 * byte)
                                                      : (x == 3 && y == 3 ? 255u << 24 : 0u);
                    EXPECT_EQ(expected, workPixel(view, x, y))
                        << routine.name << " byte " << byte << " at " << x << "," << y;
                }
            }
        }
    }
}

// Column 0 has places of its own because the run is flat: in blurPortable, (0, 3) follows the last
// pixel of row 2 and lands at the end of that pixel's display row, at (14, 2), while (3, 3) goes
// to (4, 4).
struct DisplaySpot {
    Routine run;
    const char* name;
    int workX, workY;
    int displayX, displayY;  // the left one of the two display pixels
};

const DisplaySpot displaySpots[] = {
    {&SpView::blurOddRows, "blurOddRows", 3, 3, 6, 5},   {&SpView::blurOddRows, "blurOddRows", 0, 3, 0, 4},
    {&SpView::blurEvenRows, "blurEvenRows", 3, 3, 6, 6}, {&SpView::blurEvenRows, "blurEvenRows", 0, 3, 0, 5},
    {&SpView::blurPortable, "blurPortable", 3, 3, 4, 4}, {&SpView::blurPortable, "blurPortable", 0, 3, 14, 2},
};

TEST(SpView, DisplayPlaceOfAWorkingPixel) {
    for (const DisplaySpot& spot : displaySpots) {
        SpView view(16, 16, 1);
        fillWork(view, 7);
        (view.*spot.run)();
        const uint32_t shown = workPixel(view, spot.workX, spot.workY) & 0x00FFFFFFu;
        EXPECT_EQ(shown, displayPixel(view, spot.displayX, spot.displayY) & 0x00FFFFFFu) << spot.name;
        EXPECT_EQ(shown, displayPixel(view, spot.displayX + 1, spot.displayY) & 0x00FFFFFFu) << spot.name;
    }
}

enum class Mapping { oddRows, evenRows, portable };

struct MappingCase {
    const char* name;
    Routine run;
    Mapping mapping;
};

const MappingCase mappingCases[] = {
    {"blurOddRows", &SpView::blurOddRows, Mapping::oddRows},
    {"blurEvenRows", &SpView::blurEvenRows, Mapping::evenRows},
    {"blurPortable", &SpView::blurPortable, Mapping::portable},
};

// Every display pixel a routine writes, and no other, against the picture's own rules:
// where each computed working pixel goes.
TEST(SpView, EachRoutineWritesExactlyItsDisplayPixels) {
    constexpr uint32_t untouched = 0xA5C3E1F7u;
    for (const MappingCase& c : mappingCases) {
        SpView view(18, 14, 1);  // 9 by 7: odd width, so rows and columns can't be mixed up
        const int w = view.workWidth;
        const int n = w * view.workHeight;
        fillWork(view, 99);
        fillDisplay(view, untouched);
        (view.*c.run)();

        std::vector<uint32_t> expected(4 * allocatedWorkPixels(view), untouched);
        // With w = 9 and n = 63 the run goes from k = 10, which is (1, 1), to k = 52, which is (7,
        // 5), including columns 0 and 8 of the rows between. Column 0 first comes up at y = 2, so
        // 2 * y - 4 doesn't fall below 0.
        for (int k = w + 1; k <= n - w - 2; ++k) {
            const int x = k % w;
            const int y = k / w;
            int displayX = 0, displayY = 0;
            // A pixel is computed once in a pass, so the value found afterwards is the one that
            // was shown.
            uint32_t value = view.workBuffer[k];
            switch (c.mapping) {
            case Mapping::oddRows:
                displayX = x >= 1 ? 2 * x : 0;
                displayY = x >= 1 ? 2 * y - 1 : 2 * y - 2;
                break;
            case Mapping::evenRows:
                displayX = x >= 1 ? 2 * x : 0;
                displayY = x >= 1 ? 2 * y : 2 * y - 1;
                break;
            case Mapping::portable:
                displayX = x >= 1 ? 2 * x - 2 : 2 * w - 2;
                displayY = x >= 1 ? 2 * y - 2 : 2 * y - 4;
                value = (untouched & 0xFF000000u) | (value & 0x00FFFFFFu);
                break;
            }
            expected[displayY * 2 * w + displayX] = value;
            expected[displayY * 2 * w + displayX + 1] = value;
        }
        for (size_t k = 0; k < expected.size(); ++k)
            ASSERT_EQ(expected[k], view.displayBuffer[k])
                << c.name << " display pixel " << k % (2 * w) << "," << k / (2 * w);
    }
}

TEST(SpView, PackedAndPortableBlurAgree) {
    SpView packed(64, 40, 1);
    SpView portable(64, 40, 1);
    fillWork(packed, 3);
    fillWork(portable, 3);
    const size_t pixels = static_cast<size_t>(packed.workWidth) * packed.workHeight;
    // Copied before the pass, which overwrites the picture in place, because byte 3 is compared
    // with its old value.
    const std::vector<uint32_t> before(portable.workBuffer, portable.workBuffer + pixels);
    const int lastRowStart = (packed.workHeight - 1) * packed.workWidth;

    packed.blurOddRows();
    portable.blurPortable();
    for (size_t k = 0; k < pixels; ++k) {
        ASSERT_EQ(packed.workBuffer[k] & 0x00FFFFFFu, portable.workBuffer[k] & 0x00FFFFFFu) << k;
        // In the first and last row the portable routine clears byte 3 as well; in the rows
        // between it keeps it.
        const bool edgeRow = k < static_cast<size_t>(packed.workWidth) || k >= static_cast<size_t>(lastRowStart);
        ASSERT_EQ(edgeRow ? 0u : before[k] & 0xFF000000u, portable.workBuffer[k] & 0xFF000000u)
            << "portable keeps byte 3 at " << k;
    }
}

// Rows 0 and h - 1 end up black on every routine; the routine without display clears
// them before the pass, so a value drawn there doesn't bleed into row 1.
TEST(SpView, EdgeRowsAreCleared) {
    // 0xC8 is 200, and 200 / 4 = 50 where the old row 0 still counts; 0 where it was cleared
    // first.
    const int bleedInto11[] = {50, 50, 0, 50};  // in the order of allRoutines
    for (size_t r = 0; r < sizeof allRoutines / sizeof allRoutines[0]; ++r) {
        SpView view(16, 16, 1);
        setWorkPixel(view, 1, 0, 0xC8C8C8C8u);
        setWorkPixel(view, 5, 7, 0x64646464u);
        (view.*allRoutines[r].run)();
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(0u, workPixel(view, x, 0)) << allRoutines[r].name;
            EXPECT_EQ(0u, workPixel(view, x, 7)) << allRoutines[r].name;
        }
        EXPECT_EQ(bleedInto11[r], static_cast<int>(workPixel(view, 1, 1) & 0xFF)) << allRoutines[r].name;
    }
}

// Without a display the choice is blurOnly, whatever the rest; with one, mmx 0 gives blurPortable.
// Otherwise interlaced gives blurEvenRows, and without it an even frame count gives blurOddRows
// and an odd one blurEvenRows, by the count before the frame. -2 and INT_MAX try the parity below
// zero and at the top of the range.
struct ChoiceCase {
    int mmx, hasDisplay, interlaced, frameCountBefore;
    const char* expected;
};

const ChoiceCase choiceCases[] = {
    {0, 1, 0, 0, "blurPortable"}, {0, 1, 1, 1, "blurPortable"}, {0, 0, 0, 0, "blurOnly"},
    {0, 0, 1, 1, "blurOnly"},     {1, 0, 0, 0, "blurOnly"},     {1, 0, 1, 1, "blurOnly"},
    {1, 1, 1, 0, "blurEvenRows"}, {1, 1, 1, 1, "blurEvenRows"}, {1, 1, 0, 0, "blurOddRows"},
    {1, 1, 0, 1, "blurEvenRows"}, {1, 1, 0, -2, "blurOddRows"}, {1, 1, 0, INT_MAX, "blurEvenRows"},
};

// Which routine ran, told by where it wrote.
std::string routineThatRan(SpView& view, const std::vector<uint32_t>& workBefore) {
    // Relies on a display that was black and a picture without zeros before the frame. The order
    // of the questions matters: blurPortable fills (2, 2) too, so it has to be recognised first by
    // (0, 0), where the other two don't write.
    if (view.hasDisplay) {
        if (displayPixel(view, 0, 0) != 0)
            return "blurPortable";
        if (displayPixel(view, 2, 1) != 0)
            return "blurOddRows";
        if (displayPixel(view, 2, 2) != 0)
            return "blurEvenRows";
        return "no display routine";
    }
    if (std::equal(workBefore.begin(), workBefore.end(), view.workBuffer))
        return "nothing";
    // blurOnly clears row 0, so a changed picture whose first pixel is still lit is no result
    // known here.
    return workPixel(view, 0, 0) == 0 ? "blurOnly" : "unknown";
}

TEST(SpView, FilterFrameChoosesTheRoutine) {
    // Puts mmxPresent back at the end, so that the next test of the process doesn't inherit the
    // last case's value.
    const FilterChoiceRestorer restore;
    for (const ChoiceCase& c : choiceCases) {
        SpView view(20, 20, c.hasDisplay);
        mmxPresent = c.mmx;
        view.interlaced = c.interlaced;
        view.frameCount = c.frameCountBefore;
        const int n = view.workWidth * view.workHeight;
        view.writePictures([n](uint32_t* work, uint32_t*) { std::fill_n(work, n, 0x40404040u); });
        const std::vector<uint32_t> before(view.workBuffer, view.workBuffer + n);

        view.filterFrame();
        const std::string where = std::string("mmx ") + std::to_string(c.mmx) + " display " +
                                  std::to_string(c.hasDisplay) + " interlaced " + std::to_string(c.interlaced) +
                                  " frame " + std::to_string(c.frameCountBefore);
        EXPECT_EQ(c.expected, routineThatRan(view, before)) << where;
        // Added as unsigned because INT_MAX + 1 overflows an int; the expected count wraps to
        // INT_MIN.
        EXPECT_EQ(static_cast<int>(static_cast<unsigned>(c.frameCountBefore) + 1u), view.frameCount) << where;
    }
}

// Skipping the display rows changes nothing else: the working picture and the frame
// count come out as they would with them, on every path and in every look.
TEST(SpView, SkippingTheDisplayLeavesEverythingElseAsItWas) {
    const FilterChoiceRestorer restore;
    for (BlurPath path : {BlurPath::onePixel, fastestBlurPath()})
        for (int mmx : {0, 1})
            for (int interlaced : {0, 1})
                for (int frameCount : {0, 1}) {
                    setBlurPath(path);
                    SpView drawn(64, 48, 1), skipped(64, 48, 1);
                    mmxPresent = mmx;  // after the views, which set it for this processor
                    for (SpView* view : {&drawn, &skipped}) {
                        fillWork(*view, 7);
                        fillDisplay(*view, 0x11223344u);
                        view->interlaced = interlaced;
                        view->frameCount = frameCount;
                    }
                    // Set on one view alone; both are otherwise filled and set up alike, so a
                    // difference afterwards comes from the skipping.
                    skipped.skipDisplay = 1;
                    drawn.filterFrame();
                    skipped.filterFrame();
                    const int n = drawn.workWidth * drawn.workHeight;
                    SCOPED_TRACE(testing::Message() << "path " << static_cast<int>(path) << " mmx " << mmx
                                                    << " interlaced " << interlaced << " frame " << frameCount);
                    EXPECT_TRUE(std::equal(drawn.workBuffer, drawn.workBuffer + n, skipped.workBuffer));
                    EXPECT_EQ(drawn.frameCount, skipped.frameCount);
                    // The spare pixels count too: all 4 * 37 * 29 = 4292 pixels must still hold
                    // the fill value.
                    const size_t displayPixels = 4 * allocatedWorkPixels(skipped);
                    EXPECT_EQ(std::count(skipped.displayBuffer, skipped.displayBuffer + displayPixels, 0x11223344u),
                              static_cast<std::ptrdiff_t>(displayPixels));
                }
}

}  // namespace
