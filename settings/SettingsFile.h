// The settings file: written by the configuration dialog when it closes, read back by
// the dialog when it opens and by the full-screen saver when it starts.
//
// Layout: the line "^Z Pyrolume config file.", the line "Version1", the 1040-byte
// record, the line "<currr>" + the current parameter string, then presetCount library
// slots of 255 bytes. Lines end with a single line feed; there is nothing after the
// last slot.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "render/PresetLibrary.h"
#include "render/PresetParams.h"
#include "settings/DialogChoices.h"
#include "settings/SettingsRecord.h"

// installDir + separator + "PyroLum.cfg"; nothing when that doesn't fit a path buffer.
std::optional<std::string> settingsFilePath(const char* installDir);

// The file part of the dialog's saveSettings. Sets the record's five fields (the four
// choices, and presetCount from the library), leaves reserved as it is, and writes the
// whole file with the current parameters and the library's slots in use as they stand.
// The old file is replaced only by a complete new one: on failure (false) it is
// untouched.
bool writeSettingsFile(const std::string& path, SettingsRecord& record, const DialogChoices& choices,
                       const PresetParams& current, const PresetLibrary& library);

// How far readSettingsHead got.
enum class SettingsHead {
    // The file ends, or one of its first two lines runs on, before the record is
    // complete: nothing of it counts, and the record is unchanged, so no byte that
    // wasn't read, or was read out of place, is ever taken for a setting.
    unusable,
    // Record and current-parameters line read; the library block follows.
    complete,
    // Record read, but the current-parameters line runs on (readLine's lineRunsOn): the
    // line holds its first bytes, and no library block can be found after it.
    lineRunsOn,
};

// What every reader reads first, from an open file: the header and version lines (any
// text; only their line feeds matter), the record, and the current-parameters line. A
// file that ends inside or before the current-parameters line gives what was there,
// possibly nothing, which reads as a preset text like any other.
SettingsHead readSettingsHead(FILE* file, SettingsRecord& record, std::string& parametersLine);

// The file part of the dialog's loadSettings: readSettingsHead on the file at path, and
// nothing of the library block, which the dialog rebuilds from the preset files. false
// when the file can't be opened or its head is unusable: the dialog's defaults stay,
// record unchanged.
bool readDialogSettings(const std::string& path, SettingsRecord& record, std::string& parametersLine);

// The text of the library slot that the record of the file at path names as the preset
// in force (presetIndex), up to its zero byte and at most presetSlotSize - 1 bytes, when
// the file holds that whole slot among the ones it counts; nothing otherwise. The dialog
// finds the preset by it after the preset files have changed.
std::optional<std::string> readStoredPreset(const std::string& path);
