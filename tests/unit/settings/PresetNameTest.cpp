#include "settings/PresetName.h"

#include "settings/FilePaths.h"

#include <gtest/gtest.h>

namespace {

using P = PresetNameProblem;
constexpr const char* parameters = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.";

struct NameCase {
    std::string name;
    PresetNameProblem problem;
};

TEST(CheckPresetName, RefusesOnlyWhatCanNotBeAFileOrBreaksThePresetText) {
    const NameCase cases[] = {
        // Unusual but fine.
        {"Vagary", P::none},
        {"Falusion by Pell =^,,^= ", P::none},
        {"Wait...", P::none},
        {".hidden", P::none},
        {"a..b", P::none},
        {"...", P::none},
        {" lead", P::none},
        {"trail ", P::none},
        {"trail.", P::none},
        {"caf\xE9 \xFF", P::none},
        {"100%s%n", P::none},
        {"$", P::none},
        {"Con man", P::none},
        {"console", P::none},
        {"COM10", P::none},
        {"LPT", P::none},
        // Would show as an empty list entry.
        {"", P::blankName},
        {" ", P::blankName},
        {"   ", P::blankName},
        // Would leave the directory or change drive.
        {"a\\b", P::pathCharacter},
        {"..\\up", P::pathCharacter},
        {"a/b", P::pathCharacter},
        {"c:x", P::pathCharacter},
        {"x:", P::pathCharacter},
        // Would corrupt the preset text.
        {"a>b", P::closingBracket},
        {">", P::closingBracket},
        {".", P::relativeName},
        {"..", P::relativeName},
        // Characters no file name can hold.
        {"a<b", P::forbiddenCharacter},
        {"say \"hi\"", P::forbiddenCharacter},
        {"a|b", P::forbiddenCharacter},
        {"why?", P::forbiddenCharacter},
        {"a*", P::forbiddenCharacter},
        {"tab\there", P::forbiddenCharacter},
        {"line\n", P::forbiddenCharacter},
        {"\x1F", P::forbiddenCharacter},
        // Devices, whatever the case, alone or before a dot.
        {"CON", P::deviceName},
        {"con", P::deviceName},
        {"nul.txt", P::deviceName},
        {"Aux ", P::deviceName},
        {"prn . x", P::deviceName},
        {"com1", P::deviceName},
        {"LPT9.x", P::deviceName},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(checkPresetName("dir", c.name, parameters).problem, c.problem) << '"' << c.name << '"';
}

TEST(CheckPresetName, LengthLimits) {
    // The saved path holds at most 255 characters: dir + separator + name + ".pyl".
    const std::string dir(240, 'd');
    EXPECT_EQ(checkPresetName(dir.c_str(), std::string(10, 'n'), "1.").problem, P::none);
    EXPECT_EQ(checkPresetName(dir.c_str(), std::string(11, 'n'), "1.").problem, P::pathTooLong);
    // The slot holds "<" + name + ">" + parameters + two line feeds and a zero byte.
    const std::string longParameters(180, '9');
    EXPECT_EQ(checkPresetName("d", std::string(70, 'n'), longParameters).problem, P::none);
    EXPECT_EQ(checkPresetName("d", std::string(71, 'n'), longParameters).problem, P::textTooLong);
}

TEST(CheckPresetName, GivesThePathOfTheFileOnlyForANameItTakes) {
    const CheckedPresetName taken = checkPresetName("dir", "Vagary", parameters);
    EXPECT_EQ(taken.path, std::string("dir") + pathSeparator + "Vagary.pyl");
    EXPECT_EQ(checkPresetName("dir", "a>b", parameters).path, "");
    EXPECT_EQ(checkPresetName(std::string(250, 'd').c_str(), "name", parameters).path, "");
}

}  // namespace
