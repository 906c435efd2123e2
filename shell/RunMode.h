// The switch of the saver's command line, read by character position: character 1 the
// sign "/" or "-", character 2 the mode letter in either case, and for the preview and
// the configuration a window's handle as a decimal number from character 4 on. An empty
// text is the configuration, as the shell starts a screen saver to configure it. The
// letter "o" opens the configuration with the preset file whose path follows, as the
// shell's Open of a .pyl file starts the program: /o "C:\Users\Ann\Vagary.pyl".
#pragma once
#include <cstdint>
#include <string>

enum class RunMode { none, configuration, saver, preview };

struct RunSwitch {
    RunMode mode;
    // The preview's host window, or the window the configuration dialog belongs to; 0
    // when the text holds no number there.
    int32_t hostHandle;
    // The path of the preset file to take in, given with "o"; empty otherwise.
    std::string presetFile;
};

// args is the command line after the program's path. Never reads past its end: a
// switch whose text ends before character 4 gives host handle 0.
RunSwitch readRunSwitch(const char* args);
