// Taking in a preset file that someone passed on (opened from the shell, dropped on the
// configuration dialog): it is copied into the installation directory under its own
// name and joins the library there, as a saved preset does. The path comes from outside
// the program: only its last part, the file's own name, is used in the installation
// directory, and only a file that holds a preset text is copied.
#pragma once
#include <optional>
#include <string>

#include "render/PresetLibrary.h"
#include "settings/PresetCatalog.h"
#include "settings/PresetName.h"
#include "settings/PresetSave.h"

// The questions and messages of taking a file in: those a save shares, and two of its own.
class PresetImportPrompts : public virtual PresetFilePrompts {
public:
    // The file at source can't be read, isn't a .pyl file, or holds no preset text.
    virtual void tellNotPreset(const std::string& source) = 0;
    // fileName, a preset file's own name, can't be a file in the installation directory.
    virtual void tellUnfitFileName(const std::string& fileName, PresetNameProblem problem) = 0;
};

// The preset text of the preset file at path, whatever its name: its line 2 with the line
// feed, as the dialog's scan puts it into a slot. Nothing when the file can't be read, is
// larger than a preset file can be, or its line 2 isn't a preset text (isPresetText).
std::optional<std::string> readPassedOnPresetText(const std::string& path);

// The last part of a path: what follows its last "/" (and on Windows its last "\" or ":").
std::string fileNameOf(const std::string& path);

// Takes the preset file at source into installDir, whose preset files catalog has
// scanned into library:
// - a file that can't be read, isn't named *.pyl or whose line 2 isn't a preset text
//   (isPresetText) is said, and nothing changes;
// - a full library is said, as a save says it;
// - a name that checkPresetName's rules refuse is said;
// - the file itself, or one of the same name and bytes, already there is only found;
// - another file of the name there is replaced only after a yes to the replace question;
// - a copy that can't be written is said, and nothing changes;
// - the copy's preset goes where the catalog puts a saved one (PresetCatalog::store).
// Where the preset is (PresetCatalog::Stored): slot -1 when it isn't in the library.
PresetCatalog::Stored importPresetFile(const char* installDir, const std::string& source, PresetCatalog& catalog,
                                       PresetLibrary& library, PresetImportPrompts& prompts);
