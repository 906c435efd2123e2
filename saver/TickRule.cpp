#include "saver/TickRule.h"

#include <algorithm>
#include <cstdint>

#include "numeric/Int32.h"

bool TickRule::paintsAfter(int stepInTick) const {
    switch (look) {
    case Look::fullScreen:
        // The display picture then holds the odd rows of one step and the even rows of
        // the other of the tick's last two: the whole doubled picture.
        return stepInTick == stepsPerTick - 1;
    case Look::preview:
        return true;
    case Look::dialog:
        break;
    }
    return stepInTick % 2 != 0;
}

bool TickRule::displayUnseen(int stepInTick, int steps) const {
    // A step's rows are overwritten two steps later (the next one writes the other
    // half), or at once when interlaced: either way before any paint after the next.
    return stepInTick + 2 < steps && !paintsAfter(stepInTick) && !paintsAfter(stepInTick + 1);
}

int runTick(const TickRule& rule, BurstPair& pair, const std::function<void()>& paint, int stepLimit) {
    const int steps = std::min(rule.stepsPerTick, stepLimit);
    int ran = 0;
    for (int i = 0; i < steps && pair; ++i) {
        pair.view()->skipDisplay = rule.displayUnseen(i, steps) ? 1 : 0;
        pair.engine()->step();
        pair.view()->skipDisplay = 0;
        ++ran;
        if (rule.paintsAfter(i))
            paint();
    }
    return ran;
}

int TickCatchUp::ticksDue(double seconds, double tickSeconds) {
    if (last_ >= 0)
        owed_ += (seconds - last_) / tickSeconds;
    else
        owed_ = 1;
    last_ = seconds;
    // A hundredth of a tick early counts as on time: the clock's readings aren't exact.
    const int due = std::clamp(static_cast<int>(owed_ + 0.01), 1, maxTicks);
    // What is beyond the most at once is let go; running ahead is held to one tick.
    owed_ = std::clamp(owed_ - due, -1.0, 1.0);
    return due;
}

int32_t countOn(int32_t count, int n) {
    return wrapAdd(count, n);
}
