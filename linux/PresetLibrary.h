// The preset library of the Linux saver: the preset files of one directory, as the
// Windows configuration dialog builds its library from the installation directory, or
// the built-in presets when the directory holds none. And finding a preset by name.
#pragma once
#include <string>

#include "render/Pyrolux.h"

// Where preset files are looked for when -preset-dir isn't given:
// $XDG_DATA_HOME/pyrolume/presets, or ~/.local/share/pyrolume/presets when
// XDG_DATA_HOME is unset, empty or relative (the XDG rule). Empty when neither
// variable gives a place.
std::string defaultPresetDirectory(const char* xdgDataHome, const char* home);

// Fills the engine's library with the directory's preset files, in the order of their
// file names (so that a seed gives the same bursts wherever the files lie), the first
// 128 that can be read. Without any, the library holds all nineteen built-in presets.
// engine is a fresh one, whose library still holds the built-in texts.
void fillPresetLibrary(const std::string& directory, Pyrolux& engine);

// The text of the preset called name: the first library slot below presetCount whose
// list name it is, else the built-in preset of that name, else null. Blanks around
// either name don't count (one built-in name ends in a blank).
const char* findPresetText(const Pyrolux& engine, const std::string& name);
