#include "ui/Image.h"
#include "ui/PictureOutput.h"

namespace ui {

Image::Image(HWND parent, const Bounds& bounds, const char* pictureResource, COLORREF color)
    : Control(parent, paintedClass(), "", 0, bounds, Font{}, color) {
    picture_.load(pictureResource, dpi());
}

void Image::leaveToParent(const RECT& area) {
    hole_ = area;
    cutHole();
}

void Image::rescaled() {
    picture_.scaleTo(dpi());
    cutHole();
}

void Image::cutHole() {
    if (!handle() || IsRectEmpty(&hole_))
        return;
    RECT client;
    GetClientRect(handle(), &client);
    HRGN shape = CreateRectRgnIndirect(&client);
    const RECT area = {scaled(hole_.left), scaled(hole_.top), scaled(hole_.right), scaled(hole_.bottom)};
    HRGN hole = CreateRectRgnIndirect(&area);
    CombineRgn(shape, shape, hole, RGN_DIFF);
    DeleteObject(hole);
    SetWindowRgn(handle(), shape, TRUE);  // the window owns the region from here on
}

LRESULT Image::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return fillBackground(wParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle(), &paint);
        if (!picture_.empty()) {
            const Picture& shown = picture_.shown();
            showPicture(handle(), shown.pixels.data(), shown.width, shown.height, PictureDestination::at(0, 0));
        }
        EndPaint(handle(), &paint);
        return 0;
    }
    }
    return Control::handleMessage(message, wParam, lParam);
}

}  // namespace ui
