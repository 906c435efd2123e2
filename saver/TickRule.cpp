#include "saver/TickRule.h"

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

int runTick(const TickRule& rule, BurstPair& pair, const std::function<void()>& paint, int stepLimit) {
    int ran = 0;
    for (int i = 0; i < rule.stepsPerTick && ran < stepLimit && pair; ++i) {
        pair.engine()->step();
        ++ran;
        if (rule.paintsAfter(i))
            paint();
    }
    return ran;
}

int32_t countOn(int32_t count, int n) {
    return static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(n));
}
