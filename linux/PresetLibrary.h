// The preset library of the Linux saver: the preset files of the preset directories, as
// the Windows configuration dialog builds its library from the installation directory,
// or the built-in presets when there are none. And finding the preset a command line
// names.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "render/Pyrolux.h"

// Fills the engine's library with the preset files of directories as the catalog reads
// them (PresetCatalog::scan): directory after directory, each one's files in the order
// of their names, as the Windows dialog reads them (so that a seed gives the same bursts
// wherever the files lie), the first 128 that can be read. A file name that
// an earlier directory has hides the same name in the later ones: a user's own
// "Vagary.pyl" takes the place of the shipped one. Without any file, the library holds
// all nineteen built-in presets.
void fillPresetLibrary(const std::vector<std::string>& directories, Pyrolux& engine);

// The text of the preset that wanted names, the first found of:
// 1. the library slot below presetCount, then the built-in preset, whose name is wanted
//    (blanks around either name don't count: one built-in name ends in a blank);
// 2. the same whose name has the key (presetKey) of wanted, such as big-mac;
// 3. the preset file of directories (in their order) called wanted or wanted.pyl, or
//    whose name without .pyl has the key of wanted.
std::optional<std::string> findPresetText(const Pyrolux& engine, const std::vector<std::string>& directories,
                                          const std::string& wanted);
