// The command line of pyrolume-render: what to render, how, and where to write it.
#pragma once
#include <cstdint>
#include <string>

#include "cmdline/OptionTable.h"

struct RenderOptions {
    enum class PresetChoice { builtin, text, random };
    // best: as the saver runs, the processor's own family on the fastest path it offers;
    // portable and mmx: that family's routines in their one-pixel form.
    enum class FilterPath { best, portable, mmx };

    PresetChoice presetChoice = PresetChoice::builtin;
    std::string presetText;  // with PresetChoice::text
    int builtinSlot = 2;     // with PresetChoice::builtin, 0..18
    int width = 640;         // the window picture, in screen pixels
    int height = 480;
    bool sizeGiven = false;    // --size overrides the settings file's picture size
    bool presetGiven = false;  // a preset option overrides the settings file's preset
    std::string settingsFile;  // empty: no settings file; else start as the saver does
    bool seedGiven = false;    // without a seed the view's clock seeding stands
    uint32_t seed = 0;
    int steps = 200;
    FilterPath path = FilterPath::best;
    bool interlaced = false;
    bool noDisplay = false;
    std::string pngFile;  // empty: not written
    std::string workDumpFile;
    std::string displayDumpFile;
};

using ParseOutcome = OptionParse;

// Reads argv[1..argc-1] into options. On badArguments, error says in one line what is
// wrong (without the program's name).
ParseOutcome parseRenderOptions(int argc, const char* const* argv, RenderOptions& options, std::string& error);

// The one-line synopsis, "usage: pyrolume-render ...", without a line end.
std::string renderUsage();
