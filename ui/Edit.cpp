#include "Edit.h"

namespace ui {

Edit::Edit(HWND parent, const Bounds& bounds, const std::string& text, const Font& font)
    : Control(parent, "EDIT", text, ES_AUTOHSCROLL | WS_TABSTOP, bounds, font,
              GetSysColor(COLOR_WINDOW), WS_EX_CLIENTEDGE) {}

std::string Edit::text() const {
    return windowText();
}

void Edit::setText(const std::string& text) {
    if (handle()) SetWindowTextA(handle(), text.c_str());
}

bool Edit::windowMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam != VK_TAB) return false;
        // No dialog manager runs our message loop, so the field moves the focus itself.
        if (HWND next = GetNextDlgTabItem(GetAncestor(handle(), GA_ROOT), handle(),
                                          GetKeyState(VK_SHIFT) < 0))
            SetFocus(next);
        result = 0;
        return true;
    case WM_CHAR:
        // The tab that moved the focus is no text.
        if (wParam != '\t') return false;
        result = 0;
        return true;
    case WM_SETFOCUS:
        if (GetKeyState(VK_LBUTTON) >= 0) PostMessageA(handle(), EM_SETSEL, 0, -1);
        return false;
    }
    return false;
}

}  // namespace ui
