#include "saver/FirstOpenChoices.h"
#include "saver/PictureSizes.h"

DialogChoices firstOpenChoices(const PresetLibrary& library) {
    return {defaultModeIndex, 0, 1, library.usedSlots() > 0 ? 0 : -1};
}

DialogChoices freshInstallChoices(const PresetLibrary& library) {
    DialogChoices choices = firstOpenChoices(library);
    choices.modeIndex = fillModeIndex;
    return choices;
}
