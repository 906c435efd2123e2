// How a window runs its engine, as the Windows saver's timers do: the full-screen look
// runs 77 steps a tick and paints after every step that finds the step count odd (38
// and 39 paints in turn); the preview look runs one step a tick, 50 ms apart, and
// paints after each. Both run one unpainted step when they start.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "linux/PictureLayout.h"

class StepPacing {
public:
    // fullScreenPause: the pause between two full-screen ticks (-delay). stepLimit:
    // no step runs after that many, the start step included.
    StepPacing(Look look, long fullScreenPause, std::optional<int64_t> stepLimit);

    void startStep(const std::function<void()>& step);
    // One tick; returns the number of steps it ran.
    int runTick(const std::function<void()>& step, const std::function<void()>& paint);

    // The step limit is reached: no tick runs a step any more.
    bool finished() const;
    long pauseMicroseconds() const { return pause_; }

private:
    bool mayStep() const;

    int stepsPerTick_;
    bool paintEveryStep_;
    long pause_;
    std::optional<int64_t> stepLimit_;
    int64_t stepsRun_ = 0;
    uint32_t stepCount_ = 0;   // wraps around; only its parity counts
};
