// What the dialog tells the user when it can't save a preset as asked, or its settings.
#pragma once
#include <string>
#include "settings/PresetName.h"

// Why a name can't be used, for a name that checkPresetName refused.
std::string refusedNameMessage(PresetNameProblem problem);

// field (such as "The preset's name") holds character, which the preset file can't hold.
std::wstring unfitCharacterMessage(const std::wstring& field, const std::wstring& character);

// The library has no free slot; nothing is asked and nothing written.
std::string fullLibraryMessage();

// The preset file at path couldn't be written; nothing was added.
std::string unwrittenPresetMessage(const std::string& path);

// The settings file at path couldn't be written when the dialog closed; the old one, if
// any, is as it was.
std::string unwrittenSettingsMessage(const std::string& path);
