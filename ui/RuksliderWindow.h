// The range slider as a Windows control: a child window that owns a rukSlider, feeds it
// the mouse and its client size, shows its pictures and sets the pointer shapes it asks
// for.
//
// Promises:
// - The slider lives in design pixels (96 DPI): the window is its design place and size
//   scaled to the DPI of the form it is on, takes a new DPI with its form, and shows the
//   slider's frame enlarged to its own size by area averaging (see
//   widgets/PictureScaling.h), so the track, thumb and focus mark keep their proportions.
//   At 96 DPI the frame is shown as it is, pixel for pixel.
// - Presses of the left, right or middle button, moves and releases reach the slider in
//   design pixels: a client pixel counts for the design pixel it lies in. While a button is held the pointer is
//   captured, so a drag keeps receiving moves and the release outside the window, with X below 0 or beyond the width.
// - The window never lets the system choose its pointer: it answers WM_SETCURSOR with 1,
//   and the shape changes only when the slider sets it on a move without a drag.
// - Every draw of the slider (paint requests, property writes, drag steps) puts its frame
//   at the client origin at once, in one device call.
// - It takes the keyboard focus when clicked and through Tab, shows it with the
//   slider's focus mark, and gives the slider the arrow keys (which it keeps from the
//   dialog's navigation), Page Up, Page Down, Home and End, with Shift held or not.
// - The mouse wheel over it moves it as Up and Down do (the application aims the wheel
//   at the window under the pointer, focused or not).
// - A size change of the window reaches the slider at once; the next draw rebuilds the
//   pictures at the new size.
// - An exception from an OnItemsChanged handler is shown by the application's exception
//   report and goes no further.
// - The window may be destroyed with its parent before this object; the slider then
//   draws nowhere.
#pragma once
#include <windows.h>
#include "ui/Window.h"
#include "widgets/Rukslider.h"

namespace ui {

class RuksliderWindow : public Window {
public:
    // Makes the visible child window at left, top (in the parent's client area) with the
    // given outer size, which is also its client size, all designed at 96 DPI. Throws
    // std::runtime_error when the system refuses the window.
    RuksliderWindow(HWND parent, int left, int top, int width, int height);
    ~RuksliderWindow() override;

    rukSlider& slider() { return slider_; }
    const rukSlider& slider() const { return slider_; }

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void buttonDown(rukSlider::MouseButton button, LPARAM lParam);
    void buttonUp(rukSlider::MouseButton button, WPARAM wParam, LPARAM lParam);
    void present(const PixelImage& frame);
    void scaleTo(int dpi);
    int designPixel(int clientPixel) const;

    rukSlider slider_;
    int designLeft_, designTop_, designWidth_, designHeight_;
    int dpi_;
};

}  // namespace ui
