#include "linux/HackOptions.h"

#include <algorithm>
#include <cctype>

#include "cmdline/OptionTable.h"

namespace {

constexpr long maxDelayMicroseconds = 10000000;

std::string sizeList() {
    std::string list;
    for (int32_t mode = 0; mode < pictureSizeCount; ++mode)
        list += std::string(mode ? ", " : "") + pictureSizeEntry(mode).key;
    return list;
}

bool readPictureSize(const std::string& text, HackOptions& options, std::string& error) {
    for (int32_t mode = 0; mode < pictureSizeCount; ++mode) {
        if (text == pictureSizeEntry(mode).key) {
            options.pictureMode = mode;
            return true;
        }
    }
    error = "wants one of " + sizeList() + ", not '" + text + "'";
    return false;
}

// Digits, at most six of them (no screen is wider), from text[at]; advances at.
std::optional<int> readDigits(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 6)
        ++at;
    if (at == start || (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))))
        return std::nullopt;
    return std::stoi(text.substr(start, at - start));
}

// One place coordinate after its sign; false on anything else.
bool readPlace(const std::string& text, size_t& at, int& value, bool& fromEnd) {
    if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
        return false;
    fromEnd = text[at++] == '-';
    const std::optional<int> digits = readDigits(text, at);
    value = digits.value_or(0);
    return digits.has_value();
}

bool readGeometry(const std::string& text, HackOptions& options, std::string& error) {
    WindowGeometry geometry;
    size_t at = text.compare(0, 1, "=") == 0 ? 1 : 0;
    bool good = true;
    if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        const std::optional<int> width = readDigits(text, at);
        const bool by = width && at < text.size() && (text[at] == 'x' || text[at] == 'X');
        const std::optional<int> height = by ? readDigits(text, ++at) : std::nullopt;
        good = height && *width > 0 && *height > 0;
        if (good)
            geometry.size = PictureSize{*width, *height};
    }
    if (good && at < text.size()) {
        good = readPlace(text, at, geometry.x, geometry.fromRight) &&
               readPlace(text, at, geometry.y, geometry.fromBottom) && at == text.size();
        geometry.placed = good;
    }
    if (!good || (!geometry.size && !geometry.placed)) {
        error = "wants a size and place such as 800x600+100+50, 800x600 or -0+0, not '" + text + "'";
        return false;
    }
    options.geometry = geometry;
    return true;
}

using HackRow = OptionRow<HackOptions>;

const HackRow optionRows[] = {
    flagRow("root", "draw on the screen saver's window, or else the root window", &HackOptions::mode,
            HackOptions::Mode::root),
    {"window-id", "ID", "draw into the window ID (decimal, or hexadecimal after 0x)",
     [](HackOptions& o, const std::string& value, std::string& error) {
         unsigned long long id = 0;
         if (!readWholeNumber(value, 0xFFFFFFFFull, true, id) || id == 0) {
             error = "wants a window number such as 0x1200007, not '" + value + "'";
             return false;
         }
         o.mode = HackOptions::Mode::windowId;
         o.windowId = static_cast<unsigned long>(id);
         return true;
     }},
    flagRow("window", "open a window of its own (the default)", &HackOptions::mode, HackOptions::Mode::window),
    textRow("preset", "NAME",
            "the preset in force: its name, its key (such as big-mac), its file's name, a preset text or the path "
            "of a .pyl file",
            &HackOptions::presetName),
    flagRow("random", "every burst picks a preset of the library at random", &HackOptions::randomPreset, true),
    flagRow("no-random", "every burst keeps the preset in force", &HackOptions::randomPreset, false),
    flagRow("interlaced", "refresh every other picture line only", &HackOptions::interlaced, true),
    {"size", "WxH|fill", nullptr,  // help made from the size table
     [](HackOptions& o, const std::string& value, std::string& error) { return readPictureSize(value, o, error); }},
    flagRow("fps", "show the frame rate on the picture", &HackOptions::showFrameRate, true),
    flagRow("no-fps", "don't show it (the default)", &HackOptions::showFrameRate, false),
    textRow("settings", "FILE", "start from a Windows settings file (PyroLum.cfg), as the Windows saver does",
            &HackOptions::settingsFile),
    textRow("preset-dir", "DIR", "read the preset files (*.pyl) of DIR alone, not those of the usual places",
            &HackOptions::presetDirectory),
    {"delay", "USEC", "microseconds from one tick of seven steps to the next (default 10000)",
     [](HackOptions& o, const std::string& value, std::string& error) {
         unsigned long long delay = 0;
         if (!readWholeNumber(value, maxDelayMicroseconds, false, delay)) {
             error = "wants microseconds 0 .. " + std::to_string(maxDelayMicroseconds) + ", not '" + value + "'";
             return false;
         }
         o.delayMicroseconds = static_cast<long>(delay);
         return true;
     }},
    flagRow("verbose", "say on standard error, at the end, how many steps and pictures were made",
            &HackOptions::verbose, true),
    wholeNumberRow<HackOptions, uint32_t>("seed", "S", "for checks: seed the generator with S instead of the clock",
                                          [](HackOptions& o, uint32_t seed) { o.seed = seed; }),
    wholeNumberRow<HackOptions, int32_t>("steps", "N",
                                         "for checks: stop the bursts after N steps and keep showing the picture "
                                         "(with -verbose, say once it is shown)",
                                         [](HackOptions& o, int32_t steps) { o.stepLimit = steps; }),
    // The X toolkit's options, which every module takes.
    textRow("display", "NAME", "the X display to draw on (else DISPLAY)", &HackOptions::displayName),
    {"geometry", "WxH+X+Y", "the size and place of a window of its own (size, place or both)",
     [](HackOptions& o, const std::string& value, std::string& error) { return readGeometry(value, o, error); }},
    flagRow("sync", "make every X request wait for the server's answer (to find faults)", &HackOptions::synchronous,
            true),
    {"xrm", "RESOURCE", "an X resource line, such as 'pyrolume.delay: 20000' (delay, size and preset)",
     [](HackOptions& o, const std::string& value, std::string&) {
         o.resources.push_back(value);
         return true;
     }},
    textRow("name", "NAME", "the name of the window's class and of its resources (default pyrolume)",
            &HackOptions::resourceName),
    textRow("class", "CLASS", "the class of the window and of its resources (default Pyrolume)",
            &HackOptions::resourceClass),
    // Options that every XScreenSaver module takes and that mean nothing for these bursts,
    // which always draw in their own colours with the window's own visual: taken, and
    // ignored.
    {"install", nullptr, nullptr, nullptr},
    {"noinstall", nullptr, nullptr, nullptr},
    {"visual", "V", nullptr, nullptr},
    {"mono", nullptr, nullptr, nullptr},
    {"pair", nullptr, nullptr, nullptr},
    {"fg", "COLOUR", nullptr, nullptr},
    {"bg", "COLOUR", nullptr, nullptr},
};

}  // namespace

const char* const hackResourceNames[3] = {"delay", "size", "preset"};

bool applyHackResource(const std::string& name, const std::string& value, HackOptions& options, std::string& error) {
    for (const HackRow& row : optionRows) {
        if (row.apply != nullptr && name == row.name)
            return row.apply(options, value, error);
    }
    error = "is no resource of pyrolume";
    return false;
}

HackParse parseHackOptions(int argc, const char* const* argv, HackOptions& options, std::string& error) {
    return parseOptions(optionRows, OptionDashes::oneOrTwo, argc, argv, options, error);
}

std::string hackUsage() {
    std::string usage = "usage: pyrolume [options], each with one dash or two\n";
    std::string ignored;
    for (const HackRow& row : optionRows) {
        if (row.apply == nullptr) {
            ignored += (ignored.empty() ? "" : ", ") + spelledOption(row);
            continue;
        }
        std::string left = "  " + spelledOption(row);
        left.resize(std::max<size_t>(left.size() + 1, 20), ' ');
        usage += left +
                 (row.help ? row.help : "the picture: " + sizeList() + " (fill, the default, covers the screen)") +
                 "\n";
    }
    return usage + "  " + ignored +
           ":\n                    taken as every XScreenSaver module takes them, and ignored\n";
}
