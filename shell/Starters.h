// The starters of the three run modes. Each claims its mode's mutex first and does
// nothing more when another process holds it. Each runs at most once per process.
#pragma once
#include <windows.h>
#include "shell/Fullscr.h"
#include "dialogs/Config.h"
#include "dialogs/Namepreset.h"

// The forms the application owns; the first one made is the main window. The
// configuration run's two forms, ConfigureForm and namePresetForm, are declared with
// their classes.
extern TfullScreen* fullScreen;

// Makes the configuration dialog, the main window, and the hidden naming dialog.
void startConfiguration();
// Makes the full-screen window, which covers the screen and starts its timer at once.
void startSaver();
// Runs the preview inside the host window until that window is gone; returns at once
// when the host handle names no window.
void startPreview(HWND hostWindow);
