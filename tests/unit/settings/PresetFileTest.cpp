#include "settings/PresetFile.h"
#include "settings/FilePaths.h"
#include "tests/unit/settings/TempDir.h"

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

    void SetUp() override { engine->presetCount = 0; }
    std::string slot(int k) const { return std::string(engine->presetSlot(k)); }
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

TEST_F(PresetFileTest, ReadingAppendsLineTwoToTheLibraryAndChangesNothingElse) {
    ASSERT_TRUE(writePresetFile(temp.file("Vagary.pyl"), "Vagary", vagaryParameters, "a", "e"));
    engine->presetCount = 4;
    engine->burstCountdown = 50;
    const PresetParams before = engine->currentParams();
    ASSERT_EQ(appendPresetFile(temp.dir(), "Vagary.pyl", *engine), 4);
    EXPECT_EQ(slot(4), "<Vagary>" + std::string(vagaryParameters) + "\n");
    EXPECT_EQ(engine->presetSlotName(4), "Vagary");
    EXPECT_EQ(engine->presetCount, 5);
    // Whether the preset comes into force is the caller's choice.
    EXPECT_EQ(engine->burstCountdown, 50);
    const PresetParams after = engine->currentParams();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(PresetFileTest, AnyFileThatOpensTakesOneSlot) {
    const std::string tooLong = "<Long>" + std::string(300, '1');
    struct Case {
        std::string content, slotText, listName;
    };
    for (const Case& c : {Case{"anything\n<A>1.2.\n\nAuthor: x\n", "<A>1.2.\n", "A"}, Case{"\n<B>3.\n", "<B>3.\n", "B"},
                          Case{"no second line\n", "", ""}, Case{"", "", ""},
                          Case{presetFile(tooLong), tooLong.substr(0, 254), "Long"}}) {
        SCOPED_TRACE(c.slotText);
        engine->presetCount = 0;
        std::memset(engine->presetLibrary, '#', 2 * presetSlotSize);
        writeBytes(temp.file("p.pyl"), c.content);
        ASSERT_EQ(appendPresetFile(temp.dir(), "p.pyl", *engine), 0);
        EXPECT_EQ(slot(0), c.slotText);
        EXPECT_EQ(engine->presetSlotName(0), c.listName);
        EXPECT_EQ(engine->presetCount, 1);
        EXPECT_EQ(engine->presetLibrary[presetSlotSize], '#') << "wrote into the next slot";
    }
}

TEST_F(PresetFileTest, NothingChangesWhenNoSlotCanBeFilled) {
    writeBytes(temp.file("p.pyl"), presetFile("<A>1."));
    engine->burstCountdown = 9;
    EXPECT_EQ(appendPresetFile(temp.dir(), "missing.pyl", *engine), -1);
    EXPECT_EQ(engine->presetCount, 0);
    for (int32_t count : {presetSlotCount, -1}) {
        engine->presetCount = count;
        EXPECT_EQ(appendPresetFile(temp.dir(), "p.pyl", *engine), -1);
        EXPECT_EQ(engine->presetCount, count);
    }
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
        const int32_t k = appendPresetFile(temp.dir(), name, *engine);
        ASSERT_EQ(k, static_cast<int32_t>(listed.size()));
        listed.push_back(engine->presetSlotName(k));
    }
    EXPECT_EQ(engine->presetCount, 3);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"UP", "a", "b"}));
}

TEST_F(PresetFileTest, ScanNeverFillsMoreThanTheLibrary) {
    for (int i = 0; i < presetSlotCount + 2; ++i)
        writeBytes(temp.file("p" + std::to_string(i) + ".pyl"), presetFile("<p>" + std::to_string(i) + "."));
    int read = 0;
    for (const std::string& name : listPresetFiles(temp.dir()))
        read += appendPresetFile(temp.dir(), name, *engine) != -1;
    EXPECT_EQ(read, presetSlotCount);
    EXPECT_EQ(engine->presetCount, presetSlotCount);
}

TEST_F(PresetFileTest, SavedPresetTextAndTheFileReadBackGiveTheSameValues) {
    engine->presetCount = 2;
    ASSERT_EQ(engine->appendPreset(savedPresetText("Mine", vagaryParameters)), 2);
    EXPECT_EQ(slot(2), "<Mine>" + std::string(vagaryParameters) + "\n\n");
    ASSERT_TRUE(writePresetFile(temp.file("Mine.pyl"), "Mine", vagaryParameters, "", ""));
    ASSERT_EQ(appendPresetFile(temp.dir(), "Mine.pyl", *engine), 3);
    const PresetParams saved = parsePresetText(slot(2).c_str());
    const PresetParams read = parsePresetText(slot(3).c_str());
    EXPECT_EQ(std::memcmp(&saved, &read, sizeof saved), 0);
}

TEST_F(PresetFileTest, AFileWithoutANameReads) {
    // As an older version saved it.
    ASSERT_TRUE(writePresetFile(temp.file(".pyl"), "", "6.", "", ""));
    ASSERT_EQ(appendPresetFile(temp.dir(), ".pyl", *engine), 0);
    EXPECT_EQ(engine->presetSlotName(0), "");
    EXPECT_EQ(slot(0), "<>6.\n");
}

}  // namespace
