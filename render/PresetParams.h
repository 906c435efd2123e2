// The fifteen preset parameters, their text form "<name>v1.v2. ... v15.", the name it
// lists under, and the built-in presets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct PresetParams {
    int32_t redBase, redRange;
    int32_t greenBase, greenRange;
    int32_t blueBase, blueRange;
    int32_t ringRadius, ringWidth;
    int32_t speed;
    int32_t radialSpeed;
    int32_t burstInterval;
    int32_t coreTime;
    int32_t fadeStep;
    int32_t radialX, radialY;
};

// Reads a zero-terminated preset text. Never fails: damaged texts give defined values.
// A parameter the text holds no number for reads as 0 (then raised, for the six
// parameters that are kept at 1 or more).
PresetParams parsePresetText(const char* text);
// The same, reading at most maxLength characters: for texts that may lack their zero
// byte, such as a library slot.
PresetParams parsePresetText(const char* text, size_t maxLength);
// The parameter string: each value in decimal followed by ".", nothing else.
std::string formatPresetParams(const PresetParams& params);
// The name a preset list shows for a preset text: from its second character up to the
// first ">", or to its end when there is none; at most 254 characters.
std::string presetListName(std::string_view text);

constexpr int presetSlotCount = 128;  // slots of a preset library
constexpr int presetSlotSize = 255;   // bytes per slot, zero byte included
// Whether a text of this many characters fits a slot with its zero byte.
constexpr bool fitsPresetSlot(size_t length) {
    return length < presetSlotSize;
}
constexpr int builtinPresetCount = 19;
// The texts the engine puts into slots 0..18 of a new library.
extern const char* const builtinPresetTexts[builtinPresetCount];
