#include "linux/StepPacing.h"

namespace {

constexpr int fullScreenStepsPerTick = 77;
constexpr long previewPauseMicroseconds = 50000;

}  // namespace

StepPacing::StepPacing(Look look, long fullScreenPause, std::optional<int64_t> stepLimit)
    : stepsPerTick_(look == Look::fullScreen ? fullScreenStepsPerTick : 1),
      paintEveryStep_(look == Look::preview),
      pause_(look == Look::fullScreen ? fullScreenPause : previewPauseMicroseconds),
      stepLimit_(stepLimit) {}

bool StepPacing::mayStep() const {
    return !stepLimit_ || stepsRun_ < *stepLimit_;
}

bool StepPacing::finished() const {
    return !mayStep();
}

void StepPacing::startStep(const std::function<void()>& step) {
    if (mayStep()) {
        step();
        ++stepsRun_;
    }
    stepCount_ = 0;
}

int StepPacing::runTick(const std::function<void()>& step, const std::function<void()>& paint) {
    int ran = 0;
    for (; ran < stepsPerTick_ && mayStep(); ++ran) {
        step();
        ++stepsRun_;
        if (paintEveryStep_ || stepCount_ % 2 != 0)
            paint();
        ++stepCount_;
    }
    return ran;
}
