// A framed, captioned box on its parent's colour that holds other controls: they are
// made with its handle as their parent and placed relative to its top-left corner.
#pragma once
#include "ui/Control.h"

namespace ui {

class GroupBox : public Control {
public:
    GroupBox(HWND parent, const Bounds& bounds, const std::string& caption, const Font& font, COLORREF color);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui
