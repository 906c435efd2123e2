#include "bench/PresetTicks.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "render/PresetParams.h"
#include "render/Random.h"
#include "saver/BurstPair.h"
#include "saver/TickRule.h"

namespace {

constexpr TickRule saverTick = tickRule(Look::fullScreen);
constexpr PictureSize saverScreen = {1024, 768};
constexpr int rounds = 5;
constexpr int burstsPerRun = 2;
constexpr double medianGoal = 1.3;
constexpr double worstGoal = 3.0;

using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The floor's copies, into buffers of their own.
class FloorTick {
public:
    explicit FloorTick(PictureSize size)
        : work(static_cast<size_t>(size.width / 2) * (size.height / 2)),
          workCopy(work.size()),
          display(4 * work.size()),
          displayCopy(display.size()),
          displayRow(static_cast<size_t>(size.width / 2) * 2) {}

    void run() {
        for (int step = 0; step < saverTick.stepsPerTick; ++step)
            std::memcpy(workCopy.data(), work.data(), work.size() * sizeof(uint32_t));
        for (int paintedStep = 0; paintedStep < 2; ++paintedStep) {
            for (size_t row = paintedStep; row * displayRow < display.size(); row += 2)
                std::memcpy(displayCopy.data() + row * displayRow, display.data() + row * displayRow,
                            displayRow * sizeof(uint32_t));
        }
    }

private:
    std::vector<uint32_t> work, workCopy, display, displayCopy;
    size_t displayRow;
};

double timeFloorTick(FloorTick& floor, int ticks) {
    const Clock::time_point start = Clock::now();
    for (int t = 0; t < ticks; ++t)
        floor.run();
    return microsSince(start) / ticks;
}

// One run of a preset's sequence from its first burst: the mean tick in microseconds.
double timePresetRun(int slot, int skipBlack, PaintFunction paint) {
    BurstPair pair;
    pair.make(saverScreen.width, saverScreen.height, true, [] { seedRandom(1); });
    pair.engine()->randomPreset = 0;
    pair.engine()->applyPresetSlot(slot);
    pair.view()->skipBlack = skipBlack;
    const int steps = burstsPerRun * (pair.engine()->burstInterval + 1);
    const int ticks = (steps + saverTick.stepsPerTick - 1) / saverTick.stepsPerTick;
    const Clock::time_point start = Clock::now();
    for (int t = 0; t < ticks; ++t) {
        runTick(saverTick, pair, [&pair, paint] {
            if (paint)
                paint(*pair.view());
        });
    }
    return microsSince(start) / ticks;
}

struct PresetFigures {
    std::vector<double> skipping, full;
};

}  // namespace

double floorTickMicros(PictureSize size) {
    FloorTick floor(size);
    std::vector<double> batches;
    for (int round = 0; round < 4 * rounds; ++round)
        batches.push_back(timeFloorTick(floor, 50));
    return median(batches);
}

void printPresetTicks(PaintFunction paint, std::FILE* out) {
    FloorTick floor(saverScreen);
    std::vector<double> floorBatches;
    std::vector<PresetFigures> figures(builtinPresetCount);
    // The cases take turns, round after round, so that a busy machine slows them alike.
    for (int round = 0; round < rounds; ++round) {
        for (int slot = 0; slot < builtinPresetCount; ++slot) {
            floorBatches.push_back(timeFloorTick(floor, 20));
            figures[slot].skipping.push_back(timePresetRun(slot, 1, paint));
            figures[slot].full.push_back(timePresetRun(slot, 0, paint));
        }
        std::fprintf(stderr, ".");
    }
    std::fprintf(stderr, "\n");
    const double floorMicros = median(floorBatches);

    std::fprintf(out, "\nReal sequences at %dx%d, %d bursts each, full-screen tick (%d steps, 1 paint%s), path %s\n",
                 saverScreen.width, saverScreen.height, burstsPerRun, saverTick.stepsPerTick,
                 paint ? "" : " left out here", blurPathName(blurPath()));
    std::fprintf(out, "floor tick (the working picture copied %d times, half the display rows twice): %.0f us\n",
                 saverTick.stepsPerTick, floorMicros);
    std::fprintf(out, "%-32s %9s %8s   %18s %8s\n", "preset (median of rounds)", "tick us", "x floor",
                 "without skip, us", "x floor");
    std::vector<double> ratios;
    double worst = 0;
    std::string worstName;
    for (int slot = 0; slot < builtinPresetCount; ++slot) {
        const double skipping = median(figures[slot].skipping);
        const double full = median(figures[slot].full);
        const std::string name = presetListName(builtinPresetTexts[slot]);
        std::fprintf(out, "%2d %-29.29s %9.0f %8.2f   %18.0f %8.2f\n", slot, name.c_str(), skipping,
                     skipping / floorMicros, full, full / floorMicros);
        ratios.push_back(skipping / floorMicros);
        if (ratios.back() > worst) {
            worst = ratios.back();
            worstName = name;
        }
    }
    const double medianRatio = median(ratios);
    std::fprintf(out, "median ratio to the floor %.2f (goal at most %.1f: %s)\n", medianRatio, medianGoal,
                 medianRatio <= medianGoal ? "met" : "NOT MET");
    std::fprintf(out, "worst ratio to the floor %.2f, %s (goal at most %.1f: %s)\n", worst, worstName.c_str(),
                 worstGoal, worst <= worstGoal ? "met" : "NOT MET");
}
