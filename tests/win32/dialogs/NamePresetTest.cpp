// The naming dialog: what a showing ends with for each way of closing it, the texts
// kept between showings, the edits lying on the window's colour, and the tab order.
#include <gtest/gtest.h>
#include <vector>
#include "tests/win32/dialogs/DialogTestSupport.h"
#include "ui/Application.h"

namespace {

// Opens the dialogs with no preset files, as these tests look only at the naming dialog. Each test
// may show the same form several times.
class NamePresetTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        open();
    }
    // Shows the dialog modally while the script acts in it.
    void showWith(ModalScript::Act act) {
        // Made before showModal(), which returns only once the dialog has closed; the script's
        // timer does the closing from inside it.
        ModalScript script;
        script.then(namingDialogShown(), act);
        naming().showModal();
        EXPECT_TRUE(script.finished());
        EXPECT_FALSE(script.timedOut());
    }
};

TEST_F(NamePresetTest, SaveAtOnceGivesTheInitialTexts) {
    showWith(pressSave());
    EXPECT_EQ(naming().accepted, 1);
    EXPECT_EQ(naming().prName->text(), "Unnamed");
    EXPECT_EQ(naming().prAuthor->text(), "Anonymous");
    EXPECT_EQ(naming().authEmail->text(), "None of your business! :-)");
    EXPECT_FALSE(IsWindowVisible(naming().handle()));
}

TEST_F(NamePresetTest, CancelAndTheTitleBarCloseBothGiveNotAccepted) {
    showWith(pressCancel());
    EXPECT_EQ(naming().accepted, 0);
    // Shows the same form a second time, now closed by the message the title bar's button leads
    // to.
    showWith([](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(naming().accepted, 0);
}

TEST_F(NamePresetTest, NextShowingStartsNotAcceptedWithTheTextsLeft) {
    showWith([](HWND window) {
        typeNames("Comet", "Ann", "ann@example.org")(window);
        pressSave()(window);
    });
    ASSERT_EQ(naming().accepted, 1);

    // Neither of the values accepted takes here, so a 0 later proves that the script really read
    // it.
    int32_t acceptedWhenShown = -1;
    std::string nameWhenShown;
    showWith([&](HWND window) {
        // Must be read while the dialog is up: this showing also ends not accepted, so a check
        // afterwards couldn't tell a reset at the start from the result of closing.
        acceptedWhenShown = naming().accepted;
        nameWhenShown = naming().prName->text();
        PostMessageA(window, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(acceptedWhenShown, 0);
    EXPECT_EQ(nameWhenShown, "Comet");
    EXPECT_EQ(naming().prAuthor->text(), "Ann");
    EXPECT_EQ(naming().authEmail->text(), "ann@example.org");
}

TEST_F(NamePresetTest, WindowAndEditsTakeTheSlateBlueAndTabRunsThroughFieldsAndButtons) {
    uint32_t editGround = 0;
    std::vector<HWND> focused;
    showWith([&](HWND window) {
        // Without text, the pixel sampled below is the edit's ground and not part of a letter.
        naming().prName->setText("");
        EXPECT_TRUE(pumpUntilPainted(window));
        editGround = clientPixel(naming().prName->handle(), 150, 10);
        focused.push_back(GetFocus());
        // Five presses visit the other four controls and return to the name field, giving six
        // handles with the one focused at the start.
        for (int press = 0; press < 5; ++press) {
            // Through the application's message loop, as the keyboard's keys come.
            PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
            ui::application.processMessages();
            focused.push_back(GetFocus());
        }
        pressCancel()(window);
    });
    // 11563120 is 0xB07070. A COLORREF keeps blue in its high byte, so this is red 0x70, green
    // 0x70, blue 0xB0, the same colour as the pixel 0x7070B0 with red first.
    EXPECT_EQ(naming().Color, static_cast<COLORREF>(11563120));
    EXPECT_EQ(editGround, 0x7070B0u);
    EXPECT_EQ(focused, (std::vector<HWND>{naming().prName->handle(), naming().prAuthor->handle(),
                                          naming().authEmail->handle(), naming().SpeedButton1->handle(),
                                          naming().SpeedButton2->handle(), naming().prName->handle()}));
}

}  // namespace
