// The starters of the three run modes. Each claims its mode's mutex first and does
// nothing more when another process holds it. Each runs at most once per process.
#pragma once
#include <windows.h>
#include <string>
#include "shell/Fullscr.h"
#include "dialogs/Config.h"
#include "dialogs/Namepreset.h"

// The forms the application owns; the first one made is the main window. The
// configuration run's two forms, ConfigureForm and namePresetForm, are declared with
// their classes.
extern TfullScreen* fullScreen;

// Makes the configuration dialog, the main window, and the hidden naming dialog. Given
// a window (the display settings'), the dialog belongs to it and keeps it from input
// while it is open; otherwise the dialog has the program's entry in the task bar. Given
// a preset file, the dialog takes it in once it runs. When another process has the
// dialog open, gives it the preset file, if any, and brings it to the front instead.
void startConfiguration(HWND ownerWindow, const std::string& presetFile);
// Makes the full-screen window, which covers the screen and starts its timer at once.
void startSaver();
// Runs the preview inside the host window until that window is gone; returns at once
// when the host handle names no window.
void startPreview(HWND hostWindow);
