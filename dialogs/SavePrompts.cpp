#include "dialogs/SavePrompts.h"
#include "dialogs/Namepreset.h"
#include "dialogs/SaveMessages.h"
#include "settings/PlatformFiles.h"
#include "ui/Application.h"
#include "ui/CodePage.h"

namespace {

const char overwriteQuestion[] = "This file already exists.Replace existing file?";
const char overwriteCaption[] = "Something strange";

// Why a text of the naming dialog can't go into a preset file, for the first that holds
// a character the code page lacks; empty when all can.
std::wstring unfitNamingText() {
    const std::pair<const ui::Edit*, const wchar_t*> fields[] = {{namePresetForm->prName.get(), L"The preset's name"},
                                                                 {namePresetForm->prAuthor.get(), L"The author's name"},
                                                                 {namePresetForm->authEmail.get(), L"The e-mail text"}};
    for (const auto& [field, label] : fields) {
        const std::wstring unfit = field->codePageText().unfit;
        if (!unfit.empty())
            return unfitCharacterMessage(label, unfit);
    }
    return {};
}

}  // namespace

std::optional<PresetNaming> NamingDialogPrompts::askName() {
    for (;;) {
        namePresetForm->showModal();
        if (namePresetForm->accepted == 0)
            return std::nullopt;
        const std::wstring unfit = unfitNamingText();
        if (unfit.empty())
            return PresetNaming{namePresetForm->prName->text(), namePresetForm->prAuthor->text(),
                                namePresetForm->authEmail->text()};
        // Back to the naming dialog, with the texts as the user left them.
        showSaveWarning(owner_, unfit);
    }
}

OverwriteAnswer NamingDialogPrompts::askOverwrite(const std::string& path) {
    // Which file: a name typed or offered may be that of another preset than meant.
    const std::wstring question = ui::fromCodePage(std::string(overwriteQuestion) + "\n\n" + textOfPath(path));
    switch (MessageBoxW(owner_, question.c_str(), ui::fromCodePage(overwriteCaption).c_str(), MB_YESNOCANCEL)) {
    case IDYES:
        return OverwriteAnswer::yes;
    case IDNO:
        return OverwriteAnswer::no;
    default:
        return OverwriteAnswer::cancel;
    }
}

void NamingDialogPrompts::tellLibraryFull() {
    showSaveWarning(owner_, ui::fromCodePage(fullLibraryMessage()));
}

void NamingDialogPrompts::tellRefusedName(PresetNameProblem problem) {
    showSaveWarning(owner_, ui::fromCodePage(refusedNameMessage(problem)));
}

void NamingDialogPrompts::tellUnwritten(const std::string& path) {
    showSaveWarning(owner_, ui::fromCodePage(unwrittenPresetMessage(textOfPath(path))));
}

void NamingDialogPrompts::tellNotPreset(const std::string& source) {
    showSaveWarning(owner_, ui::fromCodePage(notPresetFileMessage(textOfPath(source))));
}

void NamingDialogPrompts::tellUnfitFileName(const std::string& fileName, PresetNameProblem problem) {
    showSaveWarning(owner_, ui::fromCodePage(unfitFileNameMessage(textOfPath(fileName), problem)));
}

void showSaveWarning(HWND owner, const std::wstring& text) {
    MessageBoxW(owner, text.c_str(), ui::fromCodePage(ui::application.title()).c_str(), MB_OK | MB_ICONWARNING);
}
