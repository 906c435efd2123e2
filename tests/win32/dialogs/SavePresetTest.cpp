// Saving the current parameters as a preset: the file with its eight lines, the new
// list entry and library slot, the overwrite question's three answers, names that can't
// become file names, the full library, and a file that can't be written.
#include <gtest/gtest.h>
#include <algorithm>
#include "tests/win32/dialogs/DialogTestSupport.h"
#include "dialogs/SaveMessages.h"
#include "render/PresetParams.h"
#include "settings/PlatformFiles.h"
#include "settings/PresetFile.h"
#include "ui/Application.h"

namespace {

// Drives the dialog's save from the button press to the finished file and checks what it leaves on
// disk, in the preset list and in the engine's library. A test queues its answers in a ModalScript
// first and then calls save(), because the click doesn't return until the windows it opened are
// gone. The script acts inside those windows, and the checks follow once it is through. The
// fixture starts with two preset files and an open dialog, so a list of 2 means nothing was added
// and 3 means one new preset.
const char overwriteCaption[] = "Something strange";

class SavePresetTest : public DialogTest {
protected:
    // The files must be in the directory before open(), since the dialog reads them as it opens,
    // and the engine whose parameters are noted exists only after it.
    void SetUp() override {
        DialogTest::SetUp();
        addPresetFiles(2);
        open();
        parameters = formatPresetParams(engine().currentParams());
    }
    // Presses the dialog's save button while the script answers the windows it opens.
    void save(ModalScript& script) {
        // Both messages are sent, not posted, so the modal windows come and go inside these calls.
        // A step missing from the script would leave a window waiting until the script's time
        // limit closes it.
        SendMessageA(dialog().SavePreset->handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        SendMessageA(dialog().SavePreset->handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        EXPECT_TRUE(script.finished());
        EXPECT_FALSE(script.timedOut());
        // The dialog's timer has to be running after a save of whatever outcome: written,
        // cancelled, refused or failed.
        EXPECT_TRUE(dialog().Timer1.enabled());
    }
    static std::string fileBytes(const std::string& name, const std::string& params, const std::string& author,
                                 const std::string& email) {
        return "Pyrolume preset.Version 1.0\n<" + name + ">" + params + "\n\nAuthor: " + author +
               "\nAuthors email: " + email + "\n\nCheck for upgrade at Quillmark " +
               "https://pyrolume.example.org/\nMassaraksh i Massaraksh...\n";
    }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (int i = 0; i < dialog().presetsCB->count(); ++i)
            names.push_back(dialog().presetsCB->item(i));
        return names;
    }
    // The engine's parameters as the dialog opened with them. A test that changes the engine
    // afterwards can't compare a saved file with this text.
    std::string parameters;
};

TEST_F(SavePresetTest, SavingWritesTheFileAndPutsTheEntryWhereTheNextOpeningListsIt) {
    ModalScript script;
    script.then(namingDialogShown(), [](HWND window) {
        typeNames("Comet", "Ann", "ann@example.org")(window);
        pressSave()(window);
    });
    // Random picks are switched on first, so the 0 expected below can only come from the save.
    engine().randomPreset = 1;
    save(script);

    EXPECT_EQ(readFile(path("Comet.pyl")), fileBytes("Comet", parameters, "Ann", "ann@example.org"));
    // Comet.pyl comes before preset0.pyl and preset1.pyl in a scan.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Comet", engine().presetLibrary.slotName(1),
                                                  engine().presetLibrary.slotName(2)}));
    // A slot holds the file's second line and the blank line after it, without author or email.
    EXPECT_EQ(slotText(0), "<Comet>" + parameters + "\n\n");
    EXPECT_EQ(engine().presetLibrary.presetCount, 3);
    EXPECT_EQ(engine().randomPreset, 0);
    EXPECT_EQ(engine().presetIndex, 0);
    EXPECT_EQ(engine().burstCountdown, -1);
    EXPECT_FALSE(dialog().randomCB->checked());  // as random picks are off
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 0);

    // With the timer off, the tick called by hand is the only one. It takes the engine's
    // presetIndex from 0 back to -1, while the list must keep its selection at 0.
    dialog().Timer1.setEnabled(false);
    dialog().Timer1Timer();
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 0);
    EXPECT_EQ(engine().presetIndex, -1);
}

TEST_F(SavePresetTest, YesOverTheFileOfAListedPresetGivesItsEntryAndSlotTheNewText) {
    // preset0.pyl, read when the dialog opened, holds Vagary; file names ignore case.
    const auto names = listed();
    const int k = static_cast<int>(std::find(names.begin(), names.end(), "Vagary") - names.begin());
    // Had Vagary not been listed, find would give the end and k would be 2.
    ASSERT_LT(k, 2);
    ModalScript script;
    script.then(namingDialogShown(), typeNameAndSave("PRESET0"));
    script.then(messageBoxShown(overwriteCaption), answer(IDYES));
    save(script);
    EXPECT_EQ(readFile(path("preset0.pyl")),
              fileBytes("PRESET0", parameters, "Anonymous", "None of your business! :-)"));
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_EQ(listed()[k], "PRESET0");
    EXPECT_EQ(slotText(k), "<PRESET0>" + parameters + "\n\n");
    EXPECT_EQ(engine().presetLibrary.presetCount, 2);
    EXPECT_EQ(engine().presetIndex, k);

    // A preset saved while the dialog runs, saved again under its name.
    for (int32_t fade : {1, 2}) {
        // Different parameters for each pass, so the 2 found in the slot at the end proves that
        // the second save replaced the first.
        engine().fadeStep = fade;
        ModalScript again;
        again.then(namingDialogShown(), typeNameAndSave("Comet"));
        // Comet.pyl doesn't exist on the first pass, so only the second is asked about it.
        if (fade == 2)
            again.then(messageBoxShown(overwriteCaption), answer(IDYES));
        save(again);
    }
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(listed()[0], "Comet");
    EXPECT_EQ(parsePresetText(slotText(0).c_str()).fadeStep, 2);
    EXPECT_EQ(engine().presetIndex, 0);
}

TEST_F(SavePresetTest, YesOverAFileTheLibraryDoesntHoldReplacesItAndAddsAnEntry) {
    // Written after the dialog has opened, so the file exists on disk but has no entry or slot.
    writeFile(path("Old.pyl"), "old content\n");
    ModalScript script;
    script.then(namingDialogShown(), typeNameAndSave("Old"));
    script.then(messageBoxShown(overwriteCaption), answer(IDYES));
    save(script);
    ASSERT_EQ(script.messages.size(), 1u);
    // The question says which file it would replace.
    EXPECT_EQ(script.messages[0], "This file already exists.Replace existing file?\n\n" + path("Old.pyl"));
    EXPECT_EQ(readFile(path("Old.pyl")), fileBytes("Old", parameters, "Anonymous", "None of your business! :-)"));
    EXPECT_EQ(dialog().presetsCB->count(), 3);
    EXPECT_EQ(dialog().presetsCB->item(0), "Old");
}

TEST_F(SavePresetTest, NoAsksForTheNameAgainWithTheTextsLeft) {
    writeFile(path("Old.pyl"), "old content\n");
    std::string nameShownAgain;
    ModalScript script;
    script.then(namingDialogShown(), [](HWND window) {
        typeNames("Old", "Bo", "bo@example.org")(window);
        pressSave()(window);
    });
    script.then(messageBoxShown(overwriteCaption), answer(IDNO));
    script.then(namingDialogShown(), [&](HWND window) {
        nameShownAgain = namePresetForm->prName->text();
        typeNameAndSave("New")(window);
    });
    save(script);
    EXPECT_EQ(nameShownAgain, "Old");
    EXPECT_EQ(readFile(path("Old.pyl")), "old content\n");
    // The second round typed only a name; the author and email are left from the first.
    EXPECT_EQ(readFile(path("New.pyl")), fileBytes("New", parameters, "Bo", "bo@example.org"));
    EXPECT_EQ(dialog().presetsCB->count(), 3);
}

TEST_F(SavePresetTest, CancelInTheQuestionOrTheNamingDialogWritesNothing) {
    writeFile(path("Old.pyl"), "old content\n");
    {
        ModalScript script;
        script.then(namingDialogShown(), typeNameAndSave("Old"));
        script.then(messageBoxShown(overwriteCaption), answer(IDCANCEL));
        save(script);
    }
    {
        ModalScript script;
        script.then(namingDialogShown(), [](HWND window) {
            namePresetForm->prName->setText("Fresh");
            pressCancel()(window);
        });
        save(script);
    }
    EXPECT_EQ(readFile(path("Old.pyl")), "old content\n");
    EXPECT_FALSE(fileExists(path("Fresh.pyl")));
    EXPECT_EQ(dialog().presetsCB->count(), 2);
    EXPECT_EQ(engine().presetLibrary.presetCount, 2);
}

// One name the dialog must refuse. The label is there because test names may hold only letters,
// digits and underscores, while the typed names include blanks and a backslash.
struct RefusedName {
    const char* label;
    std::string name;
    PresetNameProblem problem;
};

class RefusedNameTest : public SavePresetTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameTest, SaysWhyAndAsksAgainWithTheTextsLeft) {
    const RefusedName& refused = GetParam();
    std::string nameShownAgain;
    ModalScript script;
    script.then(namingDialogShown(), typeNameAndSave(refused.name));
    script.then(messageBoxShown(ui::application.title().c_str()), answer(IDOK));
    script.then(namingDialogShown(), [&](HWND window) {
        nameShownAgain = namePresetForm->prName->text();
        pressCancel()(window);
    });
    save(script);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0], refusedNameMessage(refused.problem));
    EXPECT_EQ(nameShownAgain, refused.name);
    EXPECT_EQ(dialog().presetsCB->count(), 2);
    EXPECT_EQ(engine().presetLibrary.presetCount, 2);
    EXPECT_EQ(listPresetFiles(dir.path().c_str()).size(), 2u);
}

// Where a name breaks several rules, the table fixes which one is reported: Windows forbids both
// the backslash and the closing bracket in file names, yet each has its own problem here. The
// bracket would also end the name early in the file's second line. The 250 letters are fine as
// characters, but with the separator and .pyl they make 255 on top of the directory's own length.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values(RefusedName{"empty", "", PresetNameProblem::blankName},
                                           RefusedName{"blanks", "  ", PresetNameProblem::blankName},
                                           RefusedName{"subfolder", "sub\\name", PresetNameProblem::pathCharacter},
                                           RefusedName{"bracket", "two>words", PresetNameProblem::closingBracket},
                                           RefusedName{"question", "why?", PresetNameProblem::forbiddenCharacter},
                                           RefusedName{"device", "con", PresetNameProblem::deviceName},
                                           RefusedName{"long", std::string(250, 'x'), PresetNameProblem::pathTooLong}),
                         [](const ::testing::TestParamInfo<RefusedName>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(SavePresetTest, AFullLibraryRefusesToSaveAndWritesNothing) {
    // Only the count is raised; no files are needed for the library to look full. The script has
    // no step for the naming dialog, so the refusal must come before a name is asked for.
    engine().presetLibrary.presetCount = presetSlotCount;
    ModalScript script;
    script.then(messageBoxShown(ui::application.title().c_str()), answer(IDOK));
    save(script);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0], fullLibraryMessage());
    EXPECT_EQ(engine().presetLibrary.presetCount, presetSlotCount);
    EXPECT_EQ(listPresetFiles(dir.path().c_str()).size(), 2u);
}

TEST_F(SavePresetTest, AFileThatCantBeWrittenIsReportedAndAddsNothing) {
    // A folder of that name stands where the file would go.
    ASSERT_TRUE(CreateDirectoryA(path("Blocked.pyl").c_str(), nullptr));
    ModalScript script;
    script.then(namingDialogShown(), typeNameAndSave("Blocked"));
    // The folder counts as an existing file, so the question comes first; the write fails only
    // after Yes.
    script.then(messageBoxShown(overwriteCaption), answer(IDYES));
    script.then(messageBoxShown(ui::application.title().c_str()), answer(IDOK));
    save(script);
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(script.messages[1], unwrittenPresetMessage(path("Blocked.pyl")));
    EXPECT_EQ(dialog().presetsCB->count(), 2);
    EXPECT_EQ(engine().presetLibrary.presetCount, 2);
    RemoveDirectoryA(path("Blocked.pyl").c_str());
}

}  // namespace
