#include "settings/PresetFile.h"
#include "settings/FilePaths.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* vagaryParameters = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.";

std::string presetFile(const std::string& secondLine) {
    return "Pyrolume preset.Version 1.0\n" + secondLine + "\n";
}

class PresetFileTest : public ::testing::Test {
protected:
    TempDir temp;
    SpView view{300, 300, 1};
    std::unique_ptr<Pyrolux> engine = std::make_unique<Pyrolux>(&view, 1);
    std::string listName;

    void SetUp() override { engine->presetCount = 0; }
    std::string slot(int k) const { return engine->presetLibrary + static_cast<size_t>(k) * presetSlotSize; }
};

TEST_F(PresetFileTest, WritesTheEightLineLayout) {
    const std::string path = temp.file("Vagary.pyl");
    ASSERT_TRUE(writePresetFile(path, "Vagary", vagaryParameters, "Anonymous", "None of your business! :-)"));
    EXPECT_EQ(readBytes(path),
              "Pyrolume preset.Version 1.0\n"
              "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.\n"
              "\n"
              "Author: Anonymous\n"
              "Authors email: None of your business! :-)\n"
              "\n"
              "Check for upgrade at Quillmark https://pyrolume.example.org/\n"
              "Massaraksh i Massaraksh...\n");
}

TEST_F(PresetFileTest, ReadingTakesLineTwoIntoTheNextSlotAndAppliesIt) {
    ASSERT_TRUE(writePresetFile(temp.file("Vagary.pyl"), "Vagary", vagaryParameters, "a", "e"));
    engine->presetCount = 4;
    engine->burstCountdown = 50;
    ASSERT_TRUE(readPresetFile(temp.dir(), "Vagary.pyl", *engine, listName));
    EXPECT_EQ(slot(4), "<Vagary>" + std::string(vagaryParameters) + "\n");
    EXPECT_EQ(listName, "Vagary");
    EXPECT_EQ(engine->presetCount, 5);
    EXPECT_EQ(engine->burstCountdown, -1);
    EXPECT_EQ(engine->redBase, 172);
    EXPECT_EQ(engine->radialY, 180);
}

TEST_F(PresetFileTest, AnyFileThatOpensTakesOneSlot) {
    const std::string tooLong = "<Long>" + std::string(300, '1');
    struct Case {
        std::string content, slotText, listName;
    };
    for (const Case& c : {Case{"anything\n<A>1.2.\n\nAuthor: x\n", "<A>1.2.\n", "A"},
                          Case{"\n<B>3.\n", "<B>3.\n", "B"},
                          Case{"no second line\n", "", ""},
                          Case{"", "", ""},
                          Case{presetFile(tooLong), tooLong.substr(0, 254), "Long"}}) {
        SCOPED_TRACE(c.slotText);
        engine->presetCount = 0;
        std::memset(engine->presetLibrary, '#', 2 * presetSlotSize);
        writeBytes(temp.file("p.pyl"), c.content);
        ASSERT_TRUE(readPresetFile(temp.dir(), "p.pyl", *engine, listName));
        EXPECT_EQ(slot(0), c.slotText);
        EXPECT_EQ(listName, c.listName);
        EXPECT_EQ(engine->presetCount, 1);
        EXPECT_EQ(engine->presetLibrary[presetSlotSize], '#') << "wrote into the next slot";
    }
}

TEST_F(PresetFileTest, NothingChangesWhenNoSlotCanBeFilled) {
    writeBytes(temp.file("p.pyl"), presetFile("<A>1."));
    engine->burstCountdown = 9;
    EXPECT_FALSE(readPresetFile(temp.dir(), "missing.pyl", *engine, listName));
    EXPECT_EQ(engine->presetCount, 0);
    for (int32_t count : {presetSlotCount, -1}) {
        engine->presetCount = count;
        EXPECT_FALSE(readPresetFile(temp.dir(), "p.pyl", *engine, listName));
        EXPECT_FALSE(appendSavedPreset(*engine, "N", "1."));
        EXPECT_EQ(engine->presetCount, count);
    }
    EXPECT_EQ(engine->burstCountdown, 9);
}

TEST(PresetListName, FromTheSecondCharacterToTheFirstClosingBracket) {
    struct Case {
        const char* text;
        const char* name;
    };
    for (const Case& c : {Case{"<Vagary>172.74.\n", "Vagary"}, Case{"#Name>1.", "Name"}, Case{"<a>b>c", "a"},
                          Case{"<>1.", ""}, Case{"no bracket\n", "o bracket\n"}, Case{"<", ""}, Case{"", ""}})
        EXPECT_EQ(presetListName(c.text), c.name) << c.text;
}

TEST_F(PresetFileTest, ScanListsPlainPresetFilesAndReadsThemInOrder) {
    writeBytes(temp.file("b.pyl"), presetFile("<b>1."));
    writeBytes(temp.file("a.pyl"), presetFile("<a>2."));
    writeBytes(temp.file("UP.PYL"), presetFile("<UP>3."));
    writeBytes(temp.file("c.txt"), presetFile("<c>4."));
    writeBytes(temp.file("a.pyl.tmp"), presetFile("<t>5."));
    std::filesystem::create_directory(temp.file("dir.pyl"));

    const std::vector<std::string> names = listPresetFiles(temp.dir());
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"UP.PYL", "a.pyl", "b.pyl"}));

    std::vector<std::string> listed;
    for (const std::string& name : names) {
        ASSERT_TRUE(readPresetFile(temp.dir(), name, *engine, listName));
        listed.push_back(listName);
        EXPECT_EQ(listName, presetListName(slot(engine->presetCount - 1).c_str()));
    }
    EXPECT_EQ(engine->presetCount, 3);
    EXPECT_EQ(engine->redBase, std::stoi(slot(2).substr(slot(2).find('>') + 1)));  // the last file read
}

TEST_F(PresetFileTest, ScanNeverFillsMoreThanTheLibrary) {
    for (int i = 0; i < presetSlotCount + 2; ++i)
        writeBytes(temp.file("p" + std::to_string(i) + ".pyl"), presetFile("<p>" + std::to_string(i) + "."));
    int read = 0;
    for (const std::string& name : listPresetFiles(temp.dir()))
        read += readPresetFile(temp.dir(), name, *engine, listName);
    EXPECT_EQ(read, presetSlotCount);
    EXPECT_EQ(engine->presetCount, presetSlotCount);
}

TEST_F(PresetFileTest, SavedPresetJoinsTheLibraryAndReadsBackAlike) {
    engine->presetCount = 2;
    engine->randomPreset = 1;
    ASSERT_TRUE(appendSavedPreset(*engine, "Mine", vagaryParameters));
    EXPECT_EQ(slot(2), "<Mine>" + std::string(vagaryParameters) + "\n\n");
    EXPECT_EQ(engine->presetCount, 3);
    EXPECT_EQ(engine->presetIndex, 2);
    EXPECT_EQ(engine->randomPreset, 0);
    EXPECT_EQ(engine->burstCountdown, -1);

    ASSERT_TRUE(writePresetFile(temp.file("Mine.pyl"), "Mine", vagaryParameters, "", ""));
    ASSERT_TRUE(readPresetFile(temp.dir(), "Mine.pyl", *engine, listName));
    const PresetParams saved = parsePresetText(slot(2).c_str());
    const PresetParams read = parsePresetText(slot(3).c_str());
    EXPECT_EQ(std::memcmp(&saved, &read, sizeof saved), 0);

    EXPECT_FALSE(appendSavedPreset(*engine, std::string(250, 'n'), vagaryParameters));  // no room in a slot
    EXPECT_EQ(engine->presetCount, 4);
}

TEST_F(PresetFileTest, SavedOverASlotTakesItsPlaceWithZerosAfterIt) {
    engine->presetCount = 3;
    engine->randomPreset = 1;
    char* second = engine->presetLibrary + presetSlotSize;
    std::memset(second, 'x', presetSlotSize);  // a longer text before, or leftovers
    ASSERT_TRUE(replaceSavedPreset(*engine, 1, "Mine", vagaryParameters));
    const std::string text = "<Mine>" + std::string(vagaryParameters) + "\n\n";
    EXPECT_EQ(std::string(second, presetSlotSize), text + std::string(presetSlotSize - text.size(), '\0'));
    EXPECT_EQ(engine->presetCount, 3);
    EXPECT_EQ(engine->presetIndex, 1);
    EXPECT_EQ(engine->randomPreset, 0);
    EXPECT_EQ(engine->burstCountdown, -1);

    engine->burstCountdown = 9;
    for (int32_t k : {3, -1, presetSlotCount})
        EXPECT_FALSE(replaceSavedPreset(*engine, k, "N", "1.")) << k;
    EXPECT_FALSE(replaceSavedPreset(*engine, 0, std::string(250, 'n'), vagaryParameters));  // no room in a slot
    EXPECT_EQ(engine->burstCountdown, 9);
    EXPECT_EQ(slot(1), text);
}

TEST_F(PresetFileTest, AFileWithoutANameReads) {
    // As an older version saved it.
    ASSERT_TRUE(writePresetFile(temp.file(".pyl"), "", "6.", "", ""));
    ASSERT_TRUE(readPresetFile(temp.dir(), ".pyl", *engine, listName));
    EXPECT_EQ(listName, "");
    EXPECT_EQ(slot(0), "<>6.\n");
}

}  // namespace
