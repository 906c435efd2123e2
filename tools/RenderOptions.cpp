#include "tools/RenderOptions.h"

#include <cstdlib>

#include "render/PresetParams.h"

namespace {

constexpr int minPictureSide = 6;      // a smaller picture has no pixel to blur
constexpr int maxPictureSide = 4096;

// Digits only, within [low, high].
bool readNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 12)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    value = std::strtoll(text.c_str(), nullptr, 10);
    return value >= low && value <= high;
}

bool readSize(const std::string& text, RenderOptions& options, std::string& error)
{
    const size_t cross = text.find('x');
    long long width = 0, height = 0;
    if (cross == std::string::npos ||
        !readNumber(text.substr(0, cross), 0, 1LL << 32, width) ||
        !readNumber(text.substr(cross + 1), 0, 1LL << 32, height)) {
        error = "--size wants WIDTHxHEIGHT, such as 640x480, not '" + text + "'";
        return false;
    }
    if (width < minPictureSide || height < minPictureSide || width > maxPictureSide ||
        height > maxPictureSide) {
        error = "--size " + text + " is outside 6x6 .. 4096x4096";
        return false;
    }
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    options.sizeGiven = true;
    return true;
}

bool choosePreset(RenderOptions& options, bool& presetChosen, RenderOptions::PresetChoice choice,
                  std::string& error)
{
    if (presetChosen) {
        error = "give only one of --preset, --builtin and --random";
        return false;
    }
    presetChosen = true;
    options.presetGiven = true;
    options.presetChoice = choice;
    return true;
}

struct ParseState {
    RenderOptions& options;
    bool presetChosen = false;
};

// One row per option. valueName is null for a flag; an option that is an alternative
// to the one before it shares its bracket in the usage line.
struct OptionRow {
    const char* name;
    const char* valueName;
    bool alternativeToPrevious;
    bool (*apply)(ParseState& state, const std::string& value, std::string& error);
};

const OptionRow optionRows[] = {
    {"--preset", "TEXT", false,
     [](ParseState& s, const std::string& value, std::string& error) {
         s.options.presetText = value;
         return choosePreset(s.options, s.presetChosen, RenderOptions::PresetChoice::text, error);
     }},
    {"--builtin", "K", true,
     [](ParseState& s, const std::string& value, std::string& error) {
         long long slot = 0;
         if (!readNumber(value, 0, builtinPresetCount - 1, slot)) {
             error = "--builtin wants a slot 0 .. 18, not '" + value + "'";
             return false;
         }
         s.options.builtinSlot = static_cast<int>(slot);
         return choosePreset(s.options, s.presetChosen, RenderOptions::PresetChoice::builtin,
                             error);
     }},
    {"--random", nullptr, true,
     [](ParseState& s, const std::string&, std::string& error) {
         return choosePreset(s.options, s.presetChosen, RenderOptions::PresetChoice::random,
                             error);
     }},
    {"--size", "WxH", false,
     [](ParseState& s, const std::string& value, std::string& error) {
         return readSize(value, s.options, error);
     }},
    {"--seed", "S", false,
     [](ParseState& s, const std::string& value, std::string& error) {
         long long seed = 0;
         if (!readNumber(value, 0, 0xFFFFFFFFLL, seed)) {
             error = "--seed wants a whole number 0 .. 4294967295, not '" + value + "'";
             return false;
         }
         s.options.seedGiven = true;
         s.options.seed = static_cast<uint32_t>(seed);
         return true;
     }},
    {"--steps", "N", false,
     [](ParseState& s, const std::string& value, std::string& error) {
         long long steps = 0;
         if (!readNumber(value, 0, 0x7FFFFFFFLL, steps)) {
             error = "--steps wants a whole number 0 .. 2147483647, not '" + value + "'";
             return false;
         }
         s.options.steps = static_cast<int>(steps);
         return true;
     }},
    {"--path", "portable|mmx|best", false,
     [](ParseState& s, const std::string& value, std::string& error) {
         if (value == "portable")
             s.options.path = RenderOptions::FilterPath::portable;
         else if (value == "mmx")
             s.options.path = RenderOptions::FilterPath::mmx;
         else if (value == "best")
             s.options.path = RenderOptions::FilterPath::best;
         else {
             error = "--path wants portable, mmx or best, not '" + value + "'";
             return false;
         }
         return true;
     }},
    {"--interlaced", nullptr, false,
     [](ParseState& s, const std::string&, std::string&) {
         s.options.interlaced = true;
         return true;
     }},
    {"--no-display", nullptr, false,
     [](ParseState& s, const std::string&, std::string&) {
         s.options.noDisplay = true;
         return true;
     }},
    {"--settings", "FILE", false,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.settingsFile = value;
         return true;
     }},
    {"--png", "FILE", false,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.pngFile = value;
         return true;
     }},
    {"--dump-work", "FILE", false,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.workDumpFile = value;
         return true;
     }},
    {"--dump-display", "FILE", false,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.displayDumpFile = value;
         return true;
     }},
};

const OptionRow* findOption(const std::string& name)
{
    for (const OptionRow& row : optionRows) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

}  // namespace

ParseOutcome parseRenderOptions(int argc, const char* const* argv, RenderOptions& options,
                                std::string& error)
{
    ParseState state{options};
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument == "--help" || argument == "-h")
            return ParseOutcome::help;
        const OptionRow* row = findOption(argument);
        if (!row) {
            error = argument.compare(0, 1, "-") == 0 ? "unknown option '" + argument + "'"
                                                     : "unexpected argument '" + argument + "'";
            return ParseOutcome::badArguments;
        }
        std::string value;
        if (row->valueName) {
            if (k + 1 >= argc) {
                error = argument + " needs a value (" + row->valueName + ")";
                return ParseOutcome::badArguments;
            }
            value = argv[++k];
        }
        if (!row->apply(state, value, error))
            return ParseOutcome::badArguments;
    }
    if (options.noDisplay && !options.displayDumpFile.empty()) {
        error = "--dump-display needs the display picture, which --no-display leaves out";
        return ParseOutcome::badArguments;
    }
    return ParseOutcome::run;
}

std::string renderUsage()
{
    std::string usage = "usage: pyrolume-render";
    bool bracketOpen = false;
    for (const OptionRow& row : optionRows) {
        if (row.alternativeToPrevious) {
            usage += " | ";
        } else {
            usage += bracketOpen ? "] [" : " [";
            bracketOpen = true;
        }
        usage += row.name;
        if (row.valueName) {
            usage += ' ';
            usage += row.valueName;
        }
    }
    if (bracketOpen)
        usage += ']';
    return usage;
}
