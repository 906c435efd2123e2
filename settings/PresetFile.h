// Preset files: one named preset per file, "<name>.pyl" in the installation directory.
// Of its eight lines only line 2, the preset text, is ever read back; the others are
// for people who open the file.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "render/Pyrolux.h"

// "<" + name + ">" + parameterString + two line feeds: lines 2 and 3 of a saved file,
// and the library slot text of a preset saved while the dialog runs.
std::string savedPresetText(const std::string& name, const std::string& parameterString);

// Writes the eight lines of a preset file to path. An existing file is replaced only by
// a complete new one: on failure (false) it is untouched.
bool writePresetFile(const std::string& path, const std::string& name, const std::string& parameterString,
                     const std::string& author, const std::string& email);

// Makes the library ready for the preset scan: no slots (the built-in presets that the
// engine's constructor put there are dropped), and every byte zero, so that the bytes
// after each slot's text, which the settings file carries, are zeros, not leftovers.
void emptyPresetLibrary(Pyrolux& engine);

// File names of installDir's preset files ("*.pyl"), plain files only, in the order
// the file system gives them.
std::vector<std::string> listPresetFiles(const char* installDir);

// Line 2 of installDir's preset file fileName, the preset text with its line feed, at
// most 254 characters (the rest of a longer line is dropped, as a library slot holds
// it). Nothing when the file doesn't open or its path doesn't fit.
std::optional<std::string> readPresetText(const char* installDir, const std::string& fileName);

// The file part of the dialog's readPresetFile: reads line 2 of installDir's file
// fileName into library slot presetCount (at most 254 characters, the rest of a longer
// line is dropped), applies it, sets burstCountdown to -1, gives the entry's list name
// and counts the slot. false, and nothing changed, when the file doesn't open, its path
// doesn't fit, or the library is full: a scan of more than 128 files keeps the first
// 128 it could read.
bool readPresetFile(const char* installDir, const std::string& fileName, Pyrolux& engine, std::string& listName);

// The name the preset list shows for a slot text: from its second character up to the
// first ">", or to its end when there is none; at most 254 characters.
std::string presetListName(const char* slotText);

// The library part of saving a preset: its savedPresetText goes into slot presetCount
// and becomes the engine's preset (randomPreset 0, presetIndex the new slot,
// burstCountdown -1, presetCount one more). false, and nothing changed, when the
// library is full or the text doesn't fit a slot.
bool appendSavedPreset(Pyrolux& engine, const std::string& name, const std::string& parameterString);

// The library part of saving a preset over the file that library slot `slot` holds:
// the slot takes the new savedPresetText, zeros after it, and becomes the engine's preset
// as above, with presetCount as it was. false, and nothing changed, for a slot that
// isn't in use or a text that doesn't fit.
bool replaceSavedPreset(Pyrolux& engine, int32_t slot, const std::string& name, const std::string& parameterString);
