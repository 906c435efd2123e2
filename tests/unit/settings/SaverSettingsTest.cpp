#include "settings/SaverSettings.h"
#include "settings/ReadLine.h"
#include "tests/unit/settings/SettingsFileBytes.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Each text's redBase tells which one the engine applied.
constexpr const char* currentLine = "<currr>11.2.3.4.5.6.7.8.9.10.11.12.1.180.180.\n";
std::string slotText(int slot) {
    return "<Slot " + std::to_string(slot) + ">" + std::to_string(100 + slot) +
           ".2.3.4.5.6.7.8.9.10.11.12.1.180.180.\n";
}
std::string library(int slots) {
    std::string bytes;
    for (int slot = 0; slot < slots; ++slot)
        bytes += slotBytes(slotText(slot));
    return bytes;
}

class SaverSettingsTest : public ::testing::Test {
protected:
    TempDir temp;
    std::string path = temp.file("PyroLum.cfg");

    std::optional<SaverSettings> read(const std::string& fileBytes) {
        writeBytes(path, fileBytes);
        return readSaverSettings(path);
    }
};

TEST_F(SaverSettingsTest, LibraryHoldsOnlyTheSlotsTheFileFilled) {
    struct Case {
        int32_t storedCount;
        std::string block;
        int32_t slotsRead;
    };
    for (const Case& c : {Case{20, library(20), 20}, Case{128, library(128), 127}, Case{127, library(127), 127},
                          Case{500, library(128), 127}, Case{-3, library(2), 0}, Case{0, library(1), 0},
                          Case{5, library(3) + std::string(100, 'p'), 3}}) {
        SCOPED_TRACE(c.storedCount);
        const auto settings = read(standardHead + recordBytes(3, 0, 1, -1, c.storedCount) + currentLine + c.block);
        ASSERT_TRUE(settings);
        const auto library = std::make_unique<PresetLibrary>(savedLibrary(*settings));
        EXPECT_EQ(library->presetCount, c.slotsRead);
        EXPECT_EQ(std::string(library->usedBlock()),
                  c.block.substr(0, static_cast<size_t>(c.slotsRead) * presetSlotSize));
    }
}

TEST_F(SaverSettingsTest, PresetInForceIsAFilledSlotOrTheParametersLine) {
    struct Case {
        int32_t presetIndex;
        int32_t redBase;
    };
    for (const Case& c :
         {Case{-1, 11}, Case{0, 100}, Case{2, 102}, Case{3, 11}, Case{127, 11}, Case{200, 11}, Case{-5, 11}}) {
        SCOPED_TRACE(c.presetIndex);
        // 3 slots stored, but the file claims 10: slots 3..9 were never read.
        const auto settings = read(standardHead + recordBytes(0, 0, 0, c.presetIndex, 10) + currentLine + library(3));
        ASSERT_TRUE(settings);
        EXPECT_EQ(presetInForce(*settings).redBase, c.redBase);
    }
}

TEST_F(SaverSettingsTest, SlotWithoutZeroByteIsEndedInsideItself) {
    const std::string damaged(presetSlotSize, '7');
    const auto settings = read(standardHead + recordBytes(0, 0, 0, 0, 2) + currentLine + damaged + library(1));
    ASSERT_TRUE(settings);
    const auto saved = std::make_unique<PresetLibrary>(savedLibrary(*settings));
    EXPECT_EQ(saved->slot(0), damaged.substr(0, presetSlotSize - 1));
    EXPECT_EQ(saved->slot(1), slotText(0));
}

TEST_F(SaverSettingsTest, NoSettingsWithoutAFileOrAWholeRecord) {
    EXPECT_FALSE(readSaverSettings(temp.file("absent.cfg")));
    EXPECT_FALSE(read(standardHead + recordBytes(0, 0, 0, -1, 0).substr(0, 1000)));
    // A header line that runs on: where the record starts is unknown.
    EXPECT_FALSE(read(std::string(lineBufferSize + lineSkipLimit, '^') + "\nVersion1\n" + recordBytes(0, 0, 0, -1, 0)));
}

TEST_F(SaverSettingsTest, NoLibraryAfterAParametersLineThatRunsOn) {
    // The slots' bytes would be taken from somewhere inside the line.
    const std::string line = "<currr>55." + std::string(lineBufferSize + lineSkipLimit, '1') + "\n";
    const auto settings = read(standardHead + recordBytes(1, 0, 1, 0, 3) + line + library(3));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->slotsRead(), 0);
    EXPECT_EQ(presetInForce(*settings).redBase, 55);
}

}  // namespace
