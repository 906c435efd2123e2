#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "render/PresetParams.h"
#include "render/Random.h"

#include "saver/TickRule.h"

namespace {

// After which steps of one tick (1-based) a paint came, and how many steps ran.
struct TickRecord {
    int steps = 0;
    std::vector<int> paintedAfter;
};

TickRecord recordTick(Look look, BurstPair& pair, int stepLimit = INT_MAX) {
    TickRecord record;
    const int frameBefore = pair.view()->frameCount;
    record.steps = runTick(
        tickRule(look), pair, [&] { record.paintedAfter.push_back(pair.view()->frameCount - frameBefore); }, stepLimit);
    EXPECT_EQ(pair.view()->frameCount - frameBefore, record.steps);
    return record;
}

TEST(TickRule, EachLookHasItsStepsPaintsAndInterval) {
    const struct {
        Look look;
        int milliseconds;
        int steps;
        std::vector<int> paintedAfter;
    } cases[] = {
        {Look::fullScreen, 10, 7, {7}},
        {Look::dialog, 10, 7, {2, 4, 6}},
        {Look::preview, 50, 1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        EXPECT_EQ(tickRule(c.look).tickMilliseconds, c.milliseconds);
        BurstPair pair;
        ASSERT_TRUE(pair.make(320, 240, true));
        for (int tick = 0; tick < 3; ++tick) {  // every tick alike
            const TickRecord record = recordTick(c.look, pair);
            EXPECT_EQ(record.steps, c.steps);
            EXPECT_EQ(record.paintedAfter, c.paintedAfter);
        }
    }
}

TEST(TickRule, TheFullScreenAndTheDialogRunAtOnePace) {
    const TickRule saver = tickRule(Look::fullScreen), dialog = tickRule(Look::dialog);
    EXPECT_EQ(saver.stepsPerTick * dialog.tickMilliseconds, dialog.stepsPerTick * saver.tickMilliseconds);
}

TEST(TickRule, ATickEndsWithItsPairAndAtItsLimit) {
    BurstPair pair;
    ASSERT_TRUE(pair.make(320, 240, true));
    int paints = 0;
    // A paint that closes the window releases the pair: no step follows it.
    EXPECT_EQ(runTick(tickRule(Look::dialog), pair,
                      [&] {
                          ++paints;
                          pair.release();
                      }),
              2);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(runTick(tickRule(Look::dialog), pair, [&] { ++paints; }), 0);
    EXPECT_EQ(paints, 1);

    ASSERT_TRUE(pair.make(320, 240, true));
    const TickRecord limited = recordTick(Look::fullScreen, pair, 3);
    EXPECT_EQ(limited.steps, 3);
    EXPECT_TRUE(limited.paintedAfter.empty());  // the tick's last step never came
    EXPECT_EQ(recordTick(Look::fullScreen, pair, 0).steps, 0);
}

TEST(TickRule, StepCountsWrapInsteadOfOverflowing) {
    EXPECT_EQ(countOn(0, 7), 7);
    EXPECT_EQ(countOn(INT32_MAX - 2, 7), INT32_MIN + 4);
    EXPECT_EQ(countOn(-1, 1), 0);
}

// Steps whose display rows nobody sees skip them, and what is painted stays exactly
// the picture of steps that all draw them: at every paint and between ticks.
TEST(TickRule, SkippedDisplayRowsNeverShow) {
    using Pictures = std::map<int, std::vector<uint32_t>>;  // display picture by frame count
    const auto snapshot = [](const BurstPair& pair, Pictures& pictures) {
        const SpView& view = *pair.view();
        const uint32_t* display = view.displayBuffer;
        pictures[view.frameCount].assign(display, display + 4 * view.workWidth * view.workHeight);
    };
    const auto start = [](BurstPair& pair, int interlaced) {
        ASSERT_TRUE(pair.make(96, 72, true));
        seedRandom(99);  // after the view, which seeds from the clock
        pair.engine()->applyPreset(builtinPresetTexts[2]);
        pair.view()->interlaced = interlaced;
    };
    for (Look look : {Look::fullScreen, Look::dialog})
        for (int interlaced : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "look " << static_cast<int>(look) << " interlaced " << interlaced);
            BurstPair pair;
            Pictures shown, expected;
            start(pair, interlaced);
            for (int tick = 0; tick < 60; ++tick) {
                runTick(tickRule(look), pair, [&] { snapshot(pair, shown); });
                snapshot(pair, shown);
            }
            start(pair, interlaced);
            while (pair.view()->frameCount < shown.rbegin()->first) {
                pair.engine()->step();
                if (shown.count(pair.view()->frameCount))
                    snapshot(pair, expected);
            }
            EXPECT_TRUE(shown == expected);
        }
}

TEST(TickRule, TicksTheTimerDroppedAreMadeUpAFewAtATime) {
    const struct {
        double seconds;
        int due;
    } messages[] = {
        {5.000, 1}, {5.010, 1}, {5.030, 2},  // one dropped
        {5.035, 1},                          // early: one all the same, and one fewer later
        {5.050, 1}, {6.050, 3},              // a long stall: three at most
        {6.060, 2},                          // and one of it still owed
        {6.070, 1},
    };
    TickCatchUp catchUp;
    for (const auto& m : messages)
        EXPECT_EQ(catchUp.ticksDue(m.seconds, tickRule(Look::fullScreen)), m.due) << m.seconds;
}

}  // namespace
