// Preset files: one named preset per file, "<name>.pyl" in the installation directory.
// Of its eight lines only line 2, the preset text, is ever read back; the others are
// for people who open the file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/PresetLibrary.h"

// "<" + name + ">" + parameterString + two line feeds: lines 2 and 3 of a saved file,
// and the library slot text of a preset saved while the dialog runs.
std::string savedPresetText(const std::string& name, const std::string& parameterString);

// Writes the eight lines of a preset file to path. An existing file is replaced only by
// a complete new one: on failure (false) it is untouched.
bool writePresetFile(const std::string& path, const std::string& name, const std::string& parameterString,
                     const std::string& author, const std::string& email);

// File names of installDir's preset files ("*.pyl"), plain files only, in the order
// the file system gives them. Names that Windows takes for devices (isDeviceName) are
// left out everywhere, as the save flow refuses them.
std::vector<std::string> listPresetFiles(const char* installDir);

// Line 2 of installDir's preset file fileName, the preset text with its line feed, at
// most 254 characters (the rest of a longer line is dropped, as a library slot holds
// it). Nothing when the file doesn't open, its path doesn't fit, or its first line runs
// on so far (readLine's lineRunsOn) that no second line can be found.
std::optional<std::string> readPresetText(const char* installDir, const std::string& fileName);

// The file part of the dialog's readPresetFile: appends the readPresetText of
// installDir's file fileName to the library. The slot it took, or -1 and
// nothing changed when the file doesn't open, its path doesn't fit, or the library is
// full: a scan of more than 128 files keeps the first 128 it could read.
int32_t appendPresetFile(const char* installDir, const std::string& fileName, PresetLibrary& library);
