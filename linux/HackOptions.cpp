#include "linux/HackOptions.h"

#include <algorithm>

#include "cmdline/OptionTable.h"

namespace {

constexpr long maxDelayMicroseconds = 10000000;

std::string sizeList() {
    std::string list;
    for (int32_t mode = 0; mode < fixedPictureSizeCount; ++mode)
        list += std::string(mode ? ", " : "") + pictureSizeEntry(mode).key;
    return list;
}

bool readPictureSize(const std::string& text, HackOptions& options, std::string& error) {
    for (int32_t mode = 0; mode < fixedPictureSizeCount; ++mode) {
        if (text == pictureSizeEntry(mode).key) {
            options.pictureSize = pictureSizeEntry(mode).size;
            return true;
        }
    }
    error = "wants one of " + sizeList() + ", not '" + text + "'";
    return false;
}

using HackRow = OptionRow<HackOptions>;

const HackRow optionRows[] = {
    {"root", nullptr, "draw on the screen saver's window, or else the root window",
     [](HackOptions& o, const std::string&, std::string&) {
         o.mode = HackOptions::Mode::root;
         return true;
     }},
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
    {"window", nullptr, "open a window of its own (the default)",
     [](HackOptions& o, const std::string&, std::string&) {
         o.mode = HackOptions::Mode::window;
         return true;
     }},
    {"preset", "NAME", "the preset in force: its name, its key (such as big-mac) or its file's name",
     [](HackOptions& o, const std::string& value, std::string&) {
         o.presetName = value;
         return true;
     }},
    {"random", nullptr, "every burst picks a preset of the library at random",
     [](HackOptions& o, const std::string&, std::string&) {
         o.randomPreset = true;
         return true;
     }},
    {"no-random", nullptr, "every burst keeps the preset in force",
     [](HackOptions& o, const std::string&, std::string&) {
         o.randomPreset = false;
         return true;
     }},
    {"interlaced", nullptr, "refresh every other picture line only",
     [](HackOptions& o, const std::string&, std::string&) {
         o.interlaced = true;
         return true;
     }},
    {"size", "WxH", nullptr,  // help made from the size table
     [](HackOptions& o, const std::string& value, std::string& error) { return readPictureSize(value, o, error); }},
    {"fps", nullptr, "show the frame rate on the picture",
     [](HackOptions& o, const std::string&, std::string&) {
         o.showFrameRate = true;
         return true;
     }},
    {"no-fps", nullptr, "don't show it (the default)",
     [](HackOptions& o, const std::string&, std::string&) {
         o.showFrameRate = false;
         return true;
     }},
    {"settings", "FILE", "start from a Windows settings file (PyroLum.cfg), as the Windows saver does",
     [](HackOptions& o, const std::string& value, std::string&) {
         o.settingsFile = value;
         return true;
     }},
    {"preset-dir", "DIR", "read the preset files (*.pyl) of DIR alone, not those of the usual places",
     [](HackOptions& o, const std::string& value, std::string&) {
         o.presetDirectory = value;
         return true;
     }},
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
    {"verbose", nullptr, "say on standard error, at the end, how many steps and pictures were made",
     [](HackOptions& o, const std::string&, std::string&) {
         o.verbose = true;
         return true;
     }},
    {"seed", "S", "for checks: seed the generator with S instead of the clock",
     [](HackOptions& o, const std::string& value, std::string& error) {
         unsigned long long seed = 0;
         if (!readWholeNumber(value, 0xFFFFFFFFull, false, seed)) {
             error = "wants a whole number 0 .. 4294967295, not '" + value + "'";
             return false;
         }
         o.seed = static_cast<uint32_t>(seed);
         return true;
     }},
    {"steps", "N", "for checks: stop the bursts after N steps and keep showing the picture",
     [](HackOptions& o, const std::string& value, std::string& error) {
         unsigned long long steps = 0;
         if (!readWholeNumber(value, 0x7FFFFFFFull, false, steps)) {
             error = "wants a whole number 0 .. 2147483647, not '" + value + "'";
             return false;
         }
         o.stepLimit = static_cast<int64_t>(steps);
         return true;
     }},
    // Options that every XScreenSaver module takes and that mean nothing for these bursts,
    // which always draw in colour with the window's own visual: taken, and ignored.
    {"install", nullptr, nullptr, nullptr},
    {"noinstall", nullptr, nullptr, nullptr},
    {"visual", "V", nullptr, nullptr},
    {"mono", nullptr, nullptr, nullptr},
    {"pair", nullptr, nullptr, nullptr},
};

}  // namespace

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
        usage += left + (row.help ? row.help : "the picture size: " + sizeList()) + "\n";
    }
    return usage + "  " + ignored +
           ":\n                    taken as every XScreenSaver module takes them, and ignored\n";
}
