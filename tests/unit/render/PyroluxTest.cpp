/*
 * Steps a seeded particle engine and compares its arrays and the working picture with values
 * worked out by hand or by a second generator. The engine draws from process-wide state, so the
 * order of calls matters: seedRandom, construction, preset, step. A step that finds a burst due
 * spawns the particles anew, and in that same step those without delay already move and fade. The
 * expected values therefore describe the state after this first move, not the state at birth.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "render/Pyrolux.h"
#include "render/Random.h"

namespace {

// An independent copy of the process-wide generator, to predict the engine's draws.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : seed(seed) {}
    int draw() {
        // The product wraps at 2^32, and a draw is bits 16 to 30 of the new state, so 0 to 32767:
        // seed 1 becomes 22695478, which gives 346.
        seed = seed * 22695477u + 1u;
        return static_cast<int>((seed >> 16) & 0x7FFF);
    }
    void skip(int draws) {
        for (int k = 0; k < draws; ++k)
            draw();
    }

private:
    uint32_t seed;
};

// The engine is large; it lives on the heap. The view is 640 by 480, so the working
// picture is 320 by 240 with its centre at (160, 120).
struct EngineFixture : testing::Test {
    // Declared before the engine, which keeps its address, so that the view is destroyed after it.
    SpView view{640, 480, 1};
    std::unique_ptr<Pyrolux> engine;

    // Seeding comes first because the constructor itself draws twice. With filterAfterStep 0 the
    // picture stays unblurred after a step, which the tests of single pixels need.
    void makeEngine(uint32_t seed, int filterAfterStep = 0) {
        seedRandom(seed);
        engine = std::make_unique<Pyrolux>(&view, filterAfterStep);
    }

    // With randomPreset off the step can't replace the given preset by a library one, and the
    // countdown of -1 makes the burst due at once. On return the particles without delay have
    // moved and faded once.
    void startBurstWith(const char* text) {
        engine->randomPreset = 0;
        engine->applyPreset(text);
        engine->burstCountdown = -1;
        engine->step();
    }

    // Leaves particle 0 alone at a place, still, on a black picture, with no burst due.
    void isolateFirstParticle(float x, float y) {
        // A million steps outlast these tests, so neither a burst nor another particle touches the
        // picture.
        engine->burstCountdown = 1000000;
        for (int i = 0; i < engine->particleCount; ++i)
            engine->delay[i] = 1000000;
        engine->delay[0] = 0;
        engine->posX[0] = x;
        engine->posY[0] = y;
        engine->velX[0] = 0;
        engine->velY[0] = 0;
        view.writePictures([this](uint32_t* work, uint32_t*) {
            std::memset(work, 0, sizeof(uint32_t) * view.workWidth * view.workHeight);
        });
    }

    uint32_t pixel(int x, int y) const { return view.workBuffer[y * view.workWidth + x]; }
};

// Slot k's bytes, as the settings file carries them: slot k begins at byte 255 * k.
std::string slotBytes(const Pyrolux& engine, int k) {
    return std::string(engine.presetLibrary.slots + k * presetSlotSize, presetSlotSize);
}

std::string withZeros(const std::string& text) {
    return text + std::string(presetSlotSize - text.size(), '\0');
}

using Construction = EngineFixture;

TEST_F(Construction, BuiltinLibrary) {
    makeEngine(1);
    // The count stops short of the texts: 18 covers slots 0 to 17, yet slot 18 holds a preset too,
    // which a pick modulo 18 can't reach.
    EXPECT_EQ(18, engine->presetLibrary.presetCount);
    EXPECT_EQ("<Ablation by Zarnik>2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.", engine->presetLibrary.slot(0));
    EXPECT_EQ("Falusion by Pell =^,,^= ", engine->presetLibrary.slotName(13)) << "slot 13's name ends with a blank";
    EXPECT_EQ("<Pendant with Crow by vOlTiK>75.25.50.32.30.27.48.0.9.5.299.17.0.178.178.",
              engine->presetLibrary.slot(18));
    for (int slot = 0; slot < builtinPresetCount; ++slot)
        EXPECT_EQ(builtinPresetTexts[slot], engine->presetLibrary.slot(slot)) << slot;
    for (int slot = builtinPresetCount; slot < presetSlotCount; ++slot)
        EXPECT_EQ("", engine->presetLibrary.slot(slot)) << slot;
    for (int slot = 0; slot < presetSlotCount; ++slot)
        EXPECT_EQ(withZeros(std::string(engine->presetLibrary.slot(slot))), slotBytes(*engine, slot))
            << "the bytes after slot " << slot << "'s text are 0";
}

TEST_F(Construction, StartingValues) {
    makeEngine(1, 1);
    EXPECT_EQ(1, engine->filterAfterStep);
    EXPECT_EQ(&view, engine->view);
    EXPECT_EQ(0, engine->burstCountdown);
    EXPECT_EQ(200, engine->burstInterval);
    EXPECT_EQ(400, engine->groupSize);
    EXPECT_EQ(2800, engine->particleCount);
    EXPECT_EQ(5, engine->ringRadius);
    EXPECT_EQ(11, engine->ringWidth);
    EXPECT_EQ(59, engine->coreTime);
    EXPECT_EQ(2, engine->fadeStep);
    EXPECT_EQ(0.55f, engine->speed);
    EXPECT_EQ(0, engine->radialSpeed);
    EXPECT_EQ(-1, engine->presetIndex);
    EXPECT_EQ(1, engine->randomPreset);
    // The ninth value of a saved preset is the speed truncated.
    EXPECT_EQ("0.256.0.256.0.256.5.11.0.0.200.59.2.180.180.", formatPresetParams(engine->currentParams()));
}

TEST_F(Construction, DrawsTwiceThenTheFirstStepPicksABuiltin) {
    for (uint32_t seed : {1u, 2u, 12345u, 0xDEADBEEFu}) {
        makeEngine(seed, 1);
        Lcg expected(seed);
        // Passes over the constructor's two draws, so that the next one is the step's preset pick.
        expected.skip(2);
        const int slot = expected.draw() % 18;
        const int framesBefore = view.frameCount;
        engine->step();
        EXPECT_EQ(slot, engine->presetIndex) << seed;
        EXPECT_EQ(parsePresetText(builtinPresetTexts[slot]).burstInterval, engine->burstCountdown) << seed;
        EXPECT_EQ(framesBefore + 1, view.frameCount) << "the step ends with the frame filter";
    }
}

// The two texts differ in the tenth value, 5 for the ring and 6 for the spiral; the 7 before it
// acts as a speed of 0.7.
struct SpawnCase {
    const char* what;
    const char* preset;
    bool spiral;
};

// Ranges above 1 so that each colour draw shows; coreTime 43.
const SpawnCase spawnCases[] = {
    {"ring", "<t>10.200.20.100.30.50.10.8.7.5.157.43.2.180.180.", false},
    {"spiral", "<t>10.200.20.100.30.50.10.8.7.6.157.43.2.180.180.", true},
};

struct ExpectedParticle {
    uint32_t colour;
    int delay;
    double startX, startY, velX, velY;
};

// An even first draw gives 1; an odd one needs a second draw, which gives 0 or -1. So about a
// quarter stand still, and the number of draws in a burst depends on the values drawn.
int predictSign(Lcg& lcg) {
    if (lcg.draw() % 2 == 0)
        return 1;
    return lcg.draw() % 2 == 0 ? 0 : -1;
}

// The burst of the cases above as the rules describe it, draw by draw.
std::vector<ExpectedParticle> predictBurst(Lcg& lcg, bool spiral) {
    // Has to be as short as the engine's: at 359 degrees and radius 18 a fuller pi would shift the
    // place by about 0.057, far beyond the tolerance of 1e-3.
    const double pi = 3.14;
    std::vector<ExpectedParticle> burst(2800);
    uint32_t group = 0;
    for (int i = 0; i < 2800; ++i) {
        ExpectedParticle& p = burst[i];
        if (i % 400 == 0) {
            // A group's colour is drawn before its first particle, blue first, then green and red;
            // in another order the channels would get each other's draws.
            const uint32_t blue = lcg.draw() % 50 + 30;
            const uint32_t green = lcg.draw() % 100 + 20;
            const uint32_t red = lcg.draw() % 200 + 10;
            group = blue << 24 | green << 16 | red << 8 | 0xFF;
        }
        const int t = lcg.draw() % 360;
        const int radius = lcg.draw() % 9 + 10;
        // In the spiral, particle 100 with a drawn radius of 12 lies at floor(16.67 + 12) = 28,
        // and each particle is turned one degree further than the one before.
        const double r = spiral ? std::floor(i / 6.0 + radius) : radius;
        const double a = spiral ? i * pi / 180 : t * pi / 180;
        p.startX = 160 + r * std::sin(a);
        p.startY = 120 + r * std::cos(a);
        const int mx = lcg.draw() % 100;
        const int sx = predictSign(lcg);
        const int my = lcg.draw() % 100;
        const int sy = predictSign(lcg);
        p.velX = sx * mx / 100.0 * 0.7 * std::sin(t * pi / 180);
        p.velY = sy * my / 100.0 * 0.7 * std::cos(t * pi / 180);
        p.delay = i / 43;
        // The last 149 particles are black and wait ten steps more. Overwriting group does no
        // harm, as no new group begins after particle 2400.
        if (i >= 2651) {
            group = 0;
            p.delay += 10;
        }
        p.colour = group;
    }
    return burst;
}

using Spawning = EngineFixture;

TEST_F(Spawning, DrawOrderPlacesVelocitiesDelaysAndColours) {
    for (const SpawnCase& c : spawnCases) {
        makeEngine(1);
        engine->randomPreset = 0;
        engine->applyPreset(c.preset);
        // Seeded again after construction, so that the constructor's draws don't shift the
        // sequence from which both sides start.
        seedRandom(4242);
        Lcg lcg(4242);
        const std::vector<ExpectedParticle> expected = predictBurst(lcg, c.spiral);
        engine->step();
        EXPECT_EQ(lcg.draw(), drawRandom()) << c.what << ": the burst used every draw, no more";

        int stillX = 0, stillY = 0;
        for (int i = 0; i < 2800; ++i) {
            const ExpectedParticle& p = expected[i];
            // A particle without delay moves in the step that spawns it, so its place already
            // includes one velocity; the others have counted one step down and still lie at their
            // start.
            const bool moved = p.delay == 0;
            SCOPED_TRACE(std::string(c.what) + " particle " + std::to_string(i));
            ASSERT_NEAR(p.velX, engine->velX[i], 1e-5);
            ASSERT_NEAR(p.velY, engine->velY[i], 1e-5);
            ASSERT_EQ(p.velX == 0, engine->velX[i] == 0.0f);
            ASSERT_EQ(p.velY == 0, engine->velY[i] == 0.0f);
            ASSERT_NEAR(p.startX + (moved ? p.velX : 0), engine->posX[i], 1e-3);
            ASSERT_NEAR(p.startY + (moved ? p.velY : 0), engine->posY[i], 1e-3);
            ASSERT_EQ(moved ? 0 : p.delay - 1, engine->delay[i]);
            // Moved particles have faded once, so their colour is no longer the spawned one.
            if (!moved) {
                ASSERT_EQ(p.colour, engine->colour[i]);
            }
            stillX += engine->velX[i] == 0.0f;
            stillY += engine->velY[i] == 0.0f;
        }
        EXPECT_NEAR(700, stillX, 100) << c.what << ": a quarter have no horizontal speed";
        EXPECT_NEAR(700, stillY, 100) << c.what << ": a quarter have no vertical speed";
        EXPECT_NE(0u, engine->colour[2650]);
        EXPECT_EQ(engine->colour[2400], engine->colour[2650]) << "2650 keeps its group's colour";
        EXPECT_EQ(0u, engine->colour[2651]);
        // The delay was 61 + 10 = 71 at birth, and this step took one off.
        EXPECT_EQ(70, engine->delay[2651]) << "2651 waits 2651 / 43 + 10 steps";

        // The next 43 leave the core one step later.
        engine->step();
        for (int i = 43; i < 86; ++i)
            ASSERT_NEAR(expected[i].startX + expected[i].velX, engine->posX[i], 1e-3) << i;
        ASSERT_NEAR(expected[86].startX, engine->posX[86], 1e-3);
    }
}

// The test gives ranges of 1, where a draw modulo 1 is 0, so the base values show. Red 256 shifted
// by 8 is 0x10000, which raises green from 5 to 6; red -1 lowers green to 4 and leaves 0xFF in its
// own byte.
struct ColourCase {
    int blue, green, red;
    uint32_t expected;
};

// Channels are added into the word, not masked: they carry and borrow.
const ColourCase colourCases[] = {
    {7, 5, 255, 0x0705FFFFu}, {7, 5, 256, 0x070600FFu}, {7, 5, -1, 0x0704FFFFu},
    {256, 0, 0, 0x000000FFu}, {-1, 0, 0, 0xFF0000FFu},
};

TEST_F(Spawning, GroupColourWord) {
    makeEngine(1);
    for (const ColourCase& c : colourCases) {
        const std::string text = "<c>" + std::to_string(c.red) + ".1." + std::to_string(c.green) + ".1." +
                                 std::to_string(c.blue) + ".1.10.8.7.3.157.43.2.180.180.";
        startBurstWith(text.c_str());
        EXPECT_EQ(c.expected, engine->colour[100]) << text;  // still in the core, unfaded
    }
}

// Nothing can be divided by a core time of 0, so the delay has to come out as 0 without i /
// coreTime. The black tail keeps its ten extra steps, of which nine are left after this one.
TEST_F(Spawning, CoreTimeZeroReleasesTheWholeBurstAtOnce) {
    makeEngine(1);
    startBurstWith("<c>10.200.20.100.30.50.10.8.7.3.157.0.2.180.180.");
    for (int i = 0; i < 2651; ++i)
        ASSERT_EQ(0, engine->delay[i]) << i;
    for (int i = 2651; i < 2800; ++i)
        ASSERT_EQ(9, engine->delay[i]) << i;
}

// The last entry of burstSteps also sets how long the case runs, so the list must not be empty. An
// interval of 157 is counted down through 157 steps and the burst comes in the next, hence 158
// apart; the intervals of 0 and below burst in every step.
struct IntervalCase {
    int burstInterval;
    std::vector<int> burstSteps;
};

const IntervalCase intervalCases[] = {
    {157, {0, 158, 316}},
    {0, {0, 1, 2, 3, 4}},
    {-5, {0, 1, 2, 3, 4}},
    {INT_MIN, {0, 1, 2, 3, 4}},
};

using Bursts = EngineFixture;

TEST_F(Bursts, IntervalBetweenBursts) {
    for (const IntervalCase& c : intervalCases) {
        makeEngine(1);
        engine->randomPreset = 0;
        engine->applyPreset("<i>10.200.20.100.30.50.10.8.7.3.0.1.2.180.180.");
        engine->burstInterval = c.burstInterval;
        std::vector<int> bursts;
        for (int s = 0; s <= c.burstSteps.back(); ++s) {
            // Marked anew before each step, so a 4 afterwards means that this very step spawned:
            // core time 1 gives particle 5 a delay of 5, less one.
            engine->delay[5] = -1;
            engine->step();
            if (engine->delay[5] == 4) {  // particle 5 was just spawned with delay 5
                bursts.push_back(s);
                EXPECT_EQ(c.burstInterval, engine->burstCountdown);
            }
        }
        EXPECT_EQ(c.burstSteps, bursts) << "interval " << c.burstInterval;
    }
}

// randomPreset is left on here, but a count of 0 or less leaves nothing to pick from. The burst
// still goes ahead, with the parameters in force.
TEST_F(Bursts, EmptyLibraryKeepsTheParameters) {
    for (int count : {0, -3}) {
        makeEngine(1);
        engine->applyPreset("<e>10.1.20.1.30.1.10.8.7.3.157.43.2.180.180.");
        engine->presetLibrary.presetCount = count;
        const std::string before = formatPresetParams(engine->currentParams());
        engine->step();
        EXPECT_EQ(before, formatPresetParams(engine->currentParams())) << count;
        EXPECT_EQ(-1, engine->presetIndex) << count;
        EXPECT_EQ(157, engine->burstCountdown) << count;
        EXPECT_EQ(0x1E140AFFu, engine->colour[100]) << count;
    }
}

// The pick has to stay below presetSlotCount even when the count claims more, or it would read
// past the slots. The fixed seed makes the 300 picks the same on each run.
TEST_F(Bursts, OversizedCountPicksOnlyLibrarySlots) {
    makeEngine(1);
    engine->presetLibrary.presetCount = 1000;
    bool pickedAnEmptySlot = false;
    for (int s = 0; s < 300; ++s) {
        engine->burstCountdown = -1;
        engine->step();
        ASSERT_GE(engine->presetIndex, 0);
        ASSERT_LT(engine->presetIndex, presetSlotCount);
        if (engine->presetIndex >= builtinPresetCount) {
            pickedAnEmptySlot = true;
            EXPECT_EQ(formatPresetParams(parsePresetText("")), formatPresetParams(engine->currentParams()));
        }
    }
    EXPECT_TRUE(pickedAnEmptySlot);
}

// The drawn pixel has red in byte 2, green in byte 1 and blue in byte 0, taken from the channels
// before they are added into the word. In the third case blue is 100 - 20 = 80, drawn as 0x50,
// while the word holds 0x4F there after green's borrow.
struct FadeCase {
    int fadeStep;
    uint32_t colourBefore;
    uint32_t colourAfter;
    uint32_t drawn;  // pixel bytes 0..2
};

const FadeCase fadeCases[] = {
    {2, 0x0A0BC8FFu, 0x0009C6FDu, 0x00C60900u},    // 10 -> 0 at once, 11 -> 9
    {2, 0x0009C6FDu, 0x0000C4FBu, 0x00C40000u},    // 9 -> 0 next
    {20, 0x640F6464u, 0x4FFB5050u, 0x0050FB50u},   // green 15 - 20 = -5 borrows from blue
    {-10, 0xFAFAFAFAu, 0x05050504u, 0x00040404u},  // 260 carries into the byte above
    {0, 0x00000000u, 0x00000000u, 0x00000000u},    // black stays black and draws black
};

TEST_F(EngineFixture, FadingAndTheDrawnCross) {
    makeEngine(1);
    startBurstWith("<f>10.200.20.100.30.50.10.8.7.3.157.43.2.180.180.");
    for (const FadeCase& c : fadeCases) {
        isolateFirstParticle(100.5f, 50.5f);
        engine->fadeStep = c.fadeStep;
        engine->colour[0] = c.colourBefore;
        // The 0xAB in byte 3 shows that drawing replaces the three colour bytes and keeps the
        // fourth.
        view.writePictures([this](uint32_t* work, uint32_t*) {
            for (int y = 49; y <= 51; ++y)
                for (int x = 99; x <= 101; ++x)
                    work[y * view.workWidth + x] = 0xAB7F7F7Fu;
        });
        engine->step();
        EXPECT_EQ(c.colourAfter, engine->colour[0]) << std::hex << c.colourBefore;
        const uint32_t cross = 0xAB000000u | c.drawn;
        EXPECT_EQ(cross, pixel(100, 50));
        EXPECT_EQ(cross, pixel(99, 50));
        EXPECT_EQ(cross, pixel(101, 50));
        EXPECT_EQ(cross, pixel(100, 49));
        EXPECT_EQ(cross, pixel(100, 51));
        EXPECT_EQ(0xAB7F7F7Fu, pixel(99, 49)) << "corners are not part of the cross";
    }
}

// A particle is drawn from 2 up to, but not including, width - 2 or height - 2, so the arms of the
// cross stay inside the picture. The comparison has to be made on the float, because converting
// NAN to int is undefined.
struct BoundsCase {
    float x, y;
    bool drawn;
};

// The working picture is 320 by 240.
const BoundsCase boundsCases[] = {
    {1.99f, 100.0f, false}, {2.0f, 100.0f, true},  {317.99f, 100.0f, true}, {318.0f, 100.0f, false},
    {100.0f, 1.99f, false}, {100.0f, 2.0f, true},  {100.0f, 237.99f, true}, {100.0f, 238.0f, false},
    {-5.0f, -5.0f, false},  {1e9f, 100.0f, false}, {NAN, 100.0f, false},
};

TEST_F(EngineFixture, DrawBounds) {
    makeEngine(1);
    startBurstWith("<b>10.200.20.100.30.50.10.8.7.3.157.43.2.180.180.");
    for (const BoundsCase& c : boundsCases) {
        isolateFirstParticle(c.x, c.y);
        engine->colour[0] = 0x112233FFu;
        engine->step();
        std::vector<int> lit;
        for (int k = 0; k < view.workWidth * view.workHeight; ++k) {
            if (view.workBuffer[k] != 0)
                lit.push_back(k);
        }
        std::vector<int> expected;
        if (c.drawn) {
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y), w = view.workWidth;
            expected = {(y - 1) * w + x, y * w + x - 1, y * w + x, y * w + x + 1, (y + 1) * w + x};
            EXPECT_EQ(0x0031200Fu, view.workBuffer[y * w + x]);
        }
        EXPECT_EQ(expected, lit) << c.x << "," << c.y;
    }
}

TEST_F(EngineFixture, AppliedPresetFadesAtOnceAndShapesTheNextBurst) {
    makeEngine(1);
    startBurstWith("<a>10.1.20.1.30.1.10.8.7.3.157.43.2.180.180.");
    const float x = engine->posX[100];
    engine->applyPreset("<b>50.1.60.1.70.1.10.8.7.3.157.43.5.180.180.");
    engine->step();
    EXPECT_EQ(x, engine->posX[100]) << "particle 100 still waits in the core";
    EXPECT_EQ(0x1E140AFFu, engine->colour[100]);
    // Blue 30, green 20, red 10 and the low byte 255 become 28, 18, 0 and 253 in the burst's step,
    // then 23, 13, 0 and 248.
    EXPECT_EQ(0x170D00F8u, engine->colour[0]) << "faded by 2, then by the new 5";
    engine->burstCountdown = -1;
    engine->step();
    EXPECT_EQ(0x463C32FFu, engine->colour[100]);
}

}  // namespace
