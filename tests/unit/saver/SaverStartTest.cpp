#include "saver/SaverStart.h"
#include "render/Random.h"
#include "saver/BurstPair.h"
#include "saver/FirstOpenChoices.h"
#include "saver/PicturePlacement.h"
#include "saver/PictureSizes.h"
#include "settings/PresetCatalog.h"
#include "settings/PresetFile.h"
#include "settings/SettingsFile.h"
#include "tests/unit/settings/SettingsFileBytes.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr const char* currentLine = "<currr>11.2.3.4.5.6.7.8.9.10.11.12.1.180.180.\n";

class SaverStartTest : public ::testing::Test {
protected:
    TempDir temp;
    // The engine is built on a pointer to this view, so the fixture keeps it and it outlasts the
    // engine that start() returns.
    std::unique_ptr<SpView> view;

    // Reads the file as the saver starts and gives the engine it would run.
    std::unique_ptr<Pyrolux> start(const std::string& fileBytes) {
        const std::string path = temp.file("PyroLum.cfg");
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
};

TEST_F(SaverStartTest, TakesFlagsLibraryAndPresetFromTheFile) {
    const std::string slot = "<Slot>100.2.3.4.5.6.7.8.9.10.11.12.1.180.180.\n";
    struct Case {
        int32_t presetIndex, redBase;
    };
    // Preset 0 is the file's one slot, whose red base is 100. With -1 no slot is chosen and 1 is
    // past the library's end, so both take the 11 of the current line.
    for (const Case& c : {Case{-1, 11}, Case{0, 100}, Case{1, 11}}) {
        auto engine = start(standardHead + recordBytes(2, 1, 0, c.presetIndex, 1) + currentLine + slotBytes(slot));
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(view->workWidth, 256);
        EXPECT_EQ(view->workHeight, 192);
        EXPECT_EQ(view->interlaced, 1);
        EXPECT_EQ(engine->randomPreset, 0);
        EXPECT_EQ(engine->presetLibrary.presetCount, 1);
        EXPECT_EQ(engine->presetLibrary.slot(0), slot);
        EXPECT_EQ(engine->redBase, c.redBase) << c.presetIndex;
    }
}

TEST_F(SaverStartTest, DamagedSettingsStillRunSafely) {
    const std::string record = standardHead + recordBytes(0, 0, 0, -1, 4);
    // The record in the last two files is made with 4 presets though no slot follows, so
    // presetCount must come out as 0 all the same.
    for (const std::string& file : {
             standardHead + recordBytes(0, 0, 1, -1, 0) + currentLine,  // random presets, empty library
             record,                                                    // ends right after the record
             record + "<currr>1.2.3",                                   // ends inside the parameters line
         }) {
        auto engine = start(file);
        ASSERT_NE(engine, nullptr);
        for (int i = 0; i < 3; ++i)
            engine->step();
        EXPECT_EQ(engine->presetLibrary.presetCount, 0);
    }
}

// What a saver starts from when its settings file is missing or cut before its record is
// whole: exactly what the file a fresh installation brings over the same preset files
// gives, and a sound file as it is.
TEST_F(SaverStartTest, WithoutUsableSettingsItStartsAsAFreshInstallation) {
    // The settings files beside them are no preset files.
    const std::string presets = temp.dir();
    ASSERT_TRUE(writePresetFile(temp.file("b.pyl"), "Bee", "2.2.3.4.5.6.7.8.9.10.11.12.1.180.180.", "", ""));
    ASSERT_TRUE(writePresetFile(temp.file("a.pyl"), "Ay", "1.2.3.4.5.6.7.8.9.10.11.12.1.180.180.", "", ""));
    const auto library = std::make_unique<PresetLibrary>();
    PresetCatalog().scan({presets}, *library);
    const std::string freshFile = temp.file("fresh.cfg");
    SettingsRecord record{};
    ASSERT_TRUE(writeSettingsFile(freshFile, record, freshInstallChoices(*library), library->slotParams(0), *library));
    const SaverSettings fresh = readSaverSettings(freshFile).value();
    const std::string sound = standardHead + recordBytes(2, 1, 0, -1, 0) + currentLine;

    const std::string path = temp.file("PyroLum.cfg");
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: no file
        const SaverSettings* expected;     // none: the sound file's own
    };
    for (const Case& c : {Case{"no file", std::nullopt, &fresh}, Case{"empty", "", &fresh},
                          Case{"cut inside the record", sound.substr(0, 100), &fresh}, Case{"sound", sound, nullptr}}) {
        SCOPED_TRACE(c.what);
        std::remove(path.c_str());
        if (c.bytes)
            writeBytes(path, *c.bytes);
        const SaverSettings got = saverSettingsOrFresh(path, {presets});
        const SaverSettings expected = c.expected ? *c.expected : readSaverSettings(path).value();
        EXPECT_EQ(0, std::memcmp(&got.record, &expected.record, 20));  // the five fields
        EXPECT_EQ(got.parametersLine, expected.parametersLine);
        EXPECT_EQ(got.library, expected.library);
    }
    EXPECT_EQ(fresh.record.modeIndex, fillModeIndex);
    EXPECT_EQ(fresh.record.randomPreset, 1);
    EXPECT_EQ(fresh.slotsRead(), 2);
    EXPECT_EQ(presetInForce(saverSettingsOrFresh(std::nullopt, {presets})).redBase, 1);  // Ay, listed first
}

TEST_F(SaverStartTest, WithoutSettingsOrPresetFilesTheBuiltInPresetsTakeTurns) {
    const SaverSettings settings = saverSettingsOrFresh(temp.file("PyroLum.cfg"), {temp.file("none")});
    EXPECT_EQ(settings.slotsRead(), builtinPresetCount);
    EXPECT_EQ(settings.record.randomPreset, 1);
    EXPECT_EQ(presetInForce(settings).redBase, parsePresetText(builtinPresetTexts[0]).redBase);
}

// Monitors started from one settings file take turns: with one preset they never start
// a burst at the same step, and none waits more than a second for its first.
TEST(StaggerFirstBurst, SpreadsTheMonitorsFirstBurstsOverOneInterval) {
    SpView view(320, 240, 1);
    Pyrolux engine(&view, 1);
    const struct {
        int32_t interval;
        int monitor, monitors;
        int32_t countdown;
    } cases[] = {
        {300, 0, 3, 0}, {300, 1, 3, 100}, {300, 2, 3, 200},    {300, 1, 2, 150},       {300, 0, 1, 0},
        {0, 1, 2, 0},   {-5, 1, 2, 0},    {100000, 1, 2, 350}, {INT32_MAX, 2, 3, 466},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << ": " << c.monitor << " of " << c.monitors);
        engine.burstInterval = c.interval;
        engine.burstCountdown = 0;
        staggerFirstBurst(engine, c.monitor, c.monitors);
        EXPECT_EQ(engine.burstCountdown, c.countdown);
    }
}

// Each monitor's pair draws its random presets from the one generator, so two monitors
// started together (their views seeded by the same second) still pick presets of their own.
TEST(StaggerFirstBurst, MonitorsStartedTogetherPickPresetsOfTheirOwn) {
    BurstPair pairs[2];
    std::vector<int32_t> picks[2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(pairs[k].make(320, 240, true, [] { seedRandom(7); }));
        staggerFirstBurst(*pairs[k].engine(), k, 2);
    }
    for (int step = 0; step < 4000; ++step)
        for (int k = 0; k < 2; ++k) {
            Pyrolux& engine = *pairs[k].engine();
            engine.step();
            if (engine.burstCountdown == engine.burstInterval)  // a burst started here
                picks[k].push_back(engine.presetIndex);
        }
    EXPECT_GE(picks[0].size(), 4u);
    EXPECT_GE(picks[1].size(), 4u);
    EXPECT_NE(picks[0], picks[1]);
}

}  // namespace
