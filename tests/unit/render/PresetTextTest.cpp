/*
 * Checks the conversion between a preset text, a bracketed name followed by numbers that each end
 * in a stop, and the fifteen values of PresetParams. A table covers how odd or missing numbers are
 * read and which values are raised to a minimum; further tests cover long names, a read limit,
 * writing the values back and extracting the name for a list. Formatting yields numbers without a
 * name, so a text has to get a name in front before it can be parsed again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/PresetParams.h"

namespace {

// Lists the fields in the order of the numbers in a preset text, so an expected list reads like
// its text.
std::vector<int32_t> valuesOf(const PresetParams& p) {
    return {p.redBase, p.redRange,    p.greenBase,     p.greenRange, p.blueBase, p.blueRange, p.ringRadius, p.ringWidth,
            p.speed,   p.radialSpeed, p.burstInterval, p.coreTime,   p.fadeStep, p.radialX,   p.radialY};
}

struct ParseCase {
    const char* what;
    std::string text;
    std::vector<int32_t> expected;
};

const std::vector<int32_t> vagary = {172, 74, 82, 79, 56, 64, 0, 5, 1, 28, 103, 108, 3, 180, 180};

// Numbers 2, 4, 6, 8, 14 and 15 (the three ranges, ringWidth, radialX and radialY) are raised to
// at least 1; the others may be 0 or negative. Reading a number stops at the first character that
// doesn't fit: 12a34 gives 12, x gives 0. 4294967297 is 2^32 + 1 and wraps to 1.
const ParseCase parseCases[] = {
    {"plain", "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.", vagary},
    {"raised zeros",
     "<$>196.53.128.83.176.73.0.0.7.28.128.50.3.1.1.",
     {196, 53, 128, 83, 176, 73, 0, 1, 7, 28, 128, 50, 3, 1, 1}},
    {"raised negatives, others kept",
     "<n>-5.-1.-6.0.-7.-2.-3.-4.-8.-9.-10.-11.-12.0.-13.",
     {-5, 1, -6, 1, -7, 1, -3, 1, -8, -9, -10, -11, -12, 1, 1}},
    {"name with stops and digits", "<1.2.3.>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.", vagary},
    {"second > ends the digits", "<a>1.2.3.4.5.6.7>9.1.1.1.1.1.1.1.1.", {1, 2, 3, 4, 5, 6, 7, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"empty numbers, signs, blanks, letters",
     "<a>..+5.1.  -7.1.12a34.1.  +.x.\t-3.1.1.1.1.",
     {0, 1, 5, 1, -7, 1, 12, 1, 0, 0, -3, 1, 1, 1, 1}},
    {"line ends after the last stop", "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.\n\n", vagary},
    {"line end inside a number ends nothing",
     "<a>\n3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.",
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {"seventeen numbers",
     "<a>1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"unended last number is ignored",
     "<a>1.2.3.4.5.6.7.8.9.10.11.12.13.14.15",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1}},
    {"missing numbers read as 0, then raised", "<a>9.8.7.", {9, 8, 7, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {"empty text", "", {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {"no name end", "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.", {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {"overflow wraps",
     "<a>2147483648.1.-2147483649.1.4294967297.1.1.1.1.1.1.1.1.1.1.",
     {INT32_MIN, 1, INT32_MAX, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
};

TEST(PresetText, ParseRules) {
    for (const ParseCase& c : parseCases)
        EXPECT_EQ(c.expected, valuesOf(parsePresetText(c.text.c_str()))) << c.what;
}

// The name's end is only searched for in the first 255 characters; without one there
// the numbers begin at index 256.
TEST(PresetText, LongNames) {
    const std::string numbers = "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.";
    const std::vector<int32_t> counted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

    // '<' and 253 letters put the '>' at index 254, the last one searched.
    EXPECT_EQ(counted, valuesOf(parsePresetText(("<" + std::string(253, 'n') + ">" + numbers).c_str())))
        << "> at index 254";
    EXPECT_EQ(counted, valuesOf(parsePresetText((std::string(256, 'n') + numbers).c_str()))) << "no >, numbers at 256";
    EXPECT_EQ(valuesOf(parsePresetText("")), valuesOf(parsePresetText((std::string(256, 'n')).c_str())))
        << "256 characters without > hold no numbers";
    // Index 255 is skipped: its "7" is not part of the first number.
    EXPECT_EQ(counted, valuesOf(parsePresetText((std::string(255, 'n') + "7" + numbers).c_str())))
        << "> at index 255 isn't searched";
}

TEST(PresetText, BoundedReadStopsAtTheLimit) {
    const char slot[] = {'<', 'a', '>', '4', '.', '5', '.', '6', '.'};  // no zero byte
    // Seven characters end just after "5."; the array has no zero byte, so only the limit stops
    // the read.
    const PresetParams params = parsePresetText(slot, 7);
    EXPECT_EQ(4, params.redBase);
    EXPECT_EQ(5, params.redRange);
    EXPECT_EQ(0, params.greenBase) << "the 6 lies past the limit";
}

TEST(PresetText, FormatWritesEachValueWithAStop) {
    const PresetParams slot0 = parsePresetText(builtinPresetTexts[0]);
    EXPECT_EQ("2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.", formatPresetParams(slot0));

    PresetParams negative = slot0;
    negative.redBase = -17;
    // INT32_MIN has no positive counterpart in 32 bits, so it can't be written by negating it
    // first.
    negative.fadeStep = INT32_MIN;
    EXPECT_EQ("-17.118.136.20.179.73.35.14.9.1.157.43.-2147483648.324.1.", formatPresetParams(negative));
}

TEST(PresetText, FormatThenParseGivesTheValuesBack) {
    PresetParams params = parsePresetText("<a>-1.2.-3.4.-5.6.-7.8.-9.10.-11.12.-13.14.15.");
    // The parser looks for the end of a name before the numbers, hence the "<x>". The values
    // survive because the first parse had already raised those with a minimum.
    EXPECT_EQ(valuesOf(params), valuesOf(parsePresetText(("<x>" + formatPresetParams(params)).c_str())));
}

TEST(PresetText, ListNameRunsFromTheSecondCharacterToTheFirstClosingBracket) {
    struct Case {
        std::string text, name;
    };
    const std::string longName(300, 'n');
    // The first character is dropped whatever it is. Without a '>' the rest of the text is the
    // name, line end included, and a name is cut after 254 characters.
    for (const Case& c : {Case{"<Vagary>172.74.\n", "Vagary"}, Case{"#Name>1.", "Name"}, Case{"<a>b>c", "a"},
                          Case{"<>1.", ""}, Case{"no bracket\n", "o bracket\n"}, Case{"<", ""}, Case{"", ""},
                          Case{"<" + longName + ">1.", longName.substr(0, 254)}})
        EXPECT_EQ(c.name, presetListName(c.text)) << c.text;
}

}  // namespace
