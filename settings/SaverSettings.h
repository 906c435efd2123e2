// The settings file as the full-screen saver reads it: the record, the current-parameters
// line and the library block, and which preset of them is in force. The saver's start
// (saver/SaverStart.h) puts them into its engine and view.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/PresetLibrary.h"
#include "render/PresetParams.h"
#include "settings/SettingsRecord.h"

struct SaverSettings {
    SettingsRecord record;       // as stored: presetCount and presetIndex are not to be trusted
    std::string parametersLine;  // the current-parameters line as read ("<currr>...")
    // The library slots the file really held, from slot 0: presetSlotSize bytes each, at
    // most 127 of them, never more than the stored count, never a partly read slot. Each
    // slot's last byte is zero, so even a damaged slot is a bounded text.
    std::vector<char> library;

    int32_t slotsRead() const;
};

// Reads the settings file at path as the saver does: header, version, record,
// current-parameters line, then the library block. Nothing when the file can't be
// opened or ends inside the record.
std::optional<SaverSettings> readSaverSettings(const std::string& path);

// The slots read, as a library: presetCount = slotsRead().
PresetLibrary savedLibrary(const SaverSettings& settings);

// The preset in force: library slot presetIndex when the file filled that slot, and the
// current-parameters line otherwise (presetIndex -1, or a slot the file didn't fill or
// the library doesn't have), so no unread or foreign bytes are ever applied.
PresetParams presetInForce(const SaverSettings& settings);
