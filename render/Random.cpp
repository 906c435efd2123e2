#include "render/Random.h"

#include <ctime>

namespace {
uint32_t randomSeed = 1;
}

void seedRandom(uint32_t seed) {
    randomSeed = seed;
}

void seedRandomFromClock() {
    seedRandom(static_cast<uint32_t>(std::time(nullptr)));
}

int drawRandom() {
    randomSeed = randomSeed * 22695477u + 1u;
    return static_cast<int>((randomSeed >> 16) & 0x7FFFu);
}
