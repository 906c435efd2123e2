// Starting the full-screen saver from the settings file. The Windows full-screen window
// and the native render tool both start this way, so what the tool renders for a file
// is what the saver shows:
//
//     std::optional<SaverSettings> settings = readSaverSettings(path);
//     if (!settings) ...                        // stay idle: no file, or one cut short
//     PicturePlacement placement =                // saver/PicturePlacement.h
//         placeSaverPictureForMode(screenWidth, screenHeight, settings->record.modeIndex);
//     SpView view(placement.view.width, placement.view.height, 1);   // with a display buffer
//     Pyrolux engine(&view, 1);                  // filterAfterStep
//     applySaverSettings(*settings, engine, view);
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/Pyrolux.h"
#include "render/SpView.h"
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

// Puts the settings into a fresh engine and its view: randomPreset and interlaced from
// the record, the slots read into the library with presetCount = slotsRead(), and the
// preset in force applied. That preset is library slot presetIndex when the file filled
// that slot, and the current-parameters line otherwise (presetIndex -1, or a slot the
// file didn't fill or the library doesn't have), so no unread or foreign bytes are ever
// applied, by this call or by a later random pick.
void applySaverSettings(const SaverSettings& settings, Pyrolux& engine, SpView& view);
