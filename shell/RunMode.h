// The switch of the saver's command line, read by character position: character 1 the
// sign "/" or "-", character 2 the mode letter in either case, and for the preview the
// host window's handle as a decimal number from character 4 on.
#pragma once
#include <cstdint>

enum class RunMode { none, configuration, saver, preview };

struct RunSwitch {
    RunMode mode;
    int32_t hostHandle;  // preview only; 0 when the text holds no number there
};

// args is the command line after the program's path. Never reads past its end: a
// preview switch whose text ends before character 4 gives host handle 0.
RunSwitch readRunSwitch(const char* args);
