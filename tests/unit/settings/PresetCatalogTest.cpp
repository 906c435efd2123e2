#include "settings/PresetCatalog.h"
#include "settings/FilePaths.h"
#include "settings/PresetFile.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string presetText(const std::string& name, int value) {
    return "<" + name + ">" + std::to_string(value) + ".\n";
}

void writePreset(const std::string& path, const std::string& name, int value) {
    writeBytes(path, "Pyrolume preset.Version 1.0\n" + presetText(name, value));
}

std::vector<std::string> namesOf(const PresetLibrary& library) {
    std::vector<std::string> names;
    for (int32_t k = 0; k < library.usedSlots(); ++k)
        names.push_back(library.slotName(k));
    return names;
}

class PresetCatalogTest : public ::testing::Test {
protected:
    TempDir temp;
    PresetCatalog catalog;
    std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();

    // Preset files named as given, each preset named as its file.
    void writePresets(const TempDir& dir, const std::vector<std::string>& names) {
        for (const std::string& name : names)
            writePreset(dir.file(name + ".pyl"), name, 1);
    }
    void scan() { catalog.scan({temp.dir()}, *library); }
    // What the next opening of the dialog would read.
    std::vector<std::string> rescanned() {
        PresetCatalog fresh;
        const auto again = std::make_unique<PresetLibrary>();
        fresh.scan({temp.dir()}, *again);
        return namesOf(*again);
    }
};

TEST_F(PresetCatalogTest, ScanReadsTheFilesInTheOrderWindowsListsThem) {
    // Letters without regard to case; "_" (95) comes after the capital letters.
    writePresets(temp, {"b", "_x", "Cinder", "a"});
    writeBytes(temp.file("notes.txt"), "not a preset");
    std::vector<int32_t> filled;
    catalog.scan({temp.dir()}, *library, [&](int32_t slot) { filled.push_back(slot); });
    EXPECT_EQ(namesOf(*library), (std::vector<std::string>{"a", "b", "Cinder", "_x"}));
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(catalog.slotOfFile(temp.file("Cinder.pyl")), 2);
    EXPECT_EQ(catalog.slotOfFile(temp.file("missing.pyl")), -1);
}

TEST_F(PresetCatalogTest, DirectoriesInTurnAnEarlierNameHidingALaterOne) {
    TempDir other;
    writePresets(temp, {"b", "a"});
    writePreset(other.file("a.pyl"), "hidden", 1);
    writePresets(other, {"c", "0"});
    catalog.scan({temp.dir(), other.dir(), temp.file("absent")}, *library);
    EXPECT_EQ(namesOf(*library), (std::vector<std::string>{"a", "b", "0", "c"}));
    EXPECT_EQ(catalog.slotOfFile(other.file("c.pyl")), 3);
}

TEST_F(PresetCatalogTest, ScanKeepsTheFirst128FilesThatRead) {
    for (int i = 0; i < presetSlotCount + 2; ++i)
        writePreset(temp.file("p" + std::to_string(1000 + i) + ".pyl"), "p", i);
    library->append("<left over>");
    scan();
    EXPECT_EQ(library->presetCount, presetSlotCount);
    EXPECT_EQ(library->slot(0), presetText("p", 0));
    EXPECT_EQ(library->slot(presetSlotCount - 1), presetText("p", presetSlotCount - 1));
}

TEST_F(PresetCatalogTest, ANewPresetGoesWhereTheNextScanReadsIt) {
    for (const std::string name : {"Aardvark", "Bz", "Zombie", "ash", "_z"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        writePresets(dir, {"Aster", "Borealis", "Cinder", "Vagary"});
        catalog.scan({dir.dir()}, *library);
        writePreset(dir.file(name + ".pyl"), name, 2);
        const PresetCatalog::Stored stored = catalog.store(name + ".pyl", "<" + name + ">2.\n\n", *library);
        ASSERT_NE(stored.slot, -1);
        EXPECT_TRUE(stored.added);
        EXPECT_EQ(library->slotName(stored.slot), name);
        EXPECT_EQ(catalog.slotOfFile(dir.file(name + ".pyl")), stored.slot);
        PresetCatalog fresh;
        const auto again = std::make_unique<PresetLibrary>();
        fresh.scan({dir.dir()}, *again);
        EXPECT_EQ(namesOf(*library), namesOf(*again));
    }
}

#ifndef _WIN32
// Only a file system that tells letter cases apart holds both names (Windows, and Wine
// on Linux, take them for one file).
TEST_F(PresetCatalogTest, NamesAlikeButForCaseTakeTheCapitalFirst) {
    writePresets(temp, {"b", "a", "B"});
    scan();
    EXPECT_EQ(namesOf(*library), (std::vector<std::string>{"a", "B", "b"}));
    writePresets(temp, {"A"});
    const PresetCatalog::Stored stored = catalog.store("A.pyl", "<A>1.\n\n", *library);
    EXPECT_EQ(stored.slot, 0);
    EXPECT_EQ(namesOf(*library), rescanned());
}
#endif

TEST_F(PresetCatalogTest, OnlyACatalogOfOneDirectoryStores) {
    TempDir other;
    writePresets(temp, {"Aster"});
    writePresets(other, {"Vagary"});
    catalog.scan({temp.dir(), other.dir()}, *library);
    const std::string before(library->usedBlock());
    writePresets(temp, {"Vagary"});  // now hiding the other directory's
    const PresetCatalog::Stored stored = catalog.store("Vagary.pyl", "<Vagary>2.\n\n", *library);
    EXPECT_EQ(stored.slot, -1);
    EXPECT_EQ(std::string(library->usedBlock()), before);
}

TEST_F(PresetCatalogTest, APresetSavedOverItsFileKeepsItsSlot) {
    writePresets(temp, {"Aster", "Borealis", "Cinder"});
    scan();
    writePreset(temp.file("Borealis.pyl"), "Borealis", 7);
    const PresetCatalog::Stored stored = catalog.store("Borealis.pyl", "<Borealis>7.\n\n", *library);
    EXPECT_EQ(stored.slot, 1);
    EXPECT_FALSE(stored.added);
    EXPECT_EQ(library->slot(1), "<Borealis>7.\n\n");
    EXPECT_EQ(namesOf(*library), rescanned());
}

TEST_F(PresetCatalogTest, NothingChangesWhenTheLibraryHasNoRoom) {
    for (int i = 0; i < presetSlotCount; ++i)
        writePreset(temp.file("p" + std::to_string(1000 + i) + ".pyl"), "p", i);
    scan();
    const std::string before(library->usedBlock());
    EXPECT_EQ(catalog.store("a.pyl", "<a>1.\n\n", *library).slot, -1);
    EXPECT_EQ(catalog.store("p1000.pyl", std::string(presetSlotSize, 'x'), *library).slot, -1);
    EXPECT_EQ(std::string(library->usedBlock()), before);
    EXPECT_EQ(catalog.store("p1000.pyl", "<p>9.\n\n", *library).slot, 0) << "a known file keeps its slot";
}

TEST(SlotOfStoredPreset, FindsTheStoredPresetWhereverTheFilesPutItNow) {
    const auto library = std::make_unique<PresetLibrary>();
    // Slots 5 to 7 share a name: only their texts tell them apart.
    for (const std::string& text :
         {presetText("Aardvark", 1), presetText("Aster", 2), presetText("Twin", 3), presetText("Twin", 3),
          presetText("Edited", 5), presetText("Dup", 1), presetText("Dup", 2), std::string("<Dup>3.\n\n")})
        library->append(text);
    struct Case {
        int32_t storedIndex;
        std::optional<std::string> storedText;
        int32_t slot;
    };
    for (const Case& c : {
             Case{1, presetText("Aster", 2), 1},   // nothing changed
             Case{0, "<Aster>2.\n\n", 1},          // saved in the dialog, a file added before it since
             Case{6, "<Dup>2.\n\n", 6},            // saved in the dialog: the line ends differ, the text is the same
             Case{7, "<Dup>3.\n", 7},              // and the other way round
             Case{3, presetText("Twin", 3), 3},    // two alike: the stored slot is one of them
             Case{9, presetText("Twin", 3), 2},    // the first alike
             Case{4, presetText("Edited", 4), 4},  // its file edited since: found by name
             Case{2, presetText("Gone", 6), -1},   // its file removed
             Case{2, std::nullopt, 2}, Case{7, std::nullopt, 7},  // no text stored: the index as it stands
         }) {
        EXPECT_EQ(slotOfStoredPreset(*library, c.storedIndex, c.storedText), c.slot) << c.storedIndex;
    }
}

}  // namespace
