// Making the view and the engine of a window from the command line and, with
// -settings, from a Windows settings file read as the full-screen saver reads it. The
// same start is made again at every resize.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "linux/HackOptions.h"
#include "render/Pyrolux.h"
#include "render/SpView.h"
#include "settings/SaverSettings.h"

// The full-screen picture size: -size, else the settings file's, else 640x480 (the
// dialog's choice when there is no settings file).
PictureSize saverPictureSize(const HackOptions& options, const SaverSettings* settings);

struct Bursts {
    std::unique_ptr<SpView> view;
    std::unique_ptr<Pyrolux> engine;   // bound to view
};

// A view of width x height (with a display buffer when hasDisplay), then the engine,
// started like this:
// - with settings: exactly as the Windows full-screen saver starts from them;
// - without: the library of the preset directory, random presets on, the first
//   library preset in force;
// then the command line's own choices on top: -preset (which also turns random
// presets off unless -random is given), -random / -no-random, -interlaced. With -seed
// the generator is seeded right after the view is made, as pyrolume-render does.
// Nothing, and error set, when -preset names no preset.
std::optional<Bursts> makeBursts(int width, int height, bool hasDisplay, const HackOptions& options,
                                 const SaverSettings* settings, std::string& error);
