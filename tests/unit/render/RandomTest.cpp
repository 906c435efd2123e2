/*
 * Checks the process-wide generator against known draws and against itself: seedRandom sets the
 * whole state, so the same seed gives the same draws again.
 */
#include <gtest/gtest.h>

#include "render/Random.h"

namespace {

struct SeedCase {
    uint32_t seed;
    int firstDraws[4];
};

// Worked out by hand from seed * 22695477 + 1, bits 16..30.
const SeedCase seedCases[] = {
    {1, {346, 130, 10982, 1090}},
    {12345, {15301, 24996, 10921, 23577}},
    {0xFFFFFFFFu, {32421, 561, 22046, 20874}},
};

TEST(Random, FirstDrawsFromAKnownSeed) {
    for (const SeedCase& c : seedCases) {
        // Seed 1 turns the state into 22695478; shifted right by 16 bits that is 346.
        seedRandom(c.seed);
        for (int expected : c.firstDraws)
            EXPECT_EQ(expected, drawRandom()) << "seed " << c.seed;
    }
}

TEST(Random, ReseedingRepeatsTheSequence) {
    seedRandom(777);
    const int first = drawRandom();
    const int second = drawRandom();
    seedRandom(777);
    EXPECT_EQ(first, drawRandom());
    EXPECT_EQ(second, drawRandom());
}

}  // namespace
