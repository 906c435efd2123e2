// A single-line text field, white until given a colour of its own. Tab and Shift+Tab
// move the focus to the next or previous field of its window in tab order (the order
// the fields were made in), and a field reached from the keyboard selects its text so
// that typing replaces it.
#pragma once
#include "Control.h"

namespace ui {

class Edit : public Control {
public:
    Edit(HWND parent, const Bounds& bounds, const std::string& text, const Font& font);

    std::string text() const;
    void setText(const std::string& text);

private:
    bool windowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace ui
