// A font as the form layer's controls describe it: face, character height in pixels,
// weight and text colour. The system font object of each distinct face, height and
// weight is made once and kept for the life of the process, so controls can share it
// without owning it.
#pragma once
#include <windows.h>
#include <string>

namespace ui {

constexpr COLORREF clWindowText = RGB(0, 0, 0);
constexpr COLORREF clTeal = RGB(0, 128, 128);
constexpr COLORREF clMaroon = RGB(128, 0, 0);

struct Font {
    std::string name = "MS Sans Serif";
    int height = 13;  // character height, internal leading excluded
    bool bold = false;
    COLORREF color = clWindowText;
};

// Never null: a face the system doesn't have is replaced by its nearest match.
HFONT fontHandle(const Font& font);

// A font designed at 96 DPI as it is drawn at dpi: its height scaled. "MS Sans Serif"
// is a bitmap face whose few sizes don't follow the scale (at 144 and 192 DPI the
// system gives it the same 20-pixel size), so at any other DPI it becomes Tahoma, the
// outline face that took its place in the system's dialogs, with nearly its widths.
Font fontAtDpi(const Font& font, int dpi);

}  // namespace ui
