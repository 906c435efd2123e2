// The one process-wide random generator. Every random choice of the program draws
// from it, so a seed fixes the whole sequence of bursts.
#pragma once
#include <cstdint>

// seed <- seed * 22695477 + 1 (32-bit, wrapping); a draw is bits 16..30 of the new seed.
void seedRandom(uint32_t seed);
// Reseeds with the current time in whole seconds.
void seedRandomFromClock();
// The next integer, 0 .. 32767.
int drawRandom();
