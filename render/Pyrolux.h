// The burst engine: 2800 particles per burst that spawn on a ring or spiral, wait in
// the core, fly out, fade and draw five-pixel crosses into a view's working picture.
//
// Before the first preset is applied the colour parameters give any colour (bases 0,
// ranges 256) and radialX, radialY 180 give a circle. A coreTime of 0 lets every
// particle leave the core on the burst's own step. With randomPreset set, an empty
// library (presetCount 0 or below) keeps the current parameters and draws nothing, and
// a presetCount above the library's 128 slots picks among the 128.
#pragma once
#include <cstdint>

#include "render/PresetLibrary.h"
#include "render/PresetParams.h"
#include "render/SpView.h"

class Pyrolux {
public:
    static constexpr int particleCapacity = 5000;

    float posX[particleCapacity];
    float posY[particleCapacity];
    float velX[particleCapacity];
    float velY[particleCapacity];
    uint32_t colour[particleCapacity];  // blue << 24 | green << 16 | red << 8 | spare
    int32_t delay[particleCapacity];
    int32_t filterAfterStep;
    SpView* view;  // not owned
    int32_t centreX;
    int32_t centreY;
    int32_t burstCountdown;
    int32_t burstInterval;
    int32_t groupSize;
    int32_t particleCount;
    int32_t ringRadius;
    int32_t ringWidth;
    uint32_t groupColour;
    int32_t coreTime;
    int32_t fadeStep;
    float speed;
    int32_t redBase, redRange, greenBase, greenRange, blueBase, blueRange;
    int32_t radialSpeed;
    int32_t radialX, radialY;
    int32_t presetIndex;
    int32_t randomPreset;
    // Built-in texts in slots 0..18, presetCount 18: the last one stays out of random picks.
    PresetLibrary presetLibrary;

    Pyrolux(SpView* view, int32_t filterAfterStep);
    Pyrolux(const Pyrolux&) = delete;
    Pyrolux& operator=(const Pyrolux&) = delete;

    // Replaces all fifteen parameters with those of a preset text.
    void applyPreset(const char* text);
    // Replaces all fifteen parameters with those of a record (speed as a float).
    void applyParams(const PresetParams& params);
    // One frame: maybe a new burst, then move, fade and draw every particle, then filter.
    void step();
    // The current parameters as a record (speed truncated toward zero).
    PresetParams currentParams() const;

    // Replaces all fifteen parameters with those of library slot k's text.
    void applyPresetSlot(int32_t k);
    // The parameters of a new engine before any preset (speed 0.55 as a record: 0).
    static PresetParams startParams();
};
