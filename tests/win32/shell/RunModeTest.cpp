// Reading the run mode from the command line, and the one-process-per-mode claim.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "shell/CommandLine.h"
#include "shell/Instance.h"
#include "shell/RunMode.h"

namespace {

struct SwitchCase {
    const char* args;
    RunMode mode;
    int32_t hostHandle;
    const char* presetFile = "";
};

class RunSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RunSwitchTest, ReadsModeAndHostHandle) {
    const SwitchCase& c = GetParam();
    // A copy of exactly the text's length, so a read past its end is a read outside it.
    std::string text(c.args);
    std::unique_ptr<char[]> exact(new char[text.size() + 1]);
    memcpy(exact.get(), text.c_str(), text.size() + 1);
    RunSwitch result = readRunSwitch(exact.get());
    EXPECT_EQ(result.mode, c.mode) << '"' << c.args << '"';
    EXPECT_EQ(result.hostHandle, c.hostHandle) << '"' << c.args << '"';
    EXPECT_EQ(result.presetFile, c.presetFile) << '"' << c.args << '"';
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunSwitchTest,
    ::testing::Values(
        SwitchCase{"/s", RunMode::saver, 0}, SwitchCase{"/S", RunMode::saver, 0}, SwitchCase{"-s", RunMode::saver, 0},
        SwitchCase{"-saver", RunMode::saver, 0}, SwitchCase{"s", RunMode::none, 0}, SwitchCase{"/x", RunMode::none, 0},
        SwitchCase{"/a", RunMode::none, 0}, SwitchCase{"/a 1234", RunMode::none, 0},
        SwitchCase{"", RunMode::configuration, 0}, SwitchCase{"/", RunMode::none, 0}, SwitchCase{" ", RunMode::none, 0},
        SwitchCase{"/c", RunMode::configuration, 0}, SwitchCase{"/C:1234", RunMode::configuration, 1234},
        SwitchCase{"/c 1234", RunMode::configuration, 1234}, SwitchCase{"/c:", RunMode::configuration, 0},
        SwitchCase{"/p 1234", RunMode::preview, 1234}, SwitchCase{"/P:1234", RunMode::preview, 1234},
        SwitchCase{"-p  1234", RunMode::preview, 1234}, SwitchCase{"/p1234", RunMode::preview, 234},
        SwitchCase{"/p -5x", RunMode::preview, -5}, SwitchCase{"/p abc", RunMode::preview, 0},
        SwitchCase{"/p", RunMode::preview, 0}, SwitchCase{"/p ", RunMode::preview, 0},
        SwitchCase{"/p 99999999999", RunMode::preview, INT32_MAX},
        SwitchCase{"/o \"C:\\My Presets\\Vagary.pyl\"", RunMode::configuration, 0, "C:\\My Presets\\Vagary.pyl"},
        SwitchCase{"/O  C:\\Vagary.pyl  ", RunMode::configuration, 0, "C:\\Vagary.pyl"},
        SwitchCase{"/o \"C:\\Vagary.pyl", RunMode::configuration, 0, "C:\\Vagary.pyl"},
        SwitchCase{"/o 1234", RunMode::configuration, 0, "1234"}, SwitchCase{"/o", RunMode::configuration, 0, ""}));

TEST(ProgramArgumentsTest, FollowThePathAsTheStartUpCodeSkipsItAndKeepEveryCharacter) {
    const struct {
        std::u16string commandLine;
        std::string arguments;
    } cases[] = {
        {u"\"C:\\Program Files\\Pyrolume.scr\" /o \"C:\\Ann\\Com\u00E9t \u2605.pyl\"",
         "/o \"C:\\Ann\\Com\xC3\xA9t \xE2\x98\x85.pyl\""},
        {u"Pyrolume.scr  \t/c:1234", "/c:1234"},
        {u"\"Pyrolume.scr\"/s", "/s"},
        {u"Pyrolume.scr", ""},
        {u"\"unclosed /s", ""},
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(argumentsAfterProgram(c.commandLine), c.arguments);
}

TEST(ClaimInstanceTest, OnlyTheFirstClaimOfANameOwnsIt) {
    std::string name = "PyrolumeTestMutex" + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(claimInstance(name.c_str()));
    HANDLE first = instanceMutex;
    EXPECT_NE(first, nullptr);
    EXPECT_FALSE(claimInstance(name.c_str()));
    EXPECT_NE(instanceMutex, nullptr);  // kept also when the mutex existed
    releaseInstance();
    EXPECT_EQ(instanceMutex, nullptr);
    releaseInstance();                                     // nothing held: no effect
    EXPECT_TRUE(claimInstance(("Other" + name).c_str()));  // another mode's name is free
    releaseInstance();
}

}  // namespace
