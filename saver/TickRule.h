// How each look runs its engine from a message timer: how far apart the ticks come, how
// many steps a tick runs and after which of them the picture is painted. A tick runs its
// steps and paints without letting input in, so a short tick keeps the window quick to
// answer, and a fixed number of steps per tick sets the pace by the clock, not by the
// processor.
#pragma once
#include <climits>
#include <cstdint>
#include <functional>

#include "saver/BurstPair.h"

enum class Look {
    fullScreen,  // 7 steps every 10 ms, painted once, after the last: the dialog's pace
    preview,     // 1 step every 50 ms, painted after it
    dialog,      // 7 steps every 10 ms, painted after the second, fourth and sixth
};

struct TickRule {
    Look look;
    int tickMilliseconds;
    int stepsPerTick;

    // Whether the picture is painted after step stepInTick of a tick (0 is its first).
    bool paintsAfter(int stepInTick) const;
    // Whether nobody sees the display rows of step stepInTick of a tick of steps steps:
    // no paint follows it before a later step of the tick has overwritten them. The
    // tick's last two steps are always seen, since the window may be painted between
    // ticks.
    bool displayUnseen(int stepInTick, int steps) const;
};

constexpr TickRule tickRule(Look look) {
    switch (look) {
    case Look::fullScreen:
        return {look, 10, 7};
    case Look::preview:
        return {look, 50, 1};
    case Look::dialog:
        break;
    }
    return {Look::dialog, 10, 7};
}

// One tick of rule on pair: its steps, each followed by a paint where the rule says,
// never more than stepLimit steps, and none once the pair is gone (a paint may close the
// window). Steps whose display rows go unseen skip them. Returns the number of steps run.
int runTick(const TickRule& rule, BurstPair& pair, const std::function<void()>& paint, int stepLimit = INT_MAX);

// Ticks that a message timer drops, as it does while a tick waits for a large picture to
// reach the screen, made up at the next ones, so that the pace stays the clock's.
class TickCatchUp {
public:
    // The number of ticks to run at a timer message that comes at seconds (any clock):
    // one, plus the ticks the clock says were missed since the last, no more than
    // maxTicks in all so that a long stall is not run through at once.
    int ticksDue(double seconds, const TickRule& rule) { return ticksDue(seconds, rule.tickMilliseconds / 1000.0); }
    // The same for ticks tickSeconds apart.
    int ticksDue(double seconds, double tickSeconds);

    static constexpr int maxTicks = 3;

private:
    double last_ = -1;
    double owed_ = 0;  // ticks the clock has given and not run yet; never below -1
};

// A 32-bit signed count of steps moved on by n: it wraps around after 2^31 instead of
// overflowing.
int32_t countOn(int32_t count, int n);
