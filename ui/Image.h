// A picture from the program's resources, drawn unscaled from the control's top-left
// corner on its parent's colour, with an optional hint. A picture that fails to load
// leaves the control plain: the window works the same without it.
#pragma once
#include "ui/Control.h"
#include "ui/JpegPicture.h"

namespace ui {

class Image : public Control {
public:
    Image(HWND parent, const Bounds& bounds, const char* pictureResource, COLORREF color);

    const Picture& picture() const { return picture_; }

    // Gives the area (in the control's client coordinates) back to the parent: what the
    // parent draws there shows through the picture, as into a frame.
    void leaveToParent(const RECT& area);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Picture picture_;
};

}  // namespace ui
