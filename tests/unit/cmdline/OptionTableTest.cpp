#include "cmdline/OptionTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(OptionName, EachDashStyleTakesItsOwnSpellings) {
    const struct {
        const char* argument;
        const char* withTwo;       // the name under OptionDashes::two
        const char* withOneOrTwo;  // under OptionDashes::oneOrTwo
    } cases[] = {
        {"--root", "root", "root"},
        {"-root", "", "root"},
        // a one-letter name takes one dash only where long names take two
        {"-h", "h", "h"},
        {"--h", "", "h"},
        {"---root", "-root", "-root"},
        {"--", "", ""},
        {"-", "", ""},
        {"root", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(optionName(c.argument, OptionDashes::two), c.withTwo) << c.argument;
        EXPECT_EQ(optionName(c.argument, OptionDashes::oneOrTwo), c.withOneOrTwo) << c.argument;
    }
}

TEST(OptionName, AnythingElseIsNamedAsWritten) {
    EXPECT_EQ(notAnOption("-bogus"), "unknown option '-bogus'");
    EXPECT_EQ(notAnOption("picture.png"), "unexpected argument 'picture.png'");
}

TEST(ReadWholeNumber, TakesDigitsOnlyUpToItsBound) {
    const struct {
        const char* text;
        unsigned long long max;
        bool hexAllowed;
        bool read;
        unsigned long long value;
    } cases[] = {
        {"0", 10, false, true, 0},
        {"10", 10, false, true, 10},
        {"11", 10, false, false, 0},
        {"007", 10, false, true, 7},
        {"18446744073709551615", UINT64_MAX, false, true, UINT64_MAX},
        {"18446744073709551616", UINT64_MAX, false, false, 0},
        {"99999999999999999999999", UINT64_MAX, false, false, 0},
        {"0x1f", 100, true, true, 31},
        {"0X1F", 100, true, true, 31},
        {"0x1f", 100, false, false, 0},
        {"0x", 100, true, false, 0},
        {"12ab", 100, true, false, 0},
        {"", 10, false, false, 0},
        {"-1", 10, false, false, 0},
        {"+1", 10, false, false, 0},
        {" 1", 10, false, false, 0},
        {"1 ", 10, false, false, 0},
        {"1e4", 100000, false, false, 0},
    };
    for (const auto& c : cases) {
        unsigned long long value = 0;
        EXPECT_EQ(readWholeNumber(c.text, c.max, c.hexAllowed, value), c.read) << "'" << c.text << "'";
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

struct Choices {
    uint32_t seed = 0;
    int32_t steps = 0;
    bool flag = false;
    std::optional<std::string> name;
};

const OptionRow<Choices> rows[] = {
    wholeNumberRow<Choices, uint32_t>("seed", "S", "the seed", [](Choices& c, uint32_t seed) { c.seed = seed; }),
    wholeNumberRow<Choices, int32_t>("steps", "N", "the steps", [](Choices& c, int32_t steps) { c.steps = steps; }),
    flagRow("flag", "a flag", &Choices::flag, true),
    flagRow("no-flag", "not the flag", &Choices::flag, false),
    textRow("name", "NAME", "a name", &Choices::name),
    {"ignored", "V", nullptr, nullptr},
};

OptionParse parse(std::vector<const char*> arguments, Choices& choices, std::string& error) {
    arguments.insert(arguments.begin(), "program");
    return parseOptions(rows, OptionDashes::oneOrTwo, static_cast<int>(arguments.size()), arguments.data(), choices,
                        error);
}

TEST(ParseOptions, ReadsEveryRowAndTheLastChoiceCounts) {
    Choices choices;
    std::string error;
    ASSERT_EQ(parse({"-seed", "4294967295", "--steps", "5", "-ignored", "x", "-flag", "--steps", "2147483647", "-name",
                     "-a name-"},
                    choices, error),
              OptionParse::run)
        << error;
    EXPECT_EQ(choices.seed, 4294967295u);
    EXPECT_EQ(choices.steps, 2147483647);
    EXPECT_TRUE(choices.flag);
    EXPECT_EQ(choices.name, "-a name-");
    ASSERT_EQ(parse({"-no-flag", "-name", ""}, choices, error), OptionParse::run) << error;
    EXPECT_FALSE(choices.flag);
    EXPECT_EQ(choices.name, "");
}

TEST(ParseOptions, HelpWinsOverWhatFollowsIt) {
    for (const char* help : {"-help", "--help", "-h", "--h"}) {
        Choices choices;
        std::string error;
        EXPECT_EQ(parse({"-flag", help, "-bogus"}, choices, error), OptionParse::help) << help;
    }
}

TEST(ParseOptions, BadArgumentsGetOneLineNamingTheArgumentAsWritten) {
    const struct {
        std::vector<const char*> arguments;
        const char* error;
    } cases[] = {
        {{"-bogus"}, "unknown option '-bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--steps"}, "--steps needs a value (N)"},
        {{"-flag", "-seed"}, "-seed needs a value (S)"},
        // The bounds are the types' own, and the error text says them.
        {{"--seed", "4294967296"}, "--seed wants a whole number 0 .. 4294967295, not '4294967296'"},
        {{"-steps", "2147483648"}, "-steps wants a whole number 0 .. 2147483647, not '2147483648'"},
        {{"-steps", "-3"}, "-steps wants a whole number 0 .. 2147483647, not '-3'"},
    };
    for (const auto& c : cases) {
        Choices choices;
        std::string error;
        EXPECT_EQ(parse(c.arguments, choices, error), OptionParse::badArguments) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(SpelledOption, ShowsTheValueNameOfOptionsThatTakeOne) {
    EXPECT_EQ(spelledOption(rows[0]), "--seed S");
    EXPECT_EQ(spelledOption(rows[2]), "--flag");
}

}  // namespace
