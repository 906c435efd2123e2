// Leaving out what stays black changes no byte: every built-in preset over whole bursts,
// on every path and in every look, with the skip and without it; and the display rows a
// view says it wrote are the only ones that changed, and its display rows are lit only
// inside the spans it gives for them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/render/FilterChoiceRestorer.h"
#include "render/PresetParams.h"
#include "render/Pyrolux.h"
#include "render/Random.h"
#include "render/SpView.h"

namespace {

struct Look {
    const char* name;
    int mmx;
    bool onePixel;
    int hasDisplay;
    int interlaced;
    bool saverTick;  // as the full-screen tick: the display rows of its first five steps left out
};

const Look looks[] = {
    {"fast", 1, false, 1, 0, false},       {"mmx", 1, true, 1, 0, false},         {"portable", 0, true, 1, 0, false},
    {"interlaced", 1, false, 1, 1, false}, {"no display", 1, false, 0, 0, false}, {"saver tick", 1, false, 1, 0, true},
};
constexpr int lookCount = sizeof looks / sizeof looks[0];

// Checked builds run each preset in one look, the looks taking turns, to keep their time
// near the plain build's.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr bool everyLookForEveryPreset = false;
#else
constexpr bool everyLookForEveryPreset = true;
#endif

// A small picture, and an odd working width as a wide fill picture gives; the presets
// take turns.
const int sizes[][2] = {{240, 180}, {302, 150}};

size_t allocatedPixels(const SpView& view) {
    return static_cast<size_t>(view.workWidth + 5) * static_cast<size_t>(view.workHeight + 5);
}

struct BurstRun {
    SpView view;
    Pyrolux engine;

    BurstRun(const int size[2], const Look& look, int slot, int skipBlack)
        : view(size[0], size[1], look.hasDisplay), engine(&view, 1) {
        view.skipBlack = skipBlack;
        view.interlaced = look.interlaced;
        engine.randomPreset = 0;
        engine.applyPresetSlot(slot);
    }
    // Runs side by side share the one generator: each step starts from a seed of its own.
    void step(int s, bool saverTick) {
        seedRandom(static_cast<uint32_t>(s) * 7919u + 7u);
        view.skipDisplay = saverTick && s % 7 < 5 ? 1 : 0;
        engine.step();
    }
};

// The first display row, counted from 0, where two display pictures differ; -1 if none.
int firstDifferentRow(const uint32_t* a, const uint32_t* b, int width, int rows) {
    for (int y = 0; y < rows; ++y) {
        if (std::memcmp(a + static_cast<size_t>(y) * width, b + static_cast<size_t>(y) * width,
                        width * sizeof(uint32_t)) != 0)
            return y;
    }
    return -1;
}

// The first display row, counted from 0, with a lit pixel outside the span the view gives
// for it; -1 if none. A front end looks for light only inside those spans.
int firstRowLitOutsideItsSpan(SpView& view) {
    const std::vector<RowSpan>& spans = view.displayLight();
    const int width = 2 * view.workWidth;
    for (int y = 0; y < 2 * view.workHeight; ++y) {
        const uint32_t* const row = view.displayBuffer + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if ((row[x] & 0x00FFFFFFu) != 0 && (x < spans[y].first || x > spans[y].last))
                return y;
        }
    }
    return -1;
}

TEST(BlackSkip, ChangesNoByteOfEitherPicture) {
    const FilterChoiceRestorer restore;
    for (int l = 0; l < lookCount; ++l) {
        const Look& look = looks[l];
        for (int slot = 0; slot < builtinPresetCount; ++slot) {
            if (!everyLookForEveryPreset && slot % lookCount != l)
                continue;
            const int* size = sizes[slot % 2];
            BurstRun skipping(size, look, slot, 1), full(size, look, slot, 0);
            mmxPresent = look.mmx;
            setBlurPath(look.onePixel ? BlurPath::onePixel : fastestBlurPath());
            // A whole burst, and the next one's start over its trails.
            const int steps = full.engine.burstInterval + 1 + 30;
            const size_t work = allocatedPixels(full.view);
            for (int s = 0; s < steps; ++s) {
                skipping.step(s, look.saverTick);
                full.step(s, look.saverTick);
                SCOPED_TRACE(testing::Message()
                             << size[0] << "x" << size[1] << " " << look.name << " preset " << slot << " step " << s);
                ASSERT_EQ(0, std::memcmp(full.view.workBuffer, skipping.view.workBuffer, work * 4));
                if (look.hasDisplay) {
                    ASSERT_EQ(0, std::memcmp(full.view.displayBuffer, skipping.view.displayBuffer, 16 * work));
                    ASSERT_EQ(-1, firstRowLitOutsideItsSpan(skipping.view));
                    ASSERT_EQ(-1, firstRowLitOutsideItsSpan(full.view));
                }
            }
        }
    }
}

// A front end that copies only the rows written since its last copy shows what a full
// copy would show.
TEST(BlackSkip, DisplayRowsOutsideTheWrittenOnesStayAsTheyWere) {
    const FilterChoiceRestorer restore;
    const Look& look = looks[0];
    for (int slot : {2, 13, 17}) {
        BurstRun run(sizes[0], look, slot, 1);
        const int width = 2 * run.view.workWidth;
        const int rows = 2 * run.view.workHeight;
        std::string shown(static_cast<size_t>(width) * rows * 4, '\0');  // the screen's copy
        uint32_t* const screen = reinterpret_cast<uint32_t*>(&shown[0]);
        bool someRowsLeftOut = false;
        for (int s = 0; s < 2 * (run.engine.burstInterval + 1); ++s) {
            run.step(s, true);
            if (s % 7 != 6)
                continue;
            const DisplayRows written = run.view.takeDisplayRowsWritten();
            someRowsLeftOut = someRowsLeftOut || written.first > 0 || written.end < rows;
            for (int y = written.first; y < written.end && y < rows; ++y)
                std::memcpy(screen + static_cast<size_t>(y) * width,
                            run.view.displayBuffer + static_cast<size_t>(y) * width, width * sizeof(uint32_t));
            ASSERT_EQ(-1, firstDifferentRow(screen, run.view.displayBuffer, width, rows))
                << "preset " << slot << " step " << s;
        }
        EXPECT_TRUE(someRowsLeftOut) << "preset " << slot;
    }
}

// The MMX and the portable routines write over each other's display pixels, so a view
// whose processor family changes between frames must not trust what it knew; nor may a
// view whose skip is turned off for a while and on again.
TEST(BlackSkip, FamiliesAndTheSwitchTakingTurns) {
    const FilterChoiceRestorer restore;
    BurstRun skipping(sizes[0], looks[0], 13, 1), full(sizes[0], looks[0], 13, 0);
    setBlurPath(fastestBlurPath());
    const size_t work = allocatedPixels(full.view);
    for (int s = 0; s < 150; ++s) {
        mmxPresent = s / 5 % 2;
        skipping.view.skipBlack = s / 7 % 3 != 0;
        skipping.step(s, false);
        full.step(s, false);
        ASSERT_EQ(0, std::memcmp(full.view.workBuffer, skipping.view.workBuffer, work * 4)) << s;
        ASSERT_EQ(0, std::memcmp(full.view.displayBuffer, skipping.view.displayBuffer, 16 * work)) << s;
        ASSERT_EQ(-1, firstRowLitOutsideItsSpan(skipping.view)) << s;
    }
}

// Pictures written from outside the engine are filtered as if nothing were known.
TEST(BlackSkip, PicturesWrittenFromOutsideAreFilteredWhole) {
    const FilterChoiceRestorer restore;
    SpView skipping(64, 48, 1), full(64, 48, 1);
    full.skipBlack = 0;
    mmxPresent = 1;
    for (int frame = 0; frame < 4; ++frame) {
        for (SpView* view : {&skipping, &full}) {
            view->writePictures([&](uint32_t* workPicture, uint32_t* displayPicture) {
                workPicture[(3 + frame) * view->workWidth + 20 + 3 * frame] = 0x00FFFFFFu;
                displayPicture[7 * 2 * view->workWidth + 40] = 0x00808080u;
            });
            view->filterFrame();
        }
        const size_t work = allocatedPixels(full);
        ASSERT_EQ(0, std::memcmp(full.workBuffer, skipping.workBuffer, work * 4)) << frame;
        ASSERT_EQ(0, std::memcmp(full.displayBuffer, skipping.displayBuffer, 16 * work)) << frame;
        ASSERT_EQ(-1, firstRowLitOutsideItsSpan(skipping)) << frame;
    }
}

}  // namespace
