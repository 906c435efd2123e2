// The configuration dialog's choices when it opens without a settings file.
#pragma once
#include "render/PresetLibrary.h"
#include "settings/DialogChoices.h"

// 640x480, not interlaced, random presets on, the first preset selected (none in an
// empty library). So a settings file written with them is the one that a first opening
// and closing of the dialog leaves.
DialogChoices firstOpenChoices(const PresetLibrary& library);

// What a fresh installation brings: the first-open choices, except that the picture
// fills the screen, so that the saver shows bursts over the whole screen before anyone
// has opened the dialog.
DialogChoices freshInstallChoices(const PresetLibrary& library);
