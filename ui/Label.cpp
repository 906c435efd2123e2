#include "ui/Label.h"

namespace ui {

Label::Label(HWND parent, const Bounds& bounds, const std::string& caption, const Font& font, COLORREF color)
    : Control(parent, "STATIC", caption, SS_LEFT | SS_NOPREFIX, bounds, font, color) {
    fitToCaption();
}

std::string Label::caption() const {
    return windowText();
}

void Label::setCaption(const std::string& caption) {
    if (!handle())
        return;
    SetWindowTextA(handle(), caption.c_str());
    fitToCaption();
}

void Label::fitToCaption() {
    HDC context = GetDC(handle());
    HGDIOBJ previous = SelectObject(context, fontObject());
    const std::string text = caption();
    SIZE extent = {};
    GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(context, previous);
    ReleaseDC(handle(), context);
    SetWindowPos(handle(), nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

}  // namespace ui
