// Finding the preset a command line names, in the library of the Linux saver (the
// preset files of the preset directories, fillFromPresetFiles of saver/SaverStart.h), the
// built-in presets and the preset files.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "render/Pyrolux.h"

// The text of the preset that wanted names, the first found of:
// 0. wanted itself, blanks and line ends around it aside, when it is a preset text
//    (isPresetText), such as one passed on in a letter;
// 1. the library slot below presetCount, then the built-in preset, whose name is wanted
//    (blanks around either name don't count: one built-in name ends in a blank);
// 2. the same whose name has the key (presetKey) of wanted, such as big-mac;
// 3. the preset file of directories (in their order) called wanted or wanted.pyl, or
//    whose name without .pyl has the key of wanted;
// 4. the preset file at the path wanted, whatever its name, when its line 2 is a preset
//    text (readPassedOnPresetText).
std::optional<std::string> findPresetText(const Pyrolux& engine, const std::vector<std::string>& directories,
                                          const std::string& wanted);
