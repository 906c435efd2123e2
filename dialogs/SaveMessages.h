// What the dialog tells the user when it can't save a preset as asked, or its settings,
// or can't take in a preset text or file that the user gave it.
#pragma once
#include <string>
#include "settings/PresetName.h"

// Why a name can't be used, for a name that checkPresetName refused.
std::string refusedNameMessage(PresetNameProblem problem);

// The clipboard's text, pasted into the dialog, isn't a preset text; nothing changed.
std::string notPresetTextMessage();

// The file at path, opened with the dialog or dropped on it, isn't a preset file.
std::string notPresetFileMessage(const std::string& path);

// The preset file fileName can't be copied into the installation directory under its
// own name, for a reason of the preset name rules.
std::string unfitFileNameMessage(const std::string& fileName, PresetNameProblem problem);

// field (such as "The preset's name") holds character, which the preset file can't hold.
std::wstring unfitCharacterMessage(const std::wstring& field, const std::wstring& character);

// The library has no free slot; nothing is asked and nothing written.
std::string fullLibraryMessage();

// The preset file at path couldn't be written; nothing was added.
std::string unwrittenPresetMessage(const std::string& path);

// The settings file at path couldn't be written when the dialog closed; the old one, if
// any, is as it was.
std::string unwrittenSettingsMessage(const std::string& path);
