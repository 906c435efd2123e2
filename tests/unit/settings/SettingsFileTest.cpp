#include "settings/SettingsFile.h"
#include "settings/FilePaths.h"
#include "tests/unit/settings/SettingsFileBytes.h"
#include "tests/unit/settings/TempDir.h"
#include "settings/ReadLine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr const char* slot0Text = "<Ablation by Zarnik>2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.";
constexpr const char* currentLine = "<currr>2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.\n";

class SettingsFileTest : public ::testing::Test {
protected:
    TempDir temp;
    std::string path = *settingsFilePath(temp.dir());
    std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();
    SettingsRecord record{};

    std::string reservedOf(const std::string& file) { return file.substr(std::strlen(standardHead) + 20, 1020); }
};

TEST_F(SettingsFileTest, WritesTheExactLayout) {
    const std::string slot0 = slotBytes("<One>1.2.3.\n", 'x');
    const std::string slot1 = slotBytes("<Two>4.5.6.\n\n", 'y');
    library->loadBlock(slot0 + slot1);

    ASSERT_TRUE(writeSettingsFile(path, record, {2, 1, 1, -1}, parsePresetText(slot0Text), *library));

    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.substr(0, 2), "\x5E\x5A");  // caret 94, Z 90
    EXPECT_EQ(bytes, std::string(standardHead) + recordBytes(2, 1, 1, -1, 2) + currentLine + slot0 + slot1);
    EXPECT_EQ(record.modeIndex, 2);
    EXPECT_EQ(record.presetCount, 2);
}

TEST_F(SettingsFileTest, EmptyLibraryEndsAfterTheParametersLine) {
    ASSERT_TRUE(writeSettingsFile(path, record, {-1, 0, 0, 5}, parsePresetText(slot0Text), *library));
    EXPECT_EQ(readBytes(path), std::string(standardHead) + recordBytes(-1, 0, 0, 5, 0) + currentLine);
}

TEST_F(SettingsFileTest, ReadThenWriteKeepsEveryReservedByte) {
    writeBytes(path, std::string(standardHead) + recordBytes(4, 1, 0, 3, 0, 17, 7) + currentLine);
    std::string line;
    ASSERT_TRUE(readDialogSettings(path, record, line));
    EXPECT_EQ(record.modeIndex, 4);
    EXPECT_EQ(record.presetIndex, 3);
    EXPECT_EQ(line, currentLine);

    ASSERT_TRUE(writeSettingsFile(path, record, {1, 0, 1, -1}, parsePresetText(slot0Text), *library));
    const std::string written = readBytes(path);
    EXPECT_EQ(reservedOf(written), recordBytes(0, 0, 0, 0, 0, 17, 7).substr(20));
    EXPECT_EQ(written.substr(std::strlen(standardHead), 20), recordBytes(1, 0, 1, -1, 0).substr(0, 20));
}

TEST_F(SettingsFileTest, OtherHeaderTextReadsTheSame) {
    const std::string body = recordBytes(5, 1, 1, 7, 0, 3, 1) + currentLine;
    for (const std::string& head : {std::string(standardHead), std::string("Hello\nVersion9\n"), std::string("\n\n"),
                                    std::string(300, 'h') + "\nVersion1\n"}) {
        SCOPED_TRACE(head.substr(0, 20));
        writeBytes(path, head + body);
        SettingsRecord read{};
        std::string line;
        ASSERT_TRUE(readDialogSettings(path, read, line));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&read), sizeof read), body.substr(0, 1040));
        EXPECT_EQ(line, currentLine);
    }
}

TEST_F(SettingsFileTest, ShortFiles) {
    const std::string whole = std::string(standardHead) + recordBytes(2, 1, 0, -1, 0) + currentLine;
    const size_t recordEnd = std::strlen(standardHead) + 1040;
    struct Case {
        size_t length;
        bool read;
        std::string line;
    };
    for (const Case& c : {Case{0, false, ""}, Case{10, false, ""}, Case{recordEnd - 1, false, ""},
                          Case{recordEnd, true, ""}, Case{recordEnd + 12, true, std::string(currentLine, 12)}}) {
        SCOPED_TRACE(c.length);
        writeBytes(path, whole.substr(0, c.length));
        SettingsRecord read{};
        read.modeIndex = 77;  // must survive a failed read
        std::string line = "untouched";
        EXPECT_EQ(readDialogSettings(path, read, line), c.read);
        EXPECT_EQ(read.modeIndex, c.read ? 2 : 77);
        EXPECT_EQ(line, c.read ? c.line : "untouched");
    }
}

TEST_F(SettingsFileTest, AHeadLineThatRunsOnMakesTheFileUnusable) {
    const std::string endless(lineBufferSize + lineSkipLimit, 'h');
    const std::string body = recordBytes(2, 1, 0, -1, 0) + currentLine;
    for (const std::string& file : {endless + "\nVersion1\n" + body, "^Z\n" + endless + "\n" + body}) {
        writeBytes(path, file);
        SettingsRecord read{};
        read.modeIndex = 77;
        std::string line = "untouched";
        EXPECT_FALSE(readDialogSettings(path, read, line));
        EXPECT_EQ(read.modeIndex, 77);
        EXPECT_EQ(line, "untouched");
    }
}

TEST_F(SettingsFileTest, AParametersLineThatRunsOnGivesItsFirstBytes) {
    const std::string line = "<currr>" + std::string(1000000, '7');
    writeBytes(path, std::string(standardHead) + recordBytes(2, 1, 0, -1, 0) + line);
    SettingsRecord read{};
    std::string parametersLine;
    EXPECT_TRUE(readDialogSettings(path, read, parametersLine));
    EXPECT_EQ(read.modeIndex, 2);
    EXPECT_EQ(parametersLine, line.substr(0, lineBufferSize - 1));
}

TEST_F(SettingsFileTest, TheStoredPresetIsASlotFoundAfterTheParametersLine) {
    const std::string slots = slotBytes("<One>1.\n", 'x') + slotBytes("<Two>2.\n", 'y');
    const std::string runsOn = "<currr>" + std::string(lineBufferSize + lineSkipLimit, '7') + "\n";
    struct Case {
        std::string parametersLine;
        int32_t presetIndex;
        std::optional<std::string> stored;
    };
    for (const Case& c :
         {Case{currentLine, 1, "<Two>2.\n"}, Case{currentLine, 2, std::nullopt}, Case{runsOn, 1, std::nullopt}}) {
        SCOPED_TRACE(c.parametersLine.size());
        writeBytes(path, std::string(standardHead) + recordBytes(0, 0, 0, c.presetIndex, 2) + c.parametersLine + slots);
        EXPECT_EQ(readStoredPreset(path), c.stored);
    }
}

TEST_F(SettingsFileTest, MissingFileReadsNothing) {
    std::string line;
    record.modeIndex = 9;
    EXPECT_FALSE(readDialogSettings(path, record, line));
    EXPECT_EQ(record.modeIndex, 9);
}

TEST_F(SettingsFileTest, UnwritablePlaceIsReported) {
    EXPECT_FALSE(writeSettingsFile(temp.file("missing") + pathSeparator + "PyroLum.cfg", record, {0, 0, 0, -1},
                                   parsePresetText(slot0Text), *library));
}

TEST(SettingsRecordTest, ProcessRecordStartsAllZero) {
    const SettingsRecord& record = processSettingsRecord();
    const std::string zeros(sizeof record, '\0');
    EXPECT_EQ(std::memcmp(&record, zeros.data(), sizeof record), 0);
}

}  // namespace
