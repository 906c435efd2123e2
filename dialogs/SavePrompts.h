// The save flow's questions and messages as the configuration dialog puts them: the
// naming dialog, the overwrite question and message boxes owned by the dialog, which
// also tell of a settings file that couldn't be saved, and of a preset file taken in. A name
// the naming dialog gives holds only characters of the code page, which the preset file
// keeps: one with any other character is refused there, saying which, and asked again.
#pragma once
#include <windows.h>
#include <string>
#include "settings/PresetImport.h"
#include "settings/PresetSave.h"

// A warning of the dialog's saves, in a message box owned by owner.
void showSaveWarning(HWND owner, const std::wstring& text);

class NamingDialogPrompts : public PresetSavePrompts, public PresetImportPrompts {
public:
    // owner: the window the message boxes belong to.
    explicit NamingDialogPrompts(HWND owner) : owner_(owner) {}

    std::optional<PresetNaming> askName() override;
    OverwriteAnswer askOverwrite(const std::string& path) override;
    void tellLibraryFull() override;
    void tellRefusedName(PresetNameProblem problem) override;
    void tellUnwritten(const std::string& path) override;
    void tellNotPreset(const std::string& source) override;
    void tellUnfitFileName(const std::string& fileName, PresetNameProblem problem) override;

private:
    HWND owner_;
};
