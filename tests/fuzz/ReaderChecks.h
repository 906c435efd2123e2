// The settings readers held against the format's rules (SettingsFileModel), for the fuzz
// targets that give them files: each check reads the file at path through the program's
// own function and aborts, as fuzzCheck does, when the result isn't what bytes, the
// file's content (or its first part, beyond which no reader may look), make of it.
#pragma once
#include <optional>
#include <string>

#include "settings/SaverSettings.h"

// The dialog's read: the record and the current-parameters line where the format puts
// them, or nothing changed when the head is unusable; and the stored preset it finds its
// choice by, the whole slot the record names among those the file counts, or nothing.
void checkDialogSettingsRead(const std::string& path, const std::string& bytes);

// The saver's read: the same head, and only library slots the file really filled. Gives
// what was read.
std::optional<SaverSettings> checkSaverSettingsRead(const std::string& path, const std::string& bytes);
