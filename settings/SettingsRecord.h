// The binary record of the settings file, stored exactly as held in memory.
#pragma once
#include <cstddef>
#include <cstdint>

struct SettingsRecord {
    int32_t modeIndex;             // picture size entry 0..5, -1 none selected
    int32_t interlaced;            // flag
    int32_t randomPreset;          // flag
    int32_t presetIndex;           // library slot in force, -1: the current-parameters line is
    int32_t presetCount;           // library slots stored after the current-parameters line
    unsigned char reserved[1020];  // never interpreted; carried from a read to the next write
};

static_assert(sizeof(SettingsRecord) == 1040, "the settings file holds 1040 record bytes");
static_assert(offsetof(SettingsRecord, modeIndex) == 0 && offsetof(SettingsRecord, interlaced) == 4 &&
                  offsetof(SettingsRecord, randomPreset) == 8 && offsetof(SettingsRecord, presetIndex) == 12 &&
                  offsetof(SettingsRecord, presetCount) == 16 && offsetof(SettingsRecord, reserved) == 20,
              "field offsets are part of the settings file format");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the record's integers are stored little-endian, as held in memory");

// The process's one record, all zero at start. Windows that read and write the settings
// file pass this one, so reserved bytes found by a read go back into the next write.
SettingsRecord& processSettingsRecord();
