#include "settings/PresetSave.h"

#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/PresetFile.h"

PresetCatalog::Stored savePreset(const char* installDir, const PresetParams& current, PresetCatalog& catalog,
                                 PresetLibrary& library, PresetSavePrompts& prompts) {
    const PresetCatalog::Stored nothing{-1, false};
    if (library.usedSlots() >= presetSlotCount) {
        prompts.tellLibraryFull();
        return nothing;
    }
    const std::string parameters = formatPresetParams(current);
    for (;;) {
        const std::optional<PresetNaming> naming = prompts.askName();
        if (!naming)
            return nothing;
        const CheckedPresetName checked = checkPresetName(installDir, naming->name, parameters);
        if (checked.problem != PresetNameProblem::none) {
            prompts.tellRefusedName(checked.problem);
            continue;
        }
        if (fileExists(checked.path)) {
            const OverwriteAnswer answer = prompts.askOverwrite(checked.path);
            if (answer == OverwriteAnswer::no)
                continue;
            if (answer == OverwriteAnswer::cancel)
                return nothing;
        }
        if (!writePresetFile(checked.path, naming->name, parameters, naming->author, naming->email)) {
            prompts.tellUnwritten(checked.path);
            return nothing;
        }
        return catalog.store(checked.fileName, savedPresetText(naming->name, parameters), library);
    }
}
