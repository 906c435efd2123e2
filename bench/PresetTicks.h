// The full-screen saver's real work at 1024x768: each built-in preset's own sequence over
// whole bursts, tick by tick as the saver's timer runs it, against the floor of the same
// tick, the bytes it must move at the least: the working picture copied once per step and
// half of the display rows once per painted frame pair.
#pragma once
#include <cstdio>

#include "bench/FilterCases.h"

// The floor tick at pictureWidth x pictureHeight, in microseconds: the median of rounds.
double floorTickMicros(PictureSize size);

// Times every built-in preset's tick, with the skip of black regions and without it, and
// the floor in the same run, and prints per preset the ticks and their ratios to the floor,
// then the median and the worst ratio against their goals. paint as in PreparedCase.
void printPresetTicks(PaintFunction paint, std::FILE* out);
