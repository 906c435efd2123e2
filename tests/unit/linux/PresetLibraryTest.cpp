#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "linux/PresetKey.h"
#include "linux/PresetLibrary.h"
#include "linux/PresetPlaces.h"
#include "render/SpView.h"
#include "saver/SaverStart.h"
#include "settings/PresetFile.h"
#include "tests/unit/settings/TempDir.h"

namespace {

TEST(PresetKey, LowerCaseWithEveryOtherRunOneDash) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Falusion by Pell =^,,^= ", "falusion-by-pell"},
        {"Big Mac", "big-mac"},
        {"Pendant with Crow by vOlTiK", "pendant-with-crow-by-voltik"},
        {"Vagary", "vagary"},
        {"  --Two  Blanks__and.dots..2 ", "two-blanks-and-dots-2"},
        {"big-mac", "big-mac"},  // a key is its own key
        {"\xc3\x9c"
         "ber Alles",
         "\xc3\x9c"
         "ber-alles"},  // non-ASCII bytes stay as they are
        {"$", "-"},
        {"=^,,^=", "-"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, presetKey(c.name)) << c.name;
}

TEST(PresetSearchPath, TheUsersDirectoryThenTheDataDirectoriesThenThePrefix) {
    const struct {
        DataPlaces places;
        std::vector<std::string> path;
    } cases[] = {
        {{"/data", "/home/u", "/a:/b/", "/usr/share"},
         {"/data/pyrolume/presets", "/a/pyrolume/presets", "/b/pyrolume/presets", "/usr/share/pyrolume/presets"}},
        // The XDG defaults; the prefix's directory only once.
        {{nullptr, "/home/u", nullptr, "/usr/share"},
         {"/home/u/.local/share/pyrolume/presets", "/usr/local/share/pyrolume/presets", "/usr/share/pyrolume/presets"}},
        {{"", "/home/u", "", "/opt/p/share"},
         {"/home/u/.local/share/pyrolume/presets", "/usr/local/share/pyrolume/presets", "/usr/share/pyrolume/presets",
          "/opt/p/share/pyrolume/presets"}},
        // Relative and empty entries count for nothing; so does a home that isn't there.
        {{"relative", nullptr, "rel::/c", nullptr}, {"/c/pyrolume/presets"}},
        {{nullptr, "", "/", "/c"}, {"/pyrolume/presets", "/c/pyrolume/presets"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, presetSearchPath(c.places));
}

// Two preset directories, as a user's own and the shipped ones.
class PresetLibraryTest : public ::testing::Test {
protected:
    TempDir own;
    TempDir shipped;
    SpView view{320, 240, 1};
    std::unique_ptr<Pyrolux> engine = std::make_unique<Pyrolux>(&view, 1);

    std::vector<std::string> directories() const { return {own.dir(), shipped.dir()}; }

    // A preset whose redBase tells which one is in force.
    static void addPresetFile(const TempDir& dir, const std::string& fileName, const std::string& name, int redBase) {
        ASSERT_TRUE(writePresetFile(dir.file(fileName), name,
                                    std::to_string(redBase) + ".2.3.4.5.6.7.8.9.10.11.12.1.180.180.", "", ""));
    }

    std::vector<std::string> libraryNames() const {
        std::vector<std::string> names;
        for (int slot = 0; slot < engine->presetLibrary.presetCount; ++slot)
            names.push_back(engine->presetLibrary.slotName(slot));
        return names;
    }

    std::optional<int> redBaseOf(const std::string& wanted) const {
        const std::optional<std::string> text = findPresetText(*engine, directories(), wanted);
        if (!text)
            return std::nullopt;
        return parsePresetText(text->c_str()).redBase;
    }
};

TEST_F(PresetLibraryTest, EveryDirectoryAddsItsFilesAndAnEarlierFileHidesOneOfTheSameName) {
    addPresetFile(own, "Vagary.pyl", "My Vagary", 1);
    addPresetFile(own, "b.pyl", "Bee", 2);
    addPresetFile(shipped, "Vagary.pyl", "Vagary", 3);
    addPresetFile(shipped, "a.pyl", "Ay", 4);
    fillFromPresetFiles(directories(), engine->presetLibrary);
    EXPECT_EQ((std::vector<std::string>{"Bee", "My Vagary", "Ay"}), libraryNames())
        << "b before Vagary, as Windows lists them";
}

TEST_F(PresetLibraryTest, MissingDirectoriesAddNothingAndNoFilesAtAllGiveTheBuiltInPresets) {
    addPresetFile(shipped, "a.pyl", "Ay", 4);
    fillFromPresetFiles({own.file("missing"), shipped.dir()}, engine->presetLibrary);
    EXPECT_EQ(std::vector<std::string>{"Ay"}, libraryNames());

    engine = std::make_unique<Pyrolux>(&view, 1);
    fillFromPresetFiles({own.dir(), own.file("missing")}, engine->presetLibrary);
    EXPECT_EQ(builtinPresetCount, engine->presetLibrary.presetCount);
}

TEST_F(PresetLibraryTest, APresetIsFoundByNameThenByKeyThenByFileName) {
    addPresetFile(own, "Big-Mac.pyl", "BIG MAC", 10);         // its key is a built-in one's
    addPresetFile(own, "odd (file) name.pyl", "Inside", 11);  // not in the library below
    addPresetFile(shipped, "Falusion by Pell =^,,^=.pyl", "Falusion by Pell =^,,^= ", 12);
    addPresetFile(shipped, "only-here.pyl", "Only Here", 13);
    fillFromPresetFiles({shipped.dir()}, engine->presetLibrary);
    const int builtinBigMac = parsePresetText(builtinPresetTexts[8]).redBase;
    const struct {
        const char* wanted;
        std::optional<int> redBase;
    } cases[] = {
        {"Falusion by Pell =^,,^=", 12},  // the name, without its last blank
        {"falusion-by-pell", 12},         // its key
        {"FALUSION BY PELL", 12},
        {"Big Mac", builtinBigMac},  // a built-in name before a file's key
        {"big-mac", builtinBigMac},  // the built-in name's key before the file's
        {"only here", 13},
        {"odd (file) name.pyl", 11},  // file names, as they are or by their key
        {"odd (file) name", 11},
        {"odd-file-name", 11},
        {"Vagary", parsePresetText(builtinPresetTexts[2]).redBase},
        {"-", parsePresetText(builtinPresetTexts[10]).redBase},  // "$"
        {"nothing-like-it", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.redBase, redBaseOf(c.wanted)) << c.wanted;
}

TEST_F(PresetLibraryTest, APresetTextOrAPresetFileAnywhereIsTakenAsItIs) {
    TempDir downloads;
    addPresetFile(downloads, "Comet.pyl", "Comet by Ann", 14);
    addPresetFile(downloads, "comet.txt", "Comet as text", 15);
    writeBytes(downloads.file("letter.pyl"), "Dear Ann,\nhere is my preset.\n");
    fillFromPresetFiles({shipped.dir()}, engine->presetLibrary);
    const struct {
        std::string wanted;
        std::optional<int> redBase;
    } cases[] = {
        {"<Comet by Ann>16.2.3.4.5.6.7.8.9.10.11.12.1.180.180.", 16},
        {"  <Comet by Ann>17.2.3.4.5.6.7.8.9.10.11.12.1.180.180.\r\n", 17},  // as copied from a letter
        {"<Comet by Ann>16.2.3.", std::nullopt},                             // no preset text
        {downloads.file("Comet.pyl"), 14},
        {downloads.file("comet.txt"), 15},  // any name, when it holds a preset
        {downloads.file("letter.pyl"), std::nullopt},
        {downloads.file("missing.pyl"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.redBase, redBaseOf(c.wanted)) << c.wanted;
}

TEST_F(PresetLibraryTest, EveryBuiltInPresetIsFoundByTheKeyOfItsName) {
    // The keys are what the settings pane's menu offers.
    fillFromPresetFiles({}, engine->presetLibrary);
    for (const char* text : builtinPresetTexts) {
        const std::string key = presetKey(presetListName(text));
        EXPECT_EQ(std::optional<std::string>(text), findPresetText(*engine, {}, key)) << key;
    }
}

}  // namespace
