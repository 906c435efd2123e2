#include "dialogs/SaveMessages.h"
#include <cstdint>
#include <cwchar>
#include "render/PresetParams.h"

namespace {

// Why a name can't be a preset's, for a name that the preset name rules refuse.
std::string nameProblemReason(PresetNameProblem problem) {
    switch (problem) {
    case PresetNameProblem::blankName:
        return "A preset needs a name: without one it would be an empty entry in the preset list.";
    case PresetNameProblem::pathCharacter:
        return "A preset name can't contain \\, / or :, because the preset is saved as a file of "
               "that name in the installation folder.";
    case PresetNameProblem::closingBracket:
        return "A preset name can't contain >, because > ends the name inside the preset file.";
    case PresetNameProblem::relativeName:
        return "\".\" and \"..\" are names of folders, not of preset files.";
    case PresetNameProblem::forbiddenCharacter:
        return "A preset name can't contain < \" | ? * or control characters, because file names "
               "can't hold them.";
    case PresetNameProblem::deviceName:
        return "CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 are names of devices in "
               "Windows, not of files.";
    case PresetNameProblem::pathTooLong:
        return "This name is too long: the preset file's path would be longer than 255 "
               "characters.";
    case PresetNameProblem::textTooLong:
        return "This name is too long to fit into the preset library.";
    case PresetNameProblem::none:
        break;
    }
    return {};
}

// How a preset text looks, for the messages about texts and files that hold none.
const char presetTextExample[] =
    "A preset text is a name between < and > followed by fifteen whole numbers, each "
    "ended by a full stop, such as\n<$>196.53.128.83.176.73.0.0.7.28.128.50.3.1.1.";

}  // namespace

std::string refusedNameMessage(PresetNameProblem problem) {
    if (problem == PresetNameProblem::none)
        return {};
    return nameProblemReason(problem) + "\n\nPlease choose another name.";
}

std::string notPresetTextMessage() {
    return std::string("The clipboard holds no preset text, so nothing was changed.\n\n") + presetTextExample;
}

std::string notPresetFileMessage(const std::string& path) {
    return "The file\n" + path +
           "\nis not a Pyrolume preset, so it was not taken in.\n\nA preset file's name ends in .pyl, and its "
           "second line is a preset text. " +
           presetTextExample;
}

std::string unfitFileNameMessage(const std::string& fileName, PresetNameProblem problem) {
    return "The preset file \"" + fileName +
           "\" can't be copied into the installation folder under its own name, so it was not taken in.\n\n" +
           nameProblemReason(problem) + "\n\nPlease rename the file and open it again.";
}

namespace {

// "U+2605": the character's number, for a font that has no picture of it.
std::wstring codePointName(const std::wstring& character) {
    uint32_t point = character.empty() ? 0 : character[0];
    if (character.size() == 2)
        point = 0x10000 + ((point - 0xD800) << 10) + (uint32_t(character[1]) - 0xDC00);
    wchar_t name[16];
    std::swprintf(name, 16, L"U+%04X", static_cast<unsigned>(point));
    return name;
}

}  // namespace

std::wstring unfitCharacterMessage(const std::wstring& field, const std::wstring& character) {
    return field + L" holds \u201C" + character + L"\u201D (" + codePointName(character) +
           L"), a character that a preset file can't hold: preset files keep their texts in the character set of "
           L"Windows' language settings, and this character isn't part of it.\n\nPlease use other characters.";
}

std::string fullLibraryMessage() {
    return "The preset library is full: it holds " + std::to_string(presetSlotCount) +
           " presets, the most it can hold.\n\nNothing was saved. The dialog reads at most " +
           std::to_string(presetSlotCount) +
           " preset files when it opens; move some .pyl files out of the installation folder "
           "to make room.";
}

namespace {

std::string unwrittenMessage(const std::string& what, const std::string& path, const std::string& whatWasLost) {
    return "The " + what + " file\n" + path + "\ncould not be written, so the " + whatWasLost + " not saved.";
}

}  // namespace

std::string unwrittenPresetMessage(const std::string& path) {
    return unwrittenMessage("preset", path, "preset was");
}

std::string unwrittenSettingsMessage(const std::string& path) {
    return unwrittenMessage("settings", path, "settings were");
}
