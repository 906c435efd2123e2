// The command line of pyrolume, in the style of XScreenSaver's modules ("hacks"): each
// option with one dash or two (XScreenSaver 6 passes "--root" and "--window-id ID"), the
// window modes the daemon and its settings dialog use, the options every module takes,
// and the saver's choices.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "cmdline/OptionTable.h"
#include "saver/PictureSizes.h"

struct HackOptions {
    // -root: the daemon's window (or the root window); -window-id: a window someone else
    // made, such as the settings dialog's preview; -window: a window of our own.
    enum class Mode { window, root, windowId };

    Mode mode = Mode::window;
    unsigned long windowId = 0;             // with Mode::windowId
    std::optional<std::string> presetName;  // -preset
    std::optional<bool> randomPreset;       // -random / -no-random
    bool interlaced = false;
    std::optional<PictureSize> pictureSize;      // -size, one of the saver's picture sizes
    bool showFrameRate = false;                  // -fps
    std::optional<std::string> settingsFile;     // -settings
    std::optional<std::string> presetDirectory;  // -preset-dir
    long delayMicroseconds = 10000;              // from one tick to the next
    bool verbose = false;                        // -verbose: the counts at the end, on stderr
    std::optional<uint32_t> seed;                // -seed: the generator's seed after each view is made
    std::optional<int64_t> stepLimit;            // -steps: stop stepping after this many, keep showing
};

using HackParse = OptionParse;

// Reads argv[1..argc-1]. When a choice is given twice, the last one counts (the modes
// included, so a mode appended to a command line replaces the one in it). -install,
// -noinstall, -visual V, -mono and -pair are taken and change nothing. On
// badArguments, error says in one line what is wrong, naming the option as written.
HackParse parseHackOptions(int argc, const char* const* argv, HackOptions& options, std::string& error);

// The usage message: a synopsis line and one line per option, each ending in a line feed.
std::string hackUsage();
