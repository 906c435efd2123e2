// What the configuration dialog's controls choose and the settings file's record keeps
// of them.
#pragma once
#include <cstdint>

struct DialogChoices {
    int32_t modeIndex;     // picture size entry, -1 none selected
    int32_t interlaced;    // flag
    int32_t randomPreset;  // flag
    int32_t presetIndex;   // preset list entry, which is the library slot; -1 none selected
};
