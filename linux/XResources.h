// The choices X resources make, under the command line's: as every XScreenSaver module
// reads its settings from resources, pyrolume reads its delay, size and preset from the
// display's resource database (RESOURCE_MANAGER, as xrdb loads it) with the lines of
// -xrm over it, by the resource name and class of -name and -class:
// "pyrolume.delay: 20000", "*size: 800x600", "Pyrolume.preset: big-mac".
#pragma once
#include <X11/Xlib.h>

#include "linux/HackOptions.h"

// The options that argv gives on top of those of the resources. commandLine is argv
// read once, for its -xrm, -name and -class. A resource whose value its option doesn't
// take is named in one line on standard error and left out.
HackOptions withResources(Display* display, const HackOptions& commandLine, int argc, const char* const* argv);
