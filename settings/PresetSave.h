// The save flow of the configuration dialog's save button: ask for a name, refuse names
// that can't be a preset file, ask before replacing a file, write the file, and put the
// preset into the library where the catalog says. The dialog answers the questions with
// its windows; tests answer them from a script.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "render/PresetLibrary.h"
#include "render/PresetParams.h"
#include "settings/PresetCatalog.h"
#include "settings/PresetName.h"

// The texts of the naming dialog.
struct PresetNaming {
    std::string name;
    std::string author;
    std::string email;
};

enum class OverwriteAnswer { yes, no, cancel };

// The questions and messages of every flow that puts a preset file into the
// installation directory.
class PresetFilePrompts {
public:
    virtual ~PresetFilePrompts() = default;
    // The file at path exists: replace it (yes), name it again (no), or stop (cancel).
    virtual OverwriteAnswer askOverwrite(const std::string& path) = 0;
    virtual void tellLibraryFull() = 0;
    virtual void tellUnwritten(const std::string& path) = 0;
};

// The questions and messages of the save flow, in the order the flow needs them.
class PresetSavePrompts : public virtual PresetFilePrompts {
public:
    // The naming dialog, showing the texts as the user left them; nothing for cancel.
    virtual std::optional<PresetNaming> askName() = 0;
    virtual void tellRefusedName(PresetNameProblem problem) = 0;
};

// Runs the flow for the current parameters (speed truncated) into installDir, whose
// preset files catalog has scanned into library:
// - a full library is said at once, and nothing is asked;
// - a name that checkPresetName refuses is said, and the name asked again;
// - an existing file is replaced only after a yes; no asks the name again;
// - a file that can't be written is said, and nothing changes;
// - a written file takes its own slot when the catalog has one for it, and otherwise a
//   new one where the next scan will read it (PresetCatalog::store).
// Where the saved preset went (PresetCatalog::Stored): slot -1 when nothing was saved.
PresetCatalog::Stored savePreset(const char* installDir, const PresetParams& current, PresetCatalog& catalog,
                                 PresetLibrary& library, PresetSavePrompts& prompts);
