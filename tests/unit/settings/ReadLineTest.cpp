#include "settings/ReadLine.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct ReadLineCase {
    const char* label;
    std::string content;
    size_t bufferSize;
    std::vector<std::string> lines;  // what successive calls store; each call returns its length
};

class ReadLineTest : public ::testing::TestWithParam<ReadLineCase> {};

TEST_P(ReadLineTest, StoresEachLineWithinTheBuffer) {
    const ReadLineCase& c = GetParam();
    TempDir temp;
    writeBytes(temp.file("lines"), c.content);
    FILE* file = std::fopen(temp.file("lines").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    for (const std::string& expected : c.lines) {
        std::vector<char> buffer(c.bufferSize + 1, '#');  // one guard byte past the buffer
        EXPECT_EQ(readLine(file, buffer.data(), c.bufferSize), static_cast<int32_t>(expected.size()));
        EXPECT_EQ(std::string(buffer.data()), expected);
        EXPECT_EQ(buffer[c.bufferSize], '#') << "wrote past the buffer";
    }
    std::fclose(file);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLineTest,
    ::testing::Values(ReadLineCase{"LineFeedIncluded", "ab\n\ncd\n", 256, {"ab\n", "\n", "cd\n", ""}},
                      ReadLineCase{"EndOfFileEndsTheLine", "ab\ncd", 256, {"ab\n", "cd", "", ""}},
                      ReadLineCase{"EmptyFile", "", 256, {"", ""}},
                      ReadLineCase{"ExactFit", "abc\nd\n", 5, {"abc\n", "d\n"}},
                      ReadLineCase{"TooLongLineIsCutAndItsRestSkipped", "abcdef\nxy\n", 4, {"abc", "xy\n"}},
                      ReadLineCase{"TooLongLastLine", "abcdef", 4, {"abc", ""}},
                      ReadLineCase{"CarriageReturnIsAnOrdinaryByte", "a\r\nb\n", 256, {"a\r\n", "b\n"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadLine, WithoutFileOrRoomStoresNothing) {
    char buffer[4] = "xyz";
    EXPECT_EQ(readLine(nullptr, buffer, sizeof buffer), -1);
    EXPECT_STREQ(buffer, "xyz");
    TempDir temp;
    writeBytes(temp.file("lines"), "ab\n");
    FILE* file = std::fopen(temp.file("lines").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(readLine(file, buffer, 0), -1);
    EXPECT_STREQ(buffer, "xyz");
    std::fclose(file);
}

}  // namespace
