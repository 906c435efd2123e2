// A flat button that is a picture from the program's resources: no frame until the
// pointer is over it, a raised edge while it is, a sunken one with the picture moved
// down and right while it is held. OnClick runs when the left button is released over
// it. Without its picture it shows its caption, so it stays usable.
// From the keyboard it takes the focus in its form's tab order (a click leaves the focus
// where it was, as with a toolbar's buttons), shows a dotted frame while it has it, and
// clicks with Space, or with Enter in a form with dialog keys.
#pragma once
#include <functional>
#include "ui/Control.h"
#include "ui/DpiPicture.h"

namespace ui {

class SpeedButton : public Control {
public:
    SpeedButton(HWND parent, const Bounds& bounds, const char* pictureResource, const std::string& caption,
                const Font& font, COLORREF color);

    // As designed, at 96 DPI.
    const Picture& picture() const { return picture_.design(); }
    // The default button clicks with Enter wherever the focus is in its form, unless it
    // is on another button. It must be a child of the form itself.
    void setDefault(bool isDefault);

    std::function<void()> OnClick;

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void command(WORD code) override;
    void paint(HDC context);
    void setLook(bool hot, bool down);
    bool pointerInside(LPARAM lParam) const;
    void rescaled() override;

    DpiPicture picture_;
    std::string caption_;
    bool hot_ = false;
    bool down_ = false;
};

}  // namespace ui
