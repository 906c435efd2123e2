#include "ui/GroupBox.h"

namespace ui {

// The box clips its children, so it must fill its own inside: the system's group box
// draws only its frame and caption.
GroupBox::GroupBox(HWND parent, const Bounds& bounds, const std::string& caption, const Font& font, COLORREF color)
    : Control(parent, "BUTTON", caption, BS_GROUPBOX | WS_CLIPCHILDREN, bounds, font, color, WS_EX_CONTROLPARENT) {}

LRESULT GroupBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return fillBackground(wParam);
    case WM_NCHITTEST:
        // The system's box lets the pointer through to what lies beneath it; as a
        // container it is what lies beneath its children.
        return HTCLIENT;
    }
    return Control::handleMessage(message, wParam, lParam);
}

}  // namespace ui
