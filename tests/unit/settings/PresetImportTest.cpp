#include "settings/PresetImport.h"
#include "tests/unit/settings/ScriptedFilePrompts.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

std::string presetFile(const std::string& name, const std::string& author = "Ann") {
    return "Pyrolume preset.Version 1.0\n<" + name + ">1.2.3.4.5.6.7.8.9.10.11.12.3.180.180.\n\nAuthor: " + author +
           "\n";
}

// Answers the replace question from a script and notes what it was told.
class ScriptedPrompts : public ScriptedFilePrompts, public PresetImportPrompts {
public:
    void tellNotPreset(const std::string&) override { events.push_back("not a preset"); }
    void tellUnfitFileName(const std::string& fileName, PresetNameProblem) override {
        events.push_back("unfit " + fileName);
    }
};

class PresetImportTest : public ::testing::Test {
protected:
    TempDir install, elsewhere;
    PresetCatalog catalog;
    std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();
    ScriptedPrompts prompts;

    void SetUp() override {
        for (const std::string name : {"Aster", "Cinder"})
            writeBytes(install.file(name + ".pyl"), presetFile(name));
        catalog.scan({install.dir()}, *library);
    }
    PresetCatalog::Stored take(const std::string& source) {
        return importPresetFile(install.dir(), source, catalog, *library, prompts);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> listed;
        for (int32_t k = 0; k < library->usedSlots(); ++k)
            listed.push_back(library->slotName(k));
        return listed;
    }
    std::vector<std::string> installed() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(install.dir()))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(PresetImportTest, AFileFromElsewhereIsCopiedUnderItsOwnNameAndListedInOrder) {
    const std::string bytes = presetFile("Nova by Ann") + "Massaraksh i Massaraksh...\n";
    writeBytes(elsewhere.file("Borealis.pyl"), bytes);
    const PresetCatalog::Stored stored = take(elsewhere.file("Borealis.pyl"));
    EXPECT_EQ(stored.slot, 1);
    EXPECT_TRUE(stored.added);
    EXPECT_EQ(readBytes(install.file("Borealis.pyl")), bytes);
    EXPECT_EQ(library->slot(1), "<Nova by Ann>1.2.3.4.5.6.7.8.9.10.11.12.3.180.180.\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Aster", "Nova by Ann", "Cinder"}));
    EXPECT_TRUE(prompts.events.empty());
}

TEST_F(PresetImportTest, WhatIsNoPresetFileIsSaidAndChangesNothing) {
    std::filesystem::create_directory(elsewhere.file("Folder.pyl"));
    const struct {
        const char* fileName;
        std::string bytes;  // empty: no file of this name is made
    } cases[] = {
        {"Missing.pyl", ""},
        {"Folder.pyl", ""},
        {"Notes.txt", presetFile("Notes")},
        {"Letter.pyl", "Dear Ann,\nhere is my preset.\n"},
        {"Header.pyl", std::string(300, 'x') + "\n<Header>1.2.3.4.5.6.7.8.9.10.11.12.3.180.180.\n"},
        {"Zeros.pyl", "Pyrolume preset.Version 1.0\n<Ze\0ro>1.2.3.4.5.6.7.8.9.10.11.12.3.180.180.\n"s},
        {"Huge.pyl", presetFile("Huge") + std::string(100 * 1024, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        if (!c.bytes.empty())
            writeBytes(elsewhere.file(c.fileName), c.bytes);
        prompts.events.clear();
        EXPECT_EQ(take(elsewhere.file(c.fileName)).slot, -1);
        EXPECT_EQ(prompts.events, (std::vector<std::string>{"not a preset"}));
    }
    EXPECT_EQ(installed(), (std::vector<std::string>{"Aster.pyl", "Cinder.pyl"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Aster", "Cinder"}));
}

TEST_F(PresetImportTest, AnotherFileOfTheNameIsReplacedOnlyAfterAYes) {
    const std::string theirs = presetFile("Cinder", "Bob");
    writeBytes(elsewhere.file("Cinder.pyl"), theirs);
    for (const OverwriteAnswer answer : {OverwriteAnswer::no, OverwriteAnswer::cancel, OverwriteAnswer::yes}) {
        prompts = ScriptedPrompts();
        prompts.overwrites = {answer};
        const PresetCatalog::Stored stored = take(elsewhere.file("Cinder.pyl"));
        EXPECT_EQ(prompts.events, (std::vector<std::string>{"replace Cinder.pyl?"}));
        const bool replaced = answer == OverwriteAnswer::yes;
        EXPECT_EQ(stored.slot, replaced ? 1 : -1);
        EXPECT_FALSE(stored.added);
        EXPECT_EQ(readBytes(install.file("Cinder.pyl")) == theirs, replaced);
        EXPECT_EQ(library->usedSlots(), 2);
    }
}

TEST_F(PresetImportTest, TheSameFileOrTheSameBytesAreOnlyFound) {
    writeBytes(elsewhere.file("Cinder.pyl"), presetFile("Cinder"));
    for (const std::string& source : {install.file("Cinder.pyl"), elsewhere.file("Cinder.pyl")}) {
        SCOPED_TRACE(source);
        const PresetCatalog::Stored stored = take(source);
        EXPECT_EQ(stored.slot, 1);
        EXPECT_FALSE(stored.added);
        EXPECT_TRUE(prompts.events.empty());
    }
    // Found even in a full library, which only a new slot would need room in.
    library->presetCount = presetSlotCount;
    EXPECT_EQ(take(install.file("Cinder.pyl")).slot, 1);
    EXPECT_TRUE(prompts.events.empty());
}

TEST_F(PresetImportTest, AFullLibraryIsSaidAsASaveSaysIt) {
    writeBytes(elsewhere.file("Borealis.pyl"), presetFile("Borealis"));
    library->presetCount = presetSlotCount;
    EXPECT_EQ(take(elsewhere.file("Borealis.pyl")).slot, -1);
    EXPECT_EQ(prompts.events, (std::vector<std::string>{"full"}));
    EXPECT_FALSE(std::filesystem::exists(install.file("Borealis.pyl")));
}

TEST_F(PresetImportTest, ANameThatCantBeAFileThereIsSaid) {
    std::vector<std::string> unfit = {" .pyl"};
#ifndef _WIN32
    unfit.push_back("nul.pyl");  // a device there, a file here
#endif
    for (const std::string& fileName : unfit) {
        SCOPED_TRACE(fileName);
        writeBytes(elsewhere.file(fileName), presetFile("Odd"));
        prompts.events.clear();
        EXPECT_EQ(take(elsewhere.file(fileName)).slot, -1);
        EXPECT_EQ(prompts.events, (std::vector<std::string>{"unfit " + fileName}));
    }
    // A name that fits where it comes from but not into the installation directory.
    const std::string deep = install.file(std::string(100, 'd'));
    std::filesystem::create_directories(deep + "/" + std::string(100, 'e'));
    const std::string longName = std::string(80, 'n') + ".pyl";
    writeBytes(elsewhere.file(longName), presetFile("Long"));
    prompts.events.clear();
    EXPECT_EQ(importPresetFile((deep + "/" + std::string(100, 'e')).c_str(), elsewhere.file(longName), catalog,
                               *library, prompts)
                  .slot,
              -1);
    EXPECT_EQ(prompts.events, (std::vector<std::string>{"unfit " + longName}));
}

TEST(FileNameOfTest, OnlyTheLastPartOfAPathCounts) {
    EXPECT_EQ(fileNameOf("Vagary.pyl"), "Vagary.pyl");
    EXPECT_EQ(fileNameOf("/home/ann/../ann/Vagary.pyl"), "Vagary.pyl");
    EXPECT_EQ(fileNameOf("dir/"), "");
#ifdef _WIN32
    EXPECT_EQ(fileNameOf("C:\\Users\\Ann\\..\\Vagary.pyl"), "Vagary.pyl");
    EXPECT_EQ(fileNameOf("C:Vagary.pyl"), "Vagary.pyl");
#endif
}

}  // namespace
