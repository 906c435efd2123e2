#include "GroupBox.h"

namespace ui {

// The box clips its children, so it must fill its own inside: the system's group box
// draws only its frame and caption.
GroupBox::GroupBox(HWND parent, const Bounds& bounds, const std::string& caption,
                   const Font& font, COLORREF color)
    : Control(parent, "BUTTON", caption, BS_GROUPBOX | WS_CLIPCHILDREN, bounds, font, color,
              WS_EX_CONTROLPARENT) {}

bool GroupBox::windowMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_ERASEBKGND:
        result = fillBackground(wParam);
        return true;
    case WM_NCHITTEST:
        // The system's box lets the pointer through to what lies beneath it; as a
        // container it is what lies beneath its children.
        result = HTCLIENT;
        return true;
    }
    return false;
}

}  // namespace ui
