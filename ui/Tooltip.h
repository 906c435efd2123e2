// The hint a control shows while the pointer rests on it: a small window of the
// system's tooltip kind, with long texts wrapped to a readable width at the DPI of the
// control's form. It lives as long
// as this object and never outlives the control's window.
#pragma once
#include <windows.h>
#include <string>

namespace ui {

class Tooltip {
public:
    Tooltip(HWND control, const std::string& text);
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    // The text shown; empty when the system gave no tooltip window.
    std::string text() const;
    // Wraps long texts at the width that reads alike at this DPI.
    void setDpi(int dpi);

private:
    HWND control_;
    HWND tip_ = nullptr;
};

}  // namespace ui
