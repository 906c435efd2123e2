// The window the bursts are drawn into, found or made by the window mode.
#pragma once
#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "linux/HackOptions.h"
#include "linux/PixelFormat.h"

struct XTarget {
    Window window;
    Visual* visual;
    int depth;
    std::optional<PixelFormat> format;  // always set on a target that was opened
    int width, height;
    bool ownWindow;     // made by us (-window); the others belong to someone else
    Atom deleteWindow;  // the window manager's close request, for our own window
};

// -root: the window XScreenSaver names in XSCREENSAVER_WINDOW, else the screen's root
// window; -window-id: that window; -window: a new top-level window of ownSize (or
// -geometry's size, and its place), shown, with the visual windowVisual chooses, and with
// what window managers and session managers read: its name, -name and -class as its
// class, argv as the command that made it (WM_COMMAND) and the process (_NET_WM_PID);
// its key presses are selected too. The target's size changes, exposures and
// destruction are selected. Nothing, and error set, when the window doesn't exist or
// isn't true colour in pixels of 2 to 4 bytes.
std::optional<XTarget> openTarget(Display* display, const HackOptions& options, PictureSize ownSize, int argc,
                                  char** argv, std::string& error);
