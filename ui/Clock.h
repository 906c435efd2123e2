// The processor's fine clock, for what a millisecond clock would measure too coarsely:
// the seven steps of a tick, or how far apart two ticks came.
#pragma once

namespace ui {

// Seconds since some fixed moment.
double secondsNow();

}  // namespace ui
