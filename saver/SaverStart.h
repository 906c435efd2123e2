// Starting the full-screen saver from the settings file. The Windows full-screen window,
// the Linux module and the native render tool all start this way, so what the tool
// renders for a file is what the saver shows:
//
//     SaverSettings settings = saverSettingsOrFresh(path, {presetDirectory});
//     PicturePlacement placement =                // saver/PicturePlacement.h
//         placeSaverPictureForMode(screenWidth, screenHeight, settings.record.modeIndex);
//     SpView view(placement.view.width, placement.view.height, 1);   // with a display buffer
//     Pyrolux engine(&view, 1);                  // filterAfterStep
//     applySaverSettings(settings, engine, view);
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "render/PresetLibrary.h"
#include "render/Pyrolux.h"
#include "render/SpView.h"
#include "settings/SaverSettings.h"

// The library of a saver that has no settings file: the preset files of directories as
// the catalog reads them (PresetCatalog::scan: directory after directory, a file name
// of an earlier one hiding the same name in the later ones, the first 128), as the
// configuration dialog builds its library, or all nineteen built-in presets when there
// is no file.
void fillFromPresetFiles(const std::vector<std::string>& directories, PresetLibrary& library);

// The settings a fresh installation brings (freshInstallChoices: the picture filling the
// screen, random presets on) over library, all its slots, its first preset in force.
SaverSettings freshSettings(const PresetLibrary& library);

// The settings file at path as the saver reads it (readSaverSettings); but when there is
// none to use (no path, no file, one that can't be read, or one that ends or runs on
// before its record is whole, which the dialog too takes for no file) the fresh settings
// over the preset files of presetDirectories. So a saver always shows bursts: never
// black because its settings are gone.
SaverSettings saverSettingsOrFresh(const std::optional<std::string>& path,
                                   const std::vector<std::string>& presetDirectories);

// Puts the settings into a fresh engine and its view: randomPreset and interlaced from
// the record, the slots read as the library (savedLibrary), and the preset in force
// applied (presetInForce), so no unread or foreign bytes are ever applied, by this call
// or by a later random pick.
void applySaverSettings(const SaverSettings& settings, Pyrolux& engine, SpView& view);

// For the saver's monitor-th of monitors, each with a pair of its own started from the
// same settings: its first burst comes monitor / monitors of a burst interval after the
// first monitor's, so that even with one preset no two monitors show the same burst at
// the same moment; of no more than staggerSteps, so that no monitor waits long for its
// first burst under a preset of rare bursts.
void staggerFirstBurst(Pyrolux& engine, int monitor, int monitors);
constexpr int32_t staggerSteps = 700;  // a second of steps
