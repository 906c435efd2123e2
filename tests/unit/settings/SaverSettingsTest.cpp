#include "settings/SaverSettings.h"
#include "saver/PicturePlacement.h"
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

    // Reads the file as the saver starts and gives the engine it would run.
    std::unique_ptr<Pyrolux> start(const std::string& fileBytes) {
        writeBytes(path, fileBytes);
        std::optional<SaverSettings> settings = readSaverSettings(path);
        if (!settings)
            return nullptr;
        const PicturePlacement placement = placeSaverPictureForMode(1024, 768, settings->record.modeIndex);
        view = std::make_unique<SpView>(placement.view.width, placement.view.height, 1);
        auto engine = std::make_unique<Pyrolux>(view.get(), 1);
        applySaverSettings(*settings, *engine, *view);
        return engine;
    }
    std::unique_ptr<SpView> view;
};

TEST_F(SaverSettingsTest, TakesFlagsAndSizeFromTheRecord) {
    auto engine = start(standardHead + recordBytes(2, 1, 0, -1, 0) + currentLine);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(view->workWidth, 256);
    EXPECT_EQ(view->workHeight, 192);
    EXPECT_EQ(view->interlaced, 1);
    EXPECT_EQ(engine->randomPreset, 0);
    EXPECT_EQ(engine->redBase, 11);
    EXPECT_EQ(engine->presetCount, 0);
}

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
        auto engine = start(standardHead + recordBytes(3, 0, 1, -1, c.storedCount) + currentLine + c.block);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->presetCount, c.slotsRead);
        EXPECT_EQ(std::string(engine->usedPresetBlock()),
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
        auto engine = start(standardHead + recordBytes(0, 0, 0, c.presetIndex, 10) + currentLine + library(3));
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->redBase, c.redBase);
    }
}

TEST_F(SaverSettingsTest, SlotWithoutZeroByteIsEndedInsideItself) {
    const std::string damaged(presetSlotSize, '7');
    auto engine = start(standardHead + recordBytes(0, 0, 0, 0, 2) + currentLine + damaged + library(1));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->presetSlot(0), damaged.substr(0, presetSlotSize - 1));
    EXPECT_EQ(engine->presetSlot(1), slotText(0));
}

TEST_F(SaverSettingsTest, DamagedSettingsStillRunSafely) {
    const std::string record = standardHead + recordBytes(0, 0, 0, -1, 4);
    for (const std::string& file : {
             standardHead + recordBytes(0, 0, 1, -1, 0) + currentLine,  // random presets, empty library
             record,                                                    // ends right after the record
             record + "<currr>1.2.3",                                   // ends inside the parameters line
         }) {
        auto engine = start(file);
        ASSERT_NE(engine, nullptr);
        for (int i = 0; i < 3; ++i)
            engine->step();
        EXPECT_EQ(engine->presetCount, 0);
    }
}

TEST_F(SaverSettingsTest, NoSettingsWithoutAFileOrAWholeRecord) {
    EXPECT_FALSE(readSaverSettings(temp.file("absent.cfg")));
    EXPECT_EQ(start(standardHead + recordBytes(0, 0, 0, -1, 0).substr(0, 1000)), nullptr);
}

}  // namespace
