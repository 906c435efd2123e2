// A single-line text field, white until given a colour of its own. A field that gets
// the focus other than by a click selects its text, so that typing replaces it.
#pragma once
#include "ui/Control.h"

namespace ui {

class Edit : public Control {
public:
    Edit(HWND parent, const Bounds& bounds, const std::string& text, const Font& font);

    std::string text() const;
    void setText(const std::string& text);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui
