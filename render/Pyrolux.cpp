#include "render/Pyrolux.h"

#include <cfloat>
#include <cmath>

#include "numeric/FloatWholePart.h"
#include "numeric/Int32.h"
#include "render/Random.h"

namespace {

constexpr int initialPresetCount = 18;  // the last built-in stays out of random picks
constexpr int blackParticles = 149;     // the last particles of a burst
constexpr int blackParticleExtraDelay = 10;
constexpr int fadeThreshold = 11;  // smaller channels burn out at once
constexpr double pseudoPi = 3.14;  // the angles' own scale, not the real pi
constexpr double degreeScale = 1.0 / 180;

// A remainder of parameters that callers may set to anything: by 0 it is 0.
int32_t remainderOf(int32_t a, int32_t n) {
    return n == 0 ? 0 : a % n;
}

int32_t drawModulo(int32_t n) {
    return remainderOf(drawRandom(), n);
}

// +1 with probability 1/2, 0 and -1 with 1/4 each: one draw, or two.
int drawSign() {
    if (drawRandom() % 2 == 0)
        return 1;
    return drawRandom() % 2 == 0 ? 0 : -1;
}

// One velocity component: a magnitude draw, then the sign draws.
float drawVelocity(float speed, double direction) {
    const double magnitude = drawRandom() % 100;
    const int sign = drawSign();
    return static_cast<float>(sign * (magnitude * 0.01) * (0.1 * speed * direction));
}

// A position as the 32-bit float it is stored as. x87 keeps a fresh sum in an 80-bit
// register, and a bounds test or truncation of that register can see a value that the
// stored float rounds past (232.9999995 that is stored as 233): so there the draw reads
// the value back from memory. Where floats are computed as floats, they already are.
float storedFloat(const float& value) {
#if FLT_EVAL_METHOD == 0
    return value;
#else
    const volatile float stored = value;
    return stored;
#endif
}

int32_t fadeChannel(int32_t value, int32_t fadeStep) {
    return value >= fadeThreshold ? wrapSubtract(value, fadeStep) : 0;
}

uint32_t colourWord(int32_t blue, int32_t green, int32_t red, int32_t spare) {
    return (static_cast<uint32_t>(blue) << 24) + (static_cast<uint32_t>(green) << 16) +
           (static_cast<uint32_t>(red) << 8) + static_cast<uint32_t>(spare);
}

void pickRandomPreset(Pyrolux& engine) {
    const int32_t usableSlots = engine.presetLibrary.usedSlots();
    if (usableSlots == 0)
        return;
    const int32_t slot = drawRandom() % usableSlots;
    engine.presetIndex = slot;
    engine.applyPresetSlot(slot);
}

void spawnParticle(Pyrolux& engine, int i) {
    if (remainderOf(i, engine.groupSize) == 0) {
        const int32_t blue = wrapAdd(drawModulo(engine.blueRange), engine.blueBase);
        const int32_t green = wrapAdd(drawModulo(engine.greenRange), engine.greenBase);
        const int32_t red = wrapAdd(drawModulo(engine.redRange), engine.redBase);
        engine.groupColour = colourWord(blue, green, red, 255);
    }
    const int angle = drawRandom() % 360;
    const int32_t radius = wrapAdd(drawModulo(wrapAdd(engine.ringWidth, 1)), engine.ringRadius);

    if (engine.radialSpeed <= 5) {
        engine.posX[i] = static_cast<float>(engine.centreX + radius * std::sin(angle * pseudoPi / engine.radialX));
        engine.posY[i] = static_cast<float>(engine.centreY + radius * std::cos(angle * pseudoPi / engine.radialY));
    } else {
        const int32_t spiralRadius = truncToInt32(static_cast<double>(i) / engine.radialSpeed + radius);
        engine.posX[i] = static_cast<float>(engine.centreX + spiralRadius * std::sin(i * pseudoPi / engine.radialX));
        engine.posY[i] = static_cast<float>(engine.centreY + spiralRadius * std::cos(i * pseudoPi / engine.radialY));
    }

    const double direction = angle * pseudoPi * degreeScale;
    engine.velX[i] = drawVelocity(engine.speed, std::sin(direction));
    engine.velY[i] = drawVelocity(engine.speed, std::cos(direction));

    // A coreTime of 0 lets the whole burst leave the core at once.
    engine.delay[i] = engine.coreTime == 0 ? 0 : i / engine.coreTime;
    if (i > engine.particleCount - (blackParticles + 1)) {
        engine.groupColour = 0;
        engine.delay[i] += blackParticleExtraDelay;
    }
    engine.colour[i] = engine.groupColour;
}

void startBurst(Pyrolux& engine) {
    engine.centreX = engine.view->workWidth / 2;
    engine.centreY = engine.view->workHeight / 2;
    if (engine.randomPreset)
        pickRandomPreset(engine);
    engine.burstCountdown = engine.burstInterval;
    for (int i = 0; i < engine.particleCount; ++i)
        spawnParticle(engine, i);
}

void moveFadeDraw(Pyrolux& engine) {
    const float drawLimitX = static_cast<float>(engine.view->workWidth - 2);
    const float drawLimitY = static_cast<float>(engine.view->workHeight - 2);
    for (int i = 0; i < engine.particleCount; ++i) {
        if (engine.delay[i] > 0) {
            --engine.delay[i];
            continue;
        }
        engine.posX[i] += engine.velX[i];
        engine.posY[i] += engine.velY[i];

        const uint32_t word = engine.colour[i];
        const int32_t spare = fadeChannel(word & 0xFFu, engine.fadeStep);
        const int32_t red = fadeChannel((word >> 8) & 0xFFu, engine.fadeStep);
        const int32_t green = fadeChannel((word >> 16) & 0xFFu, engine.fadeStep);
        const int32_t blue = fadeChannel(word >> 24, engine.fadeStep);
        engine.colour[i] = colourWord(blue, green, red, spare);

        const float x = storedFloat(engine.posX[i]);
        const float y = storedFloat(engine.posY[i]);
        if (!(y >= 2.0f && y < drawLimitY && x >= 2.0f && x < drawLimitX))
            continue;
        // Pixel bytes 0, 1, 2 are blue, green, red; byte 3 keeps what it held.
        const uint32_t pixel = (static_cast<uint32_t>(blue) & 0xFFu) | ((static_cast<uint32_t>(green) & 0xFFu) << 8) |
                               ((static_cast<uint32_t>(red) & 0xFFu) << 16);
        engine.view->drawCross(wholePartOf(x), wholePartOf(y), pixel);
    }
}

}  // namespace

Pyrolux::Pyrolux(SpView* view_, int32_t filterAfterStep_) : filterAfterStep(filterAfterStep_), view(view_) {
    for (const char* text : builtinPresetTexts)
        presetLibrary.append(text);
    presetLibrary.presetCount = initialPresetCount;

    // Only advance the generator: every burst recentres.
    centreX = drawModulo(view->workWidth);
    centreY = drawModulo(view->workHeight - 10);

    groupSize = 400;
    particleCount = 2800;
    applyParams(startParams());
    speed = 0.55f;
    groupColour = 0;

    burstCountdown = 0;
    presetIndex = -1;
    randomPreset = 1;
}

void Pyrolux::applyPreset(const char* text) {
    applyParams(parsePresetText(text));
}

void Pyrolux::applyParams(const PresetParams& params) {
    redBase = params.redBase;
    redRange = params.redRange;
    greenBase = params.greenBase;
    greenRange = params.greenRange;
    blueBase = params.blueBase;
    blueRange = params.blueRange;
    ringRadius = params.ringRadius;
    ringWidth = params.ringWidth;
    speed = static_cast<float>(params.speed);
    radialSpeed = params.radialSpeed;
    burstInterval = params.burstInterval;
    coreTime = params.coreTime;
    fadeStep = params.fadeStep;
    radialX = params.radialX;
    radialY = params.radialY;
}

void Pyrolux::step() {
    // A countdown at 0 or below starts a burst; counting down only from above 0 keeps
    // the most negative interval from wrapping into a long wait.
    if (burstCountdown > 0)
        --burstCountdown;
    else
        startBurst(*this);
    moveFadeDraw(*this);
    if (filterAfterStep)
        view->filterFrame();
}

PresetParams Pyrolux::currentParams() const {
    PresetParams params;
    params.redBase = redBase;
    params.redRange = redRange;
    params.greenBase = greenBase;
    params.greenRange = greenRange;
    params.blueBase = blueBase;
    params.blueRange = blueRange;
    params.ringRadius = ringRadius;
    params.ringWidth = ringWidth;
    params.speed = truncToInt32(speed);
    params.radialSpeed = radialSpeed;
    params.burstInterval = burstInterval;
    params.coreTime = coreTime;
    params.fadeStep = fadeStep;
    params.radialX = radialX;
    params.radialY = radialY;
    return params;
}

void Pyrolux::applyPresetSlot(int32_t k) {
    applyParams(presetLibrary.slotParams(k));
}

PresetParams Pyrolux::startParams() {
    PresetParams params;
    params.redBase = params.greenBase = params.blueBase = 0;
    params.redRange = params.greenRange = params.blueRange = 256;
    params.ringRadius = 5;
    params.ringWidth = 11;
    params.speed = 0;  // the engine's 0.55, truncated
    params.radialSpeed = 0;
    params.burstInterval = 200;
    params.coreTime = 59;
    params.fadeStep = 2;
    params.radialX = params.radialY = 180;
    return params;
}
