#include "dialogs/PresetSaveMessages.h"
#include "render/PresetParams.h"

std::string refusedNameMessage(PresetNameProblem problem) {
    const std::string retry = "\n\nPlease choose another name.";
    switch (problem) {
    case PresetNameProblem::blankName:
        return "A preset needs a name: without one it would be an empty entry in the preset list." + retry;
    case PresetNameProblem::pathCharacter:
        return "A preset name can't contain \\, / or :, because the preset is saved as a file of "
               "that name in the installation folder." +
               retry;
    case PresetNameProblem::closingBracket:
        return "A preset name can't contain >, because > ends the name inside the preset file." + retry;
    case PresetNameProblem::relativeName:
        return "\".\" and \"..\" are names of folders, not of preset files." + retry;
    case PresetNameProblem::forbiddenCharacter:
        return "A preset name can't contain < \" | ? * or control characters, because file names "
               "can't hold them." +
               retry;
    case PresetNameProblem::deviceName:
        return "CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 are names of devices in "
               "Windows, not of files." +
               retry;
    case PresetNameProblem::pathTooLong:
        return "This name is too long: the preset file's path would be longer than 255 "
               "characters." +
               retry;
    case PresetNameProblem::textTooLong:
        return "This name is too long to fit into the preset library." + retry;
    case PresetNameProblem::none:
        break;
    }
    return {};
}

std::string fullLibraryMessage() {
    return "The preset library is full: it holds " + std::to_string(presetSlotCount) +
           " presets, the most it can hold.\n\nNothing was saved. The dialog reads at most " +
           std::to_string(presetSlotCount) +
           " preset files when it opens; move some .pyl files out of the installation folder "
           "to make room.";
}

std::string unwrittenPresetMessage(const std::string& path) {
    return "The preset file\n" + path + "\ncould not be written, so the preset was not saved.";
}
