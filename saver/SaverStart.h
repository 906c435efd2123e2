// Starting the full-screen saver from the settings file. The Windows full-screen window,
// the Linux module and the native render tool all start this way, so what the tool
// renders for a file is what the saver shows:
//
//     std::optional<SaverSettings> settings = readSaverSettings(path);
//     if (!settings) ...                        // stay idle: no file, or one cut short
//     PicturePlacement placement =                // saver/PicturePlacement.h
//         placeSaverPictureForMode(screenWidth, screenHeight, settings->record.modeIndex);
//     SpView view(placement.view.width, placement.view.height, 1);   // with a display buffer
//     Pyrolux engine(&view, 1);                  // filterAfterStep
//     applySaverSettings(*settings, engine, view);
#pragma once
#include "render/Pyrolux.h"
#include "render/SpView.h"
#include "settings/SaverSettings.h"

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
