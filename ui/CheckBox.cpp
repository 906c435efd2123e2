#include "ui/CheckBox.h"

namespace ui {

CheckBox::CheckBox(HWND parent, const Bounds& bounds, const std::string& caption, const Font& font, COLORREF color)
    : Control(parent, "BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP, bounds, font, color) {}

bool CheckBox::checked() const {
    return handle() && SendMessageA(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool checked) {
    if (!handle() || checked == this->checked())
        return;
    SendMessageA(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    raise(OnClick);
}

void CheckBox::command(WORD code) {
    if (code != BN_CLICKED)
        return;
    // Toggled from the keyboard, the system's box loses its focus mark under Wine; drawn
    // whole again, it shows it.
    InvalidateRect(handle(), nullptr, TRUE);
    // The box has already toggled itself when it reports the click.
    raise(OnClick);
}

}  // namespace ui
