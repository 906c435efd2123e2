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
#include <string>
#include <string_view>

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
    // Slot after slot, presetSlotSize bytes each; only the library functions below
    // know where a slot lies. Bytes that no text uses are 0.
    char presetLibrary[presetSlotCount * presetSlotSize];
    int32_t presetCount;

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

    // The preset library. A slot number k is 0 <= k < presetSlotCount.
    //
    // presetCount held to the library: 0 .. presetSlotCount.
    int32_t usedPresetSlots() const;
    // Slot k's text: up to its zero byte, and never past the slot's end.
    std::string_view presetSlot(int32_t k) const;
    // The name the preset list shows for slot k (presetListName).
    std::string presetSlotName(int32_t k) const;
    // Replaces all fifteen parameters with those of slot k's text.
    void applyPresetSlot(int32_t k);
    // No slots (presetCount 0) and every byte 0, so that a library saved whole holds no
    // leftovers of the texts it held before.
    void emptyPresetLibrary();
    // Puts text into slot presetCount, zeros after it, and counts the slot. The slot's
    // number, or -1 and nothing changed when the library is full or the text with its
    // zero byte doesn't fit a slot.
    int32_t appendPreset(std::string_view text);
    // Puts text into slot k, which must be in use (below presetCount), zeros after it.
    // false, and nothing changed, for a slot not in use or a text that doesn't fit.
    bool replacePreset(int32_t k, std::string_view text);
    // The slots in use as one block, slot after slot, as the settings file keeps them.
    std::string_view usedPresetBlock() const;
    // Copies the whole slots of such a block into slots 0, 1, ... and makes them the
    // slots in use (at most presetSlotCount; a partial slot at the end is left out).
    void loadPresetBlock(std::string_view block);
};
