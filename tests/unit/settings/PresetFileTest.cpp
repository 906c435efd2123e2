#include "settings/PresetFile.h"
#include "settings/FilePaths.h"
#include "settings/ReadLine.h"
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
    std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();

    std::string slot(int k) const { return std::string(library->slot(k)); }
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

TEST_F(PresetFileTest, ReadingAppendsLineTwoToTheLibrary) {
    ASSERT_TRUE(writePresetFile(temp.file("Vagary.pyl"), "Vagary", vagaryParameters, "a", "e"));
    library->presetCount = 4;
    ASSERT_EQ(appendPresetFile(temp.dir(), "Vagary.pyl", *library), 4);
    EXPECT_EQ(slot(4), "<Vagary>" + std::string(vagaryParameters) + "\n");
    EXPECT_EQ(library->slotName(4), "Vagary");
    EXPECT_EQ(library->presetCount, 5);
}

TEST_F(PresetFileTest, AnyFileThatOpensTakesOneSlot) {
    const std::string tooLong = "<Long>" + std::string(300, '1');
    const std::string endless = "<Endless>" + std::string(1000000, '2');
    struct Case {
        std::string content, slotText, listName;
    };
    for (const Case& c :
         {Case{"anything\n<A>1.2.\n\nAuthor: x\n", "<A>1.2.\n", "A"}, Case{"\n<B>3.\n", "<B>3.\n", "B"},
          Case{"no second line\n", "", ""}, Case{"", "", ""}, Case{presetFile(tooLong), tooLong.substr(0, 254), "Long"},
          Case{"P\n" + endless, endless.substr(0, 254), "Endless"}}) {
        SCOPED_TRACE(c.slotText);
        library->presetCount = 0;
        std::memset(library->slots, '#', 2 * presetSlotSize);
        writeBytes(temp.file("p.pyl"), c.content);
        ASSERT_EQ(appendPresetFile(temp.dir(), "p.pyl", *library), 0);
        EXPECT_EQ(slot(0), c.slotText);
        EXPECT_EQ(library->slotName(0), c.listName);
        EXPECT_EQ(library->presetCount, 1);
        EXPECT_EQ(library->slots[presetSlotSize], '#') << "wrote into the next slot";
    }
}

TEST_F(PresetFileTest, NothingChangesWhenNoSlotCanBeFilled) {
    writeBytes(temp.file("p.pyl"), presetFile("<A>1."));
    // No second line can be found after a first line that runs on.
    writeBytes(temp.file("endless.pyl"), std::string(lineBufferSize + lineSkipLimit, 'P') + "\n<A>1.\n");
    for (const char* name : {"missing.pyl", "endless.pyl"})
        EXPECT_EQ(appendPresetFile(temp.dir(), name, *library), -1) << name;
    EXPECT_EQ(library->presetCount, 0);
    for (int32_t count : {presetSlotCount, -1}) {
        library->presetCount = count;
        EXPECT_EQ(appendPresetFile(temp.dir(), "p.pyl", *library), -1);
        EXPECT_EQ(library->presetCount, count);
    }
}

TEST_F(PresetFileTest, ScanListsPlainPresetFilesAndReadsThemInOrder) {
    writeBytes(temp.file("b.pyl"), presetFile("<b>1."));
    writeBytes(temp.file("a.pyl"), presetFile("<a>2."));
    writeBytes(temp.file("UP.PYL"), presetFile("<UP>3."));
    writeBytes(temp.file("c.txt"), presetFile("<c>4."));
    writeBytes(temp.file("a.pyl.tmp"), presetFile("<t>5."));
    std::filesystem::create_directory(temp.file("dir.pyl"));
    // Names of devices to Windows, which it can't hold as files; and names like them.
    for (const char* name : {"nul.pyl", "COM1.pyl", "lpt9.PYL", "Con .pyl", "aux.x.pyl", "COM0.pyl", "console.pyl"})
        writeBytes(temp.file(name), presetFile("<d>6."));

    const std::vector<std::string> names = listPresetFiles(temp.dir());
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"COM0.pyl", "UP.PYL", "a.pyl", "b.pyl", "console.pyl"}));

    std::vector<std::string> listed;
    for (const std::string& name : names) {
        const int32_t k = appendPresetFile(temp.dir(), name, *library);
        ASSERT_EQ(k, static_cast<int32_t>(listed.size()));
        listed.push_back(library->slotName(k));
    }
    EXPECT_EQ(library->presetCount, 5);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"UP", "a", "b", "d", "d"}));
}

TEST_F(PresetFileTest, ScanNeverFillsMoreThanTheLibrary) {
    for (int i = 0; i < presetSlotCount + 2; ++i)
        writeBytes(temp.file("p" + std::to_string(i) + ".pyl"), presetFile("<p>" + std::to_string(i) + "."));
    int read = 0;
    for (const std::string& name : listPresetFiles(temp.dir()))
        read += appendPresetFile(temp.dir(), name, *library) != -1;
    EXPECT_EQ(read, presetSlotCount);
    EXPECT_EQ(library->presetCount, presetSlotCount);
}

TEST_F(PresetFileTest, SavedPresetTextAndTheFileReadBackGiveTheSameValues) {
    library->presetCount = 2;
    ASSERT_EQ(library->append(savedPresetText("Mine", vagaryParameters)), 2);
    EXPECT_EQ(slot(2), "<Mine>" + std::string(vagaryParameters) + "\n\n");
    ASSERT_TRUE(writePresetFile(temp.file("Mine.pyl"), "Mine", vagaryParameters, "", ""));
    ASSERT_EQ(appendPresetFile(temp.dir(), "Mine.pyl", *library), 3);
    const PresetParams saved = parsePresetText(slot(2).c_str());
    const PresetParams read = parsePresetText(slot(3).c_str());
    EXPECT_EQ(std::memcmp(&saved, &read, sizeof saved), 0);
}

TEST_F(PresetFileTest, AFileWithoutANameReads) {
    // As an older version saved it.
    ASSERT_TRUE(writePresetFile(temp.file(".pyl"), "", "6.", "", ""));
    ASSERT_EQ(appendPresetFile(temp.dir(), ".pyl", *library), 0);
    EXPECT_EQ(library->slotName(0), "");
    EXPECT_EQ(slot(0), "<>6.\n");
}

}  // namespace
