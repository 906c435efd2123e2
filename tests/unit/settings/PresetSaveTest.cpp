#include "settings/PresetSave.h"
#include "settings/FilePaths.h"
#include "tests/unit/settings/ScriptedFilePrompts.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* oldFile = "Pyrolume preset.Version 1.0\n<Borealis>1.\n";

// Answers the flow's questions from a script and notes what it was told.
class ScriptedPrompts : public ScriptedFilePrompts, public PresetSavePrompts {
public:
    std::deque<std::optional<std::string>> names;  // nothing: cancel

    std::optional<PresetNaming> askName() override {
        events.push_back("name?");
        if (names.empty() || !names.front()) {
            names.clear();
            return std::nullopt;
        }
        const std::string name = *names.front();
        names.pop_front();
        return PresetNaming{name, "Anonymous", "None"};
    }
    void tellRefusedName(PresetNameProblem) override { events.push_back("refused"); }
};

class PresetSaveTest : public ::testing::Test {
protected:
    TempDir temp;
    PresetCatalog catalog;
    std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();
    ScriptedPrompts prompts;
    PresetParams current = parsePresetText("<x>1.2.3.4.5.6.7.8.9.10.11.12.3.180.180.");

    void SetUp() override {
        for (const std::string name : {"Aster", "Borealis", "Cinder"})
            writeBytes(temp.file(name + ".pyl"), "Pyrolume preset.Version 1.0\n<" + name + ">1.\n");
        catalog.scan({temp.dir()}, *library);
    }
    PresetCatalog::Stored save() { return savePreset(temp.dir(), current, catalog, *library, prompts); }
    std::vector<std::string> names() const {
        std::vector<std::string> listed;
        for (int32_t k = 0; k < library->usedSlots(); ++k)
            listed.push_back(library->slotName(k));
        return listed;
    }
};

const std::string savedText = "<Aardvark>1.2.3.4.5.6.7.8.9.10.11.12.3.180.180.\n\n";

TEST_F(PresetSaveTest, ANewNameIsWrittenAndTakesItsPlaceInTheCatalogOrder) {
    prompts.names = {"Aardvark"};
    const PresetCatalog::Stored stored = save();
    EXPECT_EQ(stored.slot, 0);
    EXPECT_TRUE(stored.added);
    EXPECT_EQ(library->slot(0), savedText);
    EXPECT_EQ(names(), (std::vector<std::string>{"Aardvark", "Aster", "Borealis", "Cinder"}));
    EXPECT_EQ(readBytes(temp.file("Aardvark.pyl")).substr(28, savedText.size()), savedText);
    EXPECT_EQ(prompts.events, (std::vector<std::string>{"name?"}));
}

TEST_F(PresetSaveTest, AnExistingFileIsReplacedOnlyAfterAYes) {
    struct Case {
        std::deque<std::optional<std::string>> names;
        std::deque<OverwriteAnswer> answers;
        std::vector<std::string> events;
        int32_t slot;
    };
    for (const Case& c : {
             Case{{"Borealis"}, {OverwriteAnswer::yes}, {"name?", "replace Borealis.pyl?"}, 1},
             Case{{"Borealis", std::nullopt}, {OverwriteAnswer::no}, {"name?", "replace Borealis.pyl?", "name?"}, -1},
             Case{{"Borealis"}, {OverwriteAnswer::cancel}, {"name?", "replace Borealis.pyl?"}, -1},
             Case{{"Borealis", "Zinc"}, {OverwriteAnswer::no}, {"name?", "replace Borealis.pyl?", "name?"}, 3},
         }) {
        SCOPED_TRACE(c.slot);
        writeBytes(temp.file("Borealis.pyl"), oldFile);
        catalog.scan({temp.dir()}, *library);
        prompts = ScriptedPrompts();
        prompts.names = c.names;
        prompts.overwrites = c.answers;
        const PresetCatalog::Stored stored = save();
        EXPECT_EQ(prompts.events, c.events);
        EXPECT_EQ(stored.slot, c.slot);
        const bool replaced = c.answers.front() == OverwriteAnswer::yes;
        EXPECT_EQ(readBytes(temp.file("Borealis.pyl")) == oldFile, !replaced);
        EXPECT_EQ(library->slotName(1), "Borealis");
        EXPECT_EQ(library->usedSlots(), c.slot == 3 ? 4 : 3) << "a replaced file keeps its one slot";
        std::filesystem::remove(temp.file("Zinc.pyl"));
    }
}

TEST_F(PresetSaveTest, ARefusedNameIsSaidAndAskedAgain) {
    prompts.names = {"a/b", "   ", "Aardvark"};
    EXPECT_EQ(save().slot, 0);
    EXPECT_EQ(prompts.events, (std::vector<std::string>{"name?", "refused", "name?", "refused", "name?"}));
}

TEST_F(PresetSaveTest, NothingIsAskedOrWrittenWhenTheLibraryIsFull) {
    library->presetCount = presetSlotCount;
    prompts.names = {"Aardvark"};
    EXPECT_EQ(save().slot, -1);
    EXPECT_EQ(prompts.events, (std::vector<std::string>{"full"}));
    EXPECT_FALSE(std::filesystem::exists(temp.file("Aardvark.pyl")));
}

TEST_F(PresetSaveTest, AFileThatCantBeWrittenIsSaidAndChangesNothing) {
    std::filesystem::create_directory(temp.file("Aardvark.pyl"));  // no file can take a directory's place
    prompts.names = {"Aardvark"};
    prompts.overwrites = {OverwriteAnswer::yes};
    EXPECT_EQ(save().slot, -1);
    EXPECT_EQ(prompts.events, (std::vector<std::string>{"name?", "replace Aardvark.pyl?", "unwritten"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Aster", "Borealis", "Cinder"}));
}

}  // namespace
