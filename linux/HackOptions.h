// The command line of pyrolume, in the style of XScreenSaver's modules ("hacks"): each
// option with one dash or two (XScreenSaver 6 passes "--root" and "--window-id ID"), the
// window modes the daemon and its settings dialog use, the options every module takes,
// and the saver's choices.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cmdline/OptionTable.h"
#include "saver/PictureSizes.h"

// -geometry [=][WxH][{+-}X{+-}Y], as X programs take it: a size, a place, or both. A
// place counted from the right or bottom edge is written with "-".
struct WindowGeometry {
    std::optional<PictureSize> size;
    bool placed = false;
    int x = 0, y = 0;
    bool fromRight = false, fromBottom = false;
};

struct HackOptions {
    // -root: the daemon's window (or the root window); -window-id: a window someone else
    // made, such as the settings dialog's preview; -window: a window of our own.
    enum class Mode { window, root, windowId };

    Mode mode = Mode::window;
    unsigned long windowId = 0;             // with Mode::windowId
    std::optional<std::string> presetName;  // -preset
    std::optional<bool> randomPreset;       // -random / -no-random
    bool interlaced = false;
    std::optional<int32_t> pictureMode;          // -size: the modeIndex of a saver picture size, fill's included
    bool showFrameRate = false;                  // -fps
    std::optional<std::string> settingsFile;     // -settings
    std::optional<std::string> presetDirectory;  // -preset-dir
    long delayMicroseconds = 10000;              // from one tick to the next
    bool verbose = false;                        // -verbose: the counts at the end, on stderr
    std::optional<uint32_t> seed;                // -seed: the generator's seed after each view is made
    std::optional<int64_t> stepLimit;            // -steps: stop stepping after this many, keep showing

    // The X toolkit's options, as every module takes them.
    std::optional<std::string> displayName;  // -display, else DISPLAY
    std::optional<WindowGeometry> geometry;  // -geometry: the size and place of a window of our own
    bool synchronous = false;                // -sync: every request waits for the server's answer
    std::vector<std::string> resources;      // -xrm, each one line of resources, in order
    std::string resourceName = "pyrolume";   // -name: of the window's class hint and resources
    std::string resourceClass = "Pyrolume";  // -class
};

using HackParse = OptionParse;

// Reads argv[1..argc-1] on top of options. When a choice is given twice, the last one
// counts (the modes included, so a mode appended to a command line replaces the one in
// it). -install, -noinstall, -visual V, -mono, -pair, -fg COLOUR and -bg COLOUR are
// taken and change nothing. On badArguments, error says in one line what is wrong,
// naming the option as written.
HackParse parseHackOptions(int argc, const char* const* argv, HackOptions& options, std::string& error);

// The choices that X resources may make too ("pyrolume.delay: 20000", or -xrm), named as
// their options are: delay, size and preset.
extern const char* const hackResourceNames[3];
// Applies a resource's value as its option would; false, and error set, when the value
// is none the option takes.
bool applyHackResource(const std::string& name, const std::string& value, HackOptions& options, std::string& error);

// The usage message: a synopsis line and one line per option, each ending in a line feed.
std::string hackUsage();
