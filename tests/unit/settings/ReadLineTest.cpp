#include "settings/ReadLine.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(ReadLine, ALineThatRunsOnPastTheSkipLimitEndsTheFile) {
    struct Case {
        std::string rest;  // after the bytes that fill the buffer
        int32_t result;
    };
    const std::string fill(lineBufferSize - 1, 'a');
    for (const Case& c : {Case{std::string(lineSkipLimit - 1, 'b') + "\nxy\n", static_cast<int32_t>(fill.size())},
                          Case{std::string(lineSkipLimit - 1, 'b'), static_cast<int32_t>(fill.size())},
                          Case{std::string(lineSkipLimit, 'b') + "\nxy\n", lineRunsOn},
                          Case{std::string(200 * lineSkipLimit, 'b'), lineRunsOn}}) {
        SCOPED_TRACE(c.rest.size());
        TempDir temp;
        writeBytes(temp.file("lines"), fill + c.rest);
        FILE* file = std::fopen(temp.file("lines").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        char line[lineBufferSize];
        EXPECT_EQ(readLine(file, line, sizeof line), c.result);
        EXPECT_EQ(std::string(line), fill);
        // Never more read than the buffer and the skip.
        EXPECT_EQ(std::ftell(file),
                  static_cast<long>(std::min(fill.size() + lineSkipLimit, fill.size() + c.rest.size())));
        std::fclose(file);
    }
}

#ifndef _WIN32
TEST(ReadLine, AnEndlessInputEndsWithinTheBound) {
    FILE* file = std::fopen("/dev/zero", "rb");
    ASSERT_NE(file, nullptr);
    char line[lineBufferSize];
    EXPECT_EQ(readLine(file, line, sizeof line), lineRunsOn);
    std::fclose(file);
}
#endif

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
