// The starters of the three run modes. Each claims its mode's mutex first and does
// nothing more when another process holds it. Each runs at most once per process.
#pragma once
#include <windows.h>
#include "ConfigurePlaceholder.h"
#include "Fullscr.h"

// The forms the application owns; the first one made is the main window.
extern ConfigurePlaceholder* ConfigureForm;
extern TfullScreen* fullScreen;

void startConfiguration();
// Makes the full-screen window, which covers the screen and starts its timer at once.
void startSaver();
// Runs the preview inside the host window until that window is gone; returns at once
// when the host handle names no window.
void startPreview(HWND hostWindow);
