// The window the bursts are drawn into, found or made by the window mode.
#pragma once
#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "linux/HackOptions.h"

struct XTarget {
    Window window;
    Visual* visual;
    int depth;
    int width, height;
    bool ownWindow;     // made by us (-window); the others belong to someone else
    Atom deleteWindow;  // the window manager's close request, for our own window
};

// -root: the window XScreenSaver names in XSCREENSAVER_WINDOW, else the screen's root
// window; -window-id: that window; -window: a new top-level window of ownSize, shown.
// The target's size changes, exposures and destruction are selected. Nothing, and
// error set, when the window doesn't exist or its pixels aren't 24-bit true colour
// (the only pixel form the pictures are copied in).
std::optional<XTarget> openTarget(Display* display, const HackOptions& options, PictureSize ownSize,
                                  std::string& error);
