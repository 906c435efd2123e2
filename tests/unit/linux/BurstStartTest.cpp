#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "linux/BurstStart.h"
#include "linux/PresetLibrary.h"
#include "settings/PresetFile.h"
#include "tests/unit/settings/SettingsFileBytes.h"
#include "tests/unit/settings/TempDir.h"

namespace {

// A preset text whose redBase says which one is in force.
std::string parameters(int redBase) {
    return std::to_string(redBase) + ".2.3.4.5.6.7.8.9.10.11.12.1.180.180.";
}

class BurstStartTest : public ::testing::Test {
protected:
    TempDir presets;
    TempDir settingsDir;
    HackOptions options;

    BurstStartTest() { options.presetDirectory = presets.dir(); }

    void addPresetFile(const std::string& fileName, const std::string& name, int redBase) {
        ASSERT_TRUE(writePresetFile(presets.file(fileName), name, parameters(redBase), "", ""));
    }

    // A settings file of two library slots ("Slot 0", "Slot 1").
    SaverSettings settings(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex) {
        const std::string path = settingsDir.file("PyroLum.cfg");
        writeBytes(path, std::string(standardHead) + recordBytes(modeIndex, interlaced, randomPreset, presetIndex, 2) +
                             "<currr>" + parameters(77) + "\n" + slotBytes("<Slot 0>" + parameters(100) + "\n") +
                             slotBytes("<Slot 1>" + parameters(101) + "\n"));
        return readSaverSettings(path).value();
    }

    BurstPair pair;

    // The pair, started in a 320 x 240 window.
    BurstPair& start(const SaverSettings* fromFile = nullptr) {
        std::string error;
        EXPECT_TRUE(startBursts(pair, placeSaverPicture(320, 240, pictureSizeForMode(0)), options, fromFile, error))
            << error;
        return pair;
    }
    // The error of a start that must fail and leave no pair.
    std::string startError(const SaverSettings* fromFile) {
        std::string error;
        EXPECT_FALSE(startBursts(pair, placeSaverPicture(320, 240, pictureSizeForMode(0)), options, fromFile, error));
        EXPECT_FALSE(pair);
        return error;
    }
};

TEST_F(BurstStartTest, PictureSizeComesFromTheCommandLineThenTheSettingsFileElseFillsTheWindow) {
    // Without either the picture fills the window; a window of its own is 640x480.
    const PicturePlacement filling = placeBursts(options, nullptr, 1920, 1080);
    EXPECT_EQ(1920, filling.imageWidth);
    EXPECT_EQ(768, filling.view.height);
    EXPECT_EQ(fillModeIndex, pictureMode(options, nullptr));
    EXPECT_EQ(640, ownWindowSize(options, nullptr).width);
    const SaverSettings mode2 = settings(2, 0, 0, -1);
    EXPECT_EQ(512, placeBursts(options, &mode2, 1920, 1080).imageWidth);
    EXPECT_EQ(512, ownWindowSize(options, &mode2).width);
    const SaverSettings mode9 = settings(9, 0, 0, -1);
    EXPECT_EQ(480, placeBursts(options, &mode9, 1920, 1080).imageHeight);
    const SaverSettings mode6 = settings(fillModeIndex, 0, 0, -1);  // a Windows file's fill
    EXPECT_EQ(1080, placeBursts(options, &mode6, 1920, 1080).imageHeight);
    EXPECT_EQ(480, ownWindowSize(options, &mode6).height);
    options.pictureMode = 5;
    EXPECT_EQ(1024, placeBursts(options, &mode6, 1920, 1080).imageWidth);
    EXPECT_EQ(1024, ownWindowSize(options, &mode2).width);
    // A window smaller than the smallest picture shows the preview.
    EXPECT_EQ(Look::preview, placeBursts(options, &mode2, 300, 200).look);
}

TEST_F(BurstStartTest, WithoutPresetFilesAllNineteenBuiltInPresetsTakeTurns) {
    const BurstPair& bursts = start();
    EXPECT_EQ(builtinPresetCount, bursts.engine()->presetLibrary.presetCount);
    EXPECT_EQ(1, bursts.engine()->randomPreset);
    EXPECT_EQ(parsePresetText(builtinPresetTexts[0]).burstInterval, bursts.engine()->burstInterval);
    EXPECT_EQ(builtinPresetTexts[18], bursts.engine()->presetLibrary.slot(18));
}

TEST_F(BurstStartTest, PresetFilesMakeTheLibraryInTheOrderOfTheirNames) {
    addPresetFile("b.pyl", "Second", 20);
    addPresetFile("a.pyl", "First", 10);
    const BurstPair& bursts = start();
    ASSERT_EQ(2, bursts.engine()->presetLibrary.presetCount);
    EXPECT_EQ("First", bursts.engine()->presetLibrary.slotName(0));
    EXPECT_EQ("Second", bursts.engine()->presetLibrary.slotName(1));
    EXPECT_EQ(10, bursts.engine()->redBase);  // the first one is in force
    EXPECT_EQ(1, bursts.engine()->randomPreset);
}

TEST_F(BurstStartTest, APresetIsFoundByNameInTheLibraryThenAmongTheBuiltInOnes) {
    addPresetFile("mine.pyl", "Vagary", 42);  // a file may carry a built-in name
    const struct {
        const char* name;
        int redBase;
    } cases[] = {
        {"Vagary", 42},
        {"  Vagary ", 42},
        {"Big Mac", parsePresetText(builtinPresetTexts[8]).redBase},
        // The built-in name ends in a blank that nobody types.
        {"Falusion by Pell =^,,^=", parsePresetText(builtinPresetTexts[13]).redBase},
    };
    for (const auto& c : cases) {
        options.presetName = c.name;
        const BurstPair& bursts = start();
        EXPECT_EQ(c.redBase, bursts.engine()->redBase) << c.name;
        EXPECT_EQ(0, bursts.engine()->randomPreset) << "a chosen preset stays: " << c.name;
    }
}

TEST_F(BurstStartTest, RandomPresetsAreTheCommandLinesChoiceWhenGiven) {
    options.presetName = "Gluki";
    options.randomPreset = true;
    EXPECT_EQ(1, start().engine()->randomPreset);
    options.presetName.reset();
    options.randomPreset = false;
    const BurstPair& bursts = start();
    EXPECT_EQ(0, bursts.engine()->randomPreset);
    EXPECT_EQ(parsePresetText(builtinPresetTexts[0]).redBase, bursts.engine()->redBase);
}

TEST_F(BurstStartTest, AnUnknownPresetIsNamedInTheError) {
    options.presetName = "Nothing";
    const std::string error = startError(nullptr);
    EXPECT_NE(std::string::npos, error.find("'Nothing'")) << error;
    EXPECT_NE(std::string::npos, error.find(presets.dir())) << error;
}

TEST_F(BurstStartTest, AFileOrATextThatIsNoPresetIsSaidSo) {
    writeBytes(presets.file("letter.txt"), "Dear Ann,\nhere is my preset.\n");
    const struct {
        std::string wanted;
        const char* said;
    } cases[] = {
        {presets.file("letter.txt"), "' is no preset file: its second line is no preset text such as <Vagary>"},
        {" <Half>172.74.82.", "' is no preset text: a name between < and > followed by fifteen whole numbers"},
    };
    for (const auto& c : cases) {
        options.presetName = c.wanted;
        const std::string error = startError(nullptr);
        EXPECT_NE(std::string::npos, error.find("'" + c.wanted + c.said)) << error;
    }
}

TEST_F(BurstStartTest, ASettingsFileStartsAsTheWindowsSaverStartsAndTheCommandLineGoesOnTop) {
    addPresetFile("elsewhere.pyl", "Outside", 5);  // the file's library is used, not the directory
    const SaverSettings fromFile = settings(2, 0, 1, 1);
    const BurstPair& bursts = start(&fromFile);
    EXPECT_EQ(2, bursts.engine()->presetLibrary.presetCount);
    EXPECT_EQ(101, bursts.engine()->redBase);
    EXPECT_EQ(1, bursts.engine()->randomPreset);
    EXPECT_EQ(0, bursts.view()->interlaced);

    options.presetName = "Slot 0";
    options.interlaced = true;
    start(&fromFile);
    EXPECT_EQ(100, bursts.engine()->redBase);
    EXPECT_EQ(0, bursts.engine()->randomPreset);
    EXPECT_EQ(1, bursts.view()->interlaced);

    // A preset file is still found by its name.
    options.presetName = "elsewhere.pyl";
    EXPECT_EQ(5, start(&fromFile).engine()->redBase);
    EXPECT_EQ(2, bursts.engine()->presetLibrary.presetCount);

    options.presetName = "Outside";  // the name inside the file, not in the library
    const std::string error = startError(&fromFile);
    EXPECT_NE(std::string::npos, error.find("settings file")) << error;
}

TEST_F(BurstStartTest, TheSeedDecidesThePictureNotTheClock) {
    const auto pictureFor = [this](uint32_t seed) {
        options.seed = seed;
        BurstPair& bursts = start();
        for (int step = 0; step < 30; ++step)
            bursts.engine()->step();
        const uint32_t* display = bursts.view()->displayBuffer;
        return std::vector<uint32_t>(display, display + 4 * bursts.view()->workWidth * bursts.view()->workHeight);
    };
    const std::vector<uint32_t> picture = pictureFor(1234);
    EXPECT_EQ(picture, pictureFor(1234));
    EXPECT_NE(picture, pictureFor(1235));
}

}  // namespace
