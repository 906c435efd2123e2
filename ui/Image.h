// A picture from the program's resources, drawn at the control's DPI from its top-left
// corner on its parent's colour, with an optional hint. A picture that fails to load
// leaves the control plain: the window works the same without it.
#pragma once
#include "ui/Control.h"
#include "ui/DpiPicture.h"

namespace ui {

class Image : public Control {
public:
    Image(HWND parent, const Bounds& bounds, const char* pictureResource, COLORREF color);

    // As designed, at 96 DPI.
    const Picture& picture() const { return picture_.design(); }

    // Gives the area (in the control's client coordinates, designed at 96 DPI) back to
    // the parent: what the parent draws there shows through the picture, as into a frame.
    void leaveToParent(const RECT& area);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void rescaled() override;
    void cutHole();

    DpiPicture picture_;
    RECT hole_ = {};  // design coordinates; empty for none
};

}  // namespace ui
