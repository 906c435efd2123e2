#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/RenderOptions.h"

namespace {

ParseOutcome parse(std::vector<const char*> arguments, RenderOptions& options, std::string& error) {
    arguments.insert(arguments.begin(), "pyrolume-render");
    return parseRenderOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(RenderOptions, Defaults) {
    RenderOptions options;
    std::string error;
    ASSERT_EQ(ParseOutcome::run, parse({}, options, error));
    EXPECT_EQ(RenderOptions::PresetChoice::builtin, options.presetChoice);
    EXPECT_EQ(2, options.builtinSlot);
    EXPECT_EQ(640, options.width);
    EXPECT_EQ(480, options.height);
    EXPECT_FALSE(options.seedGiven);
    EXPECT_EQ(200, options.steps);
    EXPECT_EQ(RenderOptions::FilterPath::best, options.path);
    EXPECT_FALSE(options.interlaced);
    EXPECT_FALSE(options.noDisplay);
}

TEST(RenderOptions, EveryOptionIsRead) {
    RenderOptions options;
    std::string error;
    ASSERT_EQ(ParseOutcome::run,
              parse({"--preset", "<p>1.2.3.", "--size", "6x4096", "--seed", "4294967295", "--steps", "0", "--path",
                     "portable", "--interlaced", "--png", "a.png", "--dump-work", "w.bin", "--dump-display", "d.bin"},
                    options, error))
        << error;
    EXPECT_EQ(RenderOptions::PresetChoice::text, options.presetChoice);
    EXPECT_EQ("<p>1.2.3.", options.presetText);
    EXPECT_EQ(6, options.width);
    EXPECT_EQ(4096, options.height);
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(4294967295u, options.seed);
    EXPECT_EQ(0, options.steps);
    EXPECT_EQ(RenderOptions::FilterPath::portable, options.path);
    EXPECT_TRUE(options.interlaced);
    EXPECT_EQ("a.png", options.pngFile);
    EXPECT_EQ("w.bin", options.workDumpFile);
    EXPECT_EQ("d.bin", options.displayDumpFile);

    RenderOptions other;
    ASSERT_EQ(ParseOutcome::run, parse({"--builtin", "18", "--path", "mmx", "--no-display"}, other, error));
    EXPECT_EQ(18, other.builtinSlot);
    EXPECT_EQ(RenderOptions::FilterPath::mmx, other.path);
    EXPECT_TRUE(other.noDisplay);

    RenderOptions best;
    ASSERT_EQ(ParseOutcome::run, parse({"--path", "mmx", "--path", "best"}, best, error));
    EXPECT_EQ(RenderOptions::FilterPath::best, best.path);

    RenderOptions random;
    ASSERT_EQ(ParseOutcome::run, parse({"--random"}, random, error));
    EXPECT_EQ(RenderOptions::PresetChoice::random, random.presetChoice);
}

struct BadCase {
    std::vector<const char*> arguments;
    const char* errorMentions;
};

const BadCase badCases[] = {
    {{"-preset", "<p>1.2.3."}, "'-preset'"},  // its options take two dashes
    {{"--size", "5x6"}, "--size"},
    {{"--size", "6x4097"}, "--size"},
    {{"--size", "640*480"}, "--size"},
    {{"--size", "x480"}, "--size"},
    {{"--size", "-640x480"}, "--size"},
    {{"--builtin", "19"}, "--builtin"},
    {{"--builtin", "-1"}, "--builtin"},
    {{"--builtin", "two"}, "--builtin"},
    {{"--path", "sse"}, "--path"},
    {{"--random", "--builtin", "3"}, "only one"},
    {{"--no-display", "--dump-display", "d.bin"}, "--dump-display"},
};

TEST(RenderOptions, BadArgumentsSayWhatIsWrong) {
    for (const BadCase& c : badCases) {
        RenderOptions options;
        std::string error;
        EXPECT_EQ(ParseOutcome::badArguments, parse(c.arguments, options, error)) << c.arguments[0];
        EXPECT_NE(std::string::npos, error.find(c.errorMentions)) << error;
        EXPECT_EQ(std::string::npos, error.find('\n')) << error;
    }
}

TEST(RenderOptions, UsageLine) {
    EXPECT_EQ(
        "usage: pyrolume-render [--preset TEXT | --builtin K | --random] [--size WxH] "
        "[--seed S] [--steps N] [--path portable|mmx|best] [--interlaced] [--no-display] "
        "[--settings FILE] [--png FILE] [--dump-work FILE] [--dump-display FILE]",
        renderUsage());
}

}  // namespace
