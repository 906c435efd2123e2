// The dots per inch the windows are laid out for. Forms and controls are designed in
// pixels at 96 DPI; a form takes the DPI of the monitor it is on, and everything on it
// is made, and made again when that DPI changes, at its design size scaled by DPI / 96.
// At 96 DPI every number stays as designed.
#pragma once
#include <windows.h>

namespace ui {

constexpr int designDpi = 96;

// A design length at dpi, rounded to the nearest pixel.
int scaledToDpi(int designLength, int dpi);
// A pixel length at dpi as a design length, rounded down: a pixel counts for the design
// pixel it lies in.
int designFromDpi(int length, int dpi);

// The DPI of the system (its primary monitor) and of a window's monitor, as the system
// tells a per-monitor-aware program; on systems older than these queries, the screen's.
int systemDpi();
int windowDpi(HWND window);

// The outer size of a window with a client area of this size, its styles and dpi.
RECT outerRectForDpi(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi);

// The message a form sends to each of its windows when its DPI changes, with the new
// DPI as wParam: every window of the form layer takes its place, size, font and
// pictures at that DPI.
UINT scaleMessage();

// The DPI of the form a child window is on: the DPI its top-level form is laid out for,
// or, outside a form, the window's own.
int dpiOfFormAround(HWND window);

}  // namespace ui
