// The form layer's controls on the real Windows API: the event rules the dialogs rely
// on, notifications and colour requests reaching the controls through their parent,
// the drop-down height, the pictures with their hints and the flat button's click.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include "tests/win32/WindowTestSupport.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

namespace {

constexpr COLORREF formColor = RGB(128, 128, 207);

class PlainForm : public ui::Form {
public:
    PlainForm() {
        Caption = "Controls";
        Color = formColor;
        setBounds(50, 50, 400, 300);
        Visible = true;
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        form.create();
        ASSERT_TRUE(pumpUntilPainted(form.handle()));
    }
    void TearDown() override { resetApplication(); }

    // Inside a group box, as the dialogs hold them, so the notifications must pass the
    // box on their way.
    HWND box() {
        if (!group)
            group = std::make_unique<ui::GroupBox>(form.handle(), ui::Bounds{0, 0, 390, 290}, "Box", font, formColor);
        return group->handle();
    }

    PlainForm form;
    ui::Font font;
    std::unique_ptr<ui::GroupBox> group;
};

TEST_F(ControlsTest, CheckBoxClickRunsOnChangesOnly) {
    ui::CheckBox check(box(), {10, 20, 120, 17}, "Check", font, formColor);
    int clicks = 0;
    check.OnClick = [&] { ++clicks; };

    check.setChecked(false);  // as it was
    EXPECT_EQ(clicks, 0);
    check.setChecked(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(check.checked());
    check.setChecked(true);
    EXPECT_EQ(clicks, 1);

    // The user's click toggles the box and reports it once, with the new state in place.
    bool stateSeen = true;
    check.OnClick = [&] {
        ++clicks;
        stateSeen = check.checked();
    };
    SendMessageA(check.handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(stateSeen);
}

TEST_F(ControlsTest, ComboBoxSelectionFromCodeNeverRunsOnChangeButAPickDoes) {
    ui::ComboBox list(box(), {10, 20, 145, 24}, font, formColor);
    for (const char* text : {"one", "two", "three"})
        list.addItem(text);
    int changes = 0;
    list.OnChange = [&] { ++changes; };

    list.setItemIndex(2);
    EXPECT_EQ(list.itemIndex(), 2);
    list.setItemIndex(-1);
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(1);
    list.setItemIndex(3);  // names no entry
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(changes, 0);

    // The keyboard picks the next entry of a closed list, as the mouse does in the open one.
    list.setItemIndex(0);
    SetFocus(list.handle());
    SendMessageA(list.handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.item(1), "two");
}

TEST_F(ControlsTest, ComboBoxKeepsItsClosedHeightAndDropsAsManyRowsAsItHasUpToItsLimit) {
    struct Case {
        int entries;
        int rowsShown;
    };
    for (Case c : {Case{3, 3}, Case{14, 14}, Case{20, 14}}) {
        SCOPED_TRACE(c.entries);
        ui::ComboBox list(box(), {10, 20, 145, 24}, font, formColor, 14);
        for (int i = 0; i < c.entries; ++i)
            list.addItem("entry " + std::to_string(i));
        RECT closed;
        GetWindowRect(list.handle(), &closed);
        EXPECT_EQ(closed.bottom - closed.top, 24);
        SendMessageA(list.handle(), CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO parts = {};
        parts.cbSize = sizeof parts;
        ASSERT_TRUE(GetComboBoxInfo(list.handle(), &parts));
        RECT dropped;
        GetClientRect(parts.hwndList, &dropped);
        SendMessageA(list.handle(), CB_SHOWDROPDOWN, FALSE, 0);
        const int rowHeight = static_cast<int>(SendMessageA(list.handle(), CB_GETITEMHEIGHT, 0, 0));
        EXPECT_EQ(dropped.bottom / rowHeight, c.rowsShown);
    }
}

TEST_F(ControlsTest, ControlsDrawOnTheirOwnColours) {
    ui::Label label(box(), {10, 20, 100, 16}, "Label", font, RGB(10, 200, 30));
    ui::ComboBox list(box(), {10, 60, 145, 24}, font, RGB(200, 40, 10));
    ASSERT_TRUE(pumpUntilPainted(form.handle()));
    // A corner of the label's box is background; the combo box's field is its colour.
    EXPECT_EQ(clientPixel(label.handle(), 0, 0), 0x0AC81Eu);
    EXPECT_EQ(clientPixel(list.handle(), 5, 12), 0xC8280Au);
    // Inside the box, away from its frame and caption, the box shows the form's colour.
    EXPECT_EQ(clientPixel(box(), 200, 200), 0x8080CFu);
}

TEST_F(ControlsTest, LabelGrowsToALongerCaption) {
    ui::Label label(box(), {10, 20, 72, 16}, "BenchLabel", font, formColor);
    label.setCaption("Average 123456 fps.");
    RECT bounds;
    GetClientRect(label.handle(), &bounds);
    HDC context = GetDC(label.handle());
    SelectObject(context, ui::fontHandle(font));
    SIZE extent;
    GetTextExtentPoint32A(context, "Average 123456 fps.", 19, &extent);
    ReleaseDC(label.handle(), context);
    EXPECT_GE(bounds.right, extent.cx);
    EXPECT_EQ(label.caption(), "Average 123456 fps.");
}

TEST_F(ControlsTest, ImageShowsItsPictureAndHintOrJustItsColour) {
    ui::Image ramp(box(), {10, 20, 97, 8}, "ART_RAMP_RED", formColor);
    ui::Image missing(box(), {10, 40, 20, 20}, "ART_NOTHING", formColor);
    ramp.setHint("red");
    ASSERT_TRUE(pumpUntilPainted(form.handle()));

    ASSERT_EQ(ramp.picture().width, 97);
    // The picture's top-left pixel is its last stored row's first one.
    const ui::Picture& picture = ramp.picture();
    const uint32_t topLeft = picture.pixels[static_cast<size_t>(picture.height - 1) * picture.width];
    EXPECT_EQ(clientPixel(ramp.handle(), 0, 0), topLeft & 0xFFFFFFu);
    EXPECT_EQ(ramp.hint(), "red");

    EXPECT_TRUE(missing.picture().pixels.empty());
    EXPECT_EQ(clientPixel(missing.handle(), 10, 10), 0x8080CFu);
}

TEST_F(ControlsTest, ImageLeavesAnAreaToItsParent) {
    ui::Image frame(form.handle(), {0, 0, 100, 100}, "ART_FRAME", formColor);
    frame.leaveToParent(RECT{20, 20, 60, 60});
    ASSERT_TRUE(pumpUntilPainted(form.handle()));
    HDC context = GetDC(form.handle());
    RECT inside = {25, 25, 55, 55};
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    FillRect(context, &inside, white);
    ReleaseDC(form.handle(), context);
    EXPECT_EQ(clientPixel(form.handle(), 40, 40), 0xFFFFFFu);
    EXPECT_NE(clientPixel(form.handle(), 10, 10), 0xFFFFFFu);
}

TEST_F(ControlsTest, SpeedButtonClicksWhenReleasedOverIt) {
    ui::SpeedButton button(box(), {10, 20, 84, 33}, "ART_BTN_SAVE", "Save", font, formColor);
    button.setHint("Save current preset");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };

    SendMessageA(button.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(button.handle(), WM_LBUTTONUP, 0, MAKELPARAM(12, 11));
    EXPECT_EQ(clicks, 1);

    // Dragged off before the release: no click.
    SendMessageA(button.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(button.handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.hint(), "Save current preset");
}

TEST_F(ControlsTest, SpeedButtonWithoutItsPictureShowsItsCaptionAndStillClicks) {
    ui::SpeedButton button(box(), {10, 20, 84, 33}, "ART_NOTHING", "Save", font, formColor);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    ASSERT_TRUE(pumpUntilPainted(form.handle()));
    bool textDrawn = false;
    for (int x = 0; x < 84 && !textDrawn; ++x)
        for (int y = 0; y < 33 && !textDrawn; ++y)
            textDrawn = clientPixel(button.handle(), x, y) == 0;
    EXPECT_TRUE(textDrawn);
    SendMessageA(button.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(button.handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
