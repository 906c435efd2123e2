#include <gtest/gtest.h>

#include <vector>

#include "linux/StepPacing.h"

namespace {

// Runs ticks and records, for each tick, after which of its steps (1-based) a paint came.
struct Recorder {
    int stepsInTick = 0;
    std::vector<int> paintedAfter;

    std::vector<int> tick(StepPacing& pacing) {
        stepsInTick = 0;
        paintedAfter.clear();
        pacing.runTick([this] { ++stepsInTick; }, [this] { paintedAfter.push_back(stepsInTick); });
        return paintedAfter;
    }
};

TEST(StepPacing, FullScreenTicksRun77StepsAndPaintAfterEveryOddStepCount) {
    StepPacing pacing(Look::fullScreen, 10000, std::nullopt);
    int started = 0;
    pacing.startStep([&] { ++started; });
    EXPECT_EQ(1, started);
    Recorder recorder;
    std::vector<int> even, odd;
    for (int k = 2; k <= 76; k += 2)
        even.push_back(k);      // the steps that find stepCount 1, 3, ..., 75
    for (int k = 1; k <= 77; k += 2)
        odd.push_back(k);       // 77, 79, ..., 153
    EXPECT_EQ(even, recorder.tick(pacing));
    EXPECT_EQ(77, recorder.stepsInTick);
    EXPECT_EQ(odd, recorder.tick(pacing));
    EXPECT_EQ(even, recorder.tick(pacing));
    EXPECT_EQ(10000, pacing.pauseMicroseconds());
}

TEST(StepPacing, PreviewTicksRunOneStepAndPaintIt50msApart) {
    StepPacing pacing(Look::preview, 0, std::nullopt);
    pacing.startStep([] {});
    Recorder recorder;
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(std::vector<int>{1}, recorder.tick(pacing));
    EXPECT_EQ(50000, pacing.pauseMicroseconds());
}

TEST(StepPacing, TheStepLimitCountsTheStartStep) {
    StepPacing pacing(Look::fullScreen, 0, 100);
    pacing.startStep([] {});
    Recorder recorder;
    recorder.tick(pacing);
    EXPECT_FALSE(pacing.finished());
    recorder.tick(pacing);
    EXPECT_EQ(22, recorder.stepsInTick);
    EXPECT_TRUE(pacing.finished());
    recorder.tick(pacing);
    EXPECT_EQ(0, recorder.stepsInTick);

    StepPacing none(Look::preview, 0, 0);
    int started = 0;
    none.startStep([&] { ++started; });
    EXPECT_EQ(0, started);
    EXPECT_TRUE(none.finished());
}

}  // namespace
