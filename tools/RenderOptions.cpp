#include "tools/RenderOptions.h"

#include <cstring>

#include "cmdline/OptionTable.h"
#include "render/PresetParams.h"

namespace {

constexpr int minPictureSide = 6;  // a smaller picture has no pixel to blur
constexpr int maxPictureSide = 4096;

bool readSize(const std::string& text, RenderOptions& options, std::string& error) {
    const size_t cross = text.find('x');
    unsigned long long width = 0, height = 0;
    if (cross == std::string::npos || !readWholeNumber(text.substr(0, cross), 1ULL << 32, false, width) ||
        !readWholeNumber(text.substr(cross + 1), 1ULL << 32, false, height)) {
        error = "wants WIDTHxHEIGHT, such as 640x480, not '" + text + "'";
        return false;
    }
    if (width < minPictureSide || height < minPictureSide || width > maxPictureSide || height > maxPictureSide) {
        error = text + " is outside 6x6 .. 4096x4096";
        return false;
    }
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    options.sizeGiven = true;
    return true;
}

// The preset choices exclude each other; the usage line shows them as alternatives.
const char* const presetChoices[] = {"preset", "builtin", "random"};

bool isPresetChoice(const char* name) {
    for (const char* choice : presetChoices) {
        if (std::strcmp(name, choice) == 0)
            return true;
    }
    return false;
}

bool choosePreset(RenderOptions& options, bool& presetChosen, RenderOptions::PresetChoice choice, std::string& error) {
    if (presetChosen) {
        error = "is a second preset choice: give only one of --preset, --builtin and --random";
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

using RenderRow = OptionRow<ParseState>;

const RenderRow optionRows[] = {
    {"preset", "TEXT", nullptr,
     [](ParseState& s, const std::string& value, std::string& error) {
         s.options.presetText = value;
         return choosePreset(s.options, s.presetChosen, RenderOptions::PresetChoice::text, error);
     }},
    {"builtin", "K", nullptr,
     [](ParseState& s, const std::string& value, std::string& error) {
         unsigned long long slot = 0;
         if (!readWholeNumber(value, builtinPresetCount - 1, false, slot)) {
             error = "wants a slot 0 .. 18, not '" + value + "'";
             return false;
         }
         s.options.builtinSlot = static_cast<int>(slot);
         return choosePreset(s.options, s.presetChosen, RenderOptions::PresetChoice::builtin, error);
     }},
    {"random", nullptr, nullptr,
     [](ParseState& s, const std::string&, std::string& error) {
         return choosePreset(s.options, s.presetChosen, RenderOptions::PresetChoice::random, error);
     }},
    {"size", "WxH", nullptr,
     [](ParseState& s, const std::string& value, std::string& error) { return readSize(value, s.options, error); }},
    wholeNumberRow<ParseState, uint32_t>("seed", "S", nullptr,
                                         [](ParseState& s, uint32_t seed) {
                                             s.options.seedGiven = true;
                                             s.options.seed = seed;
                                         }),
    wholeNumberRow<ParseState, int32_t>("steps", "N", nullptr,
                                        [](ParseState& s, int32_t steps) { s.options.steps = steps; }),
    {"path", "portable|mmx|best", nullptr,
     [](ParseState& s, const std::string& value, std::string& error) {
         if (value == "portable")
             s.options.path = RenderOptions::FilterPath::portable;
         else if (value == "mmx")
             s.options.path = RenderOptions::FilterPath::mmx;
         else if (value == "best")
             s.options.path = RenderOptions::FilterPath::best;
         else {
             error = "wants portable, mmx or best, not '" + value + "'";
             return false;
         }
         return true;
     }},
    {"interlaced", nullptr, nullptr,
     [](ParseState& s, const std::string&, std::string&) {
         s.options.interlaced = true;
         return true;
     }},
    {"no-display", nullptr, nullptr,
     [](ParseState& s, const std::string&, std::string&) {
         s.options.noDisplay = true;
         return true;
     }},
    {"settings", "FILE", nullptr,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.settingsFile = value;
         return true;
     }},
    {"png", "FILE", nullptr,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.pngFile = value;
         return true;
     }},
    {"dump-work", "FILE", nullptr,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.workDumpFile = value;
         return true;
     }},
    {"dump-display", "FILE", nullptr,
     [](ParseState& s, const std::string& value, std::string&) {
         s.options.displayDumpFile = value;
         return true;
     }},
};

}  // namespace

ParseOutcome parseRenderOptions(int argc, const char* const* argv, RenderOptions& options, std::string& error) {
    ParseState state{options};
    const OptionParse outcome = parseOptions(optionRows, OptionDashes::two, argc, argv, state, error);
    if (outcome != OptionParse::run)
        return outcome;
    if (options.noDisplay && !options.displayDumpFile.empty()) {
        error = "--dump-display needs the display picture, which --no-display leaves out";
        return ParseOutcome::badArguments;
    }
    return ParseOutcome::run;
}

std::string renderUsage() {
    std::string usage = "usage: pyrolume-render";
    const RenderRow* previous = nullptr;
    for (const RenderRow& row : optionRows) {
        if (previous == nullptr)
            usage += " [";
        else if (isPresetChoice(previous->name) && isPresetChoice(row.name))
            usage += " | ";
        else
            usage += "] [";
        usage += spelledOption(row);
        previous = &row;
    }
    return usage + "]";
}
