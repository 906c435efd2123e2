// Where the Linux saver looks for preset files (*.pyl), by the XDG base directory rules:
// the user's own directory first, then the shipped presets of each system data
// directory and of the installation prefix.
#pragma once
#include <string>
#include <vector>

// The environment's part of the search: the values of XDG_DATA_HOME, HOME and
// XDG_DATA_DIRS (null when unset), and the data directory of the installation prefix
// (such as /usr/share; null when unknown).
struct DataPlaces {
    const char* xdgDataHome;
    const char* home;
    const char* xdgDataDirs;
    const char* installDataDir;
};

// The preset directories, first first, each once:
// 1. $XDG_DATA_HOME/pyrolume/presets, or ~/.local/share/pyrolume/presets when
//    XDG_DATA_HOME is unset, empty or relative (none without a HOME either);
// 2. share/pyrolume/presets under each absolute directory of XDG_DATA_DIRS, in its
//    order, or of /usr/local/share:/usr/share when it is unset or empty;
// 3. the same under installDataDir.
std::vector<std::string> presetSearchPath(const DataPlaces& places);

// The search path of this process: its environment, and the data directory of the
// prefix the program is installed under (share beside libexec/xscreensaver).
std::vector<std::string> presetSearchPath();
