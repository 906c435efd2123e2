// The hint a control shows while the pointer rests on it: a small window of the
// system's tooltip kind, with long texts wrapped to a readable width. It lives as long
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

private:
    HWND control_;
    HWND tip_ = nullptr;
};

}  // namespace ui
