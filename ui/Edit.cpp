#include "ui/Edit.h"

namespace ui {

Edit::Edit(HWND parent, const Bounds& bounds, const std::string& text, const Font& font)
    : Control(parent, "EDIT", text, ES_AUTOHSCROLL | WS_TABSTOP, bounds, font, GetSysColor(COLOR_WINDOW),
              WS_EX_CLIENTEDGE, true) {}

std::string Edit::text() const {
    return windowText();
}

CodePageText Edit::codePageText() const {
    if (!handle())
        return {};
    std::wstring text(GetWindowTextLengthW(handle()) + 1, L'\0');
    text.resize(GetWindowTextW(handle(), &text[0], static_cast<int>(text.size())));
    return toCodePage(text);
}

void Edit::setText(const std::string& text) {
    if (handle())
        SetWindowTextA(handle(), text.c_str());
}

LRESULT Edit::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Ctrl+A selects the whole text, as in the system's other text fields; its character
    // (1) would otherwise reach the field as a beep or a box.
    const bool controlOnly = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
    if (message == WM_KEYDOWN && wParam == 'A' && controlOnly) {
        SendMessageA(handle(), EM_SETSEL, 0, -1);
        return 0;
    }
    if (message == WM_CHAR && wParam == 1)
        return 0;
    // Given the focus by its window's activation or the keyboard, not by a click into
    // its text.
    if (message == WM_SETFOCUS && GetKeyState(VK_LBUTTON) >= 0)
        PostMessageA(handle(), EM_SETSEL, 0, -1);
    return Control::handleMessage(message, wParam, lParam);
}

}  // namespace ui
