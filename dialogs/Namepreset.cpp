#include "dialogs/Namepreset.h"

TnamePresetForm* namePresetForm = nullptr;

namespace {

// The slate blue of the background picture.
constexpr COLORREF nameColor = RGB(112, 112, 176);
const ui::Font windowFont{};  // the form layer's default face and height

}  // namespace

TnamePresetForm::TnamePresetForm() {
    BorderStyle = ui::bsToolWindow;
    Caption = "Don't forget to name your creation!";
    DialogKeys = true;
    // Over the configuration dialog, which owns it, wherever that is on the screen.
    Position = ui::poOwnerFormCenter;
    setClientSize(377, 221);
}

void TnamePresetForm::createControls() {
    HWND window = handle();
    Image1 = std::make_unique<ui::Image>(window, ui::Bounds{0, 0, 384, 260}, "ART_NAME_BACKGROUND", Color);
    prName = std::make_unique<ui::Edit>(window, ui::Bounds{176, 48, 193, 24}, "Unnamed", windowFont);
    prAuthor = std::make_unique<ui::Edit>(window, ui::Bounds{176, 88, 193, 24}, "Anonymous", windowFont);
    authEmail =
        std::make_unique<ui::Edit>(window, ui::Bounds{176, 128, 193, 24}, "None of your business! :-)", windowFont);
    SpeedButton1 = std::make_unique<ui::SpeedButton>(window, ui::Bounds{176, 168, 185, 49}, "ART_NAME_SAVE", "Save",
                                                     windowFont, Color);
    SpeedButton1->setHint("Save preset");
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton1->setDefault(true);  // Enter saves
    SpeedButton2 = std::make_unique<ui::SpeedButton>(window, ui::Bounds{8, 168, 153, 49}, "ART_NAME_CANCEL", "Cancel",
                                                     windowFont, Color);
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    // The picture lies under everything else.
    SetWindowPos(Image1->handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TnamePresetForm::FormCreate() {
    // The pictures and buttons lie on the window's colour, so it comes first.
    Color = nameColor;
    createControls();
    prAuthor->setColor(Color);
    prName->setColor(Color);
    authEmail->setColor(Color);
}

void TnamePresetForm::FormShow() {
    setActiveControl(prName->handle());
}

void TnamePresetForm::FormActivate() {
    accepted = 0;
}

void TnamePresetForm::SpeedButton1Click() {
    accepted = 1;
    SendMessageA(handle(), WM_CLOSE, 0, 0);
}

void TnamePresetForm::SpeedButton2Click() {
    accepted = 0;
    SendMessageA(handle(), WM_CLOSE, 0, 0);
}
