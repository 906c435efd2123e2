// A check box with its caption on its parent's colour. OnClick runs after every change
// of its state: a click of the user's, and a change made from code, but not a write
// from code that leaves the state as it was.
#pragma once
#include <functional>
#include "ui/Control.h"

namespace ui {

class CheckBox : public Control {
public:
    CheckBox(HWND parent, const Bounds& bounds, const std::string& caption, const Font& font, COLORREF color);

    bool checked() const;
    void setChecked(bool checked);

    std::function<void()> OnClick;

private:
    void command(WORD code) override;
};

}  // namespace ui
