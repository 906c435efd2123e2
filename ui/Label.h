// A line of text on its parent's colour, in its own font and text colour. The label
// sizes itself to its caption from its top-left corner, so a longer caption is never
// cut off.
#pragma once
#include "ui/Control.h"

namespace ui {

class Label : public Control {
public:
    Label(HWND parent, const Bounds& bounds, const std::string& caption, const Font& font, COLORREF color);

    std::string caption() const;
    void setCaption(const std::string& caption);

private:
    void fitToCaption();
    void rescaled() override { fitToCaption(); }
};

}  // namespace ui
