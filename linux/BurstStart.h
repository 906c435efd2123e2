// Starting the bursts of a window from the command line and, with -settings, from a
// Windows settings file read as the full-screen saver reads it. The same start is made
// again at every resize.
#pragma once
#include <string>

#include "linux/HackOptions.h"
#include "saver/BurstPair.h"
#include "saver/PicturePlacement.h"
#include "settings/SaverSettings.h"

// The picture's size: -size, else the settings file's (as the Windows saver reads its
// modeIndex), else fill.
int32_t pictureMode(const HackOptions& options, const SaverSettings* settings);
// Where the bursts go in a window of windowWidth x windowHeight: placeInWindow of
// pictureMode.
PicturePlacement placeBursts(const HackOptions& options, const SaverSettings* settings, int windowWidth,
                             int windowHeight);
// The size of a window of our own (-window): that of pictureMode, or 640x480 for fill
// (the dialog's choice when there is no settings file).
PictureSize ownWindowSize(const HackOptions& options, const SaverSettings* settings);

// Makes pair as placement asks and starts its engine like this:
// - with settings: exactly as the Windows full-screen saver starts from them;
// - without: as a fresh installation (freshSettings) over the library of the preset
//   directories (fillFromPresetFiles);
// then the command line's own choices on top: -preset (which also turns random
// presets off unless -random is given), -random / -no-random, -interlaced. The
// generator is seeded right after the view is made: with -seed, as pyrolume-render
// does, else from the clock and the process number.
// False, and error set, when -preset names no preset or memory runs out.
bool startBursts(BurstPair& pair, const PicturePlacement& placement, const HackOptions& options,
                 const SaverSettings* settings, std::string& error);
