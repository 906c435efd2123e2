#include "ui/Image.h"
#include "ui/PictureOutput.h"

namespace ui {

Image::Image(HWND parent, const Bounds& bounds, const char* pictureResource, COLORREF color)
    : Control(parent, paintedClass(), "", 0, bounds, Font{}, color) {
    loadJpegResource(pictureResource, picture_);
}

void Image::leaveToParent(const RECT& area) {
    if (!handle())
        return;
    RECT client;
    GetClientRect(handle(), &client);
    HRGN shape = CreateRectRgnIndirect(&client);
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
        if (!picture_.pixels.empty())
            showPicture(handle(), picture_.pixels.data(), picture_.width, picture_.height,
                        PictureDestination::at(0, 0));
        EndPaint(handle(), &paint);
        return 0;
    }
    }
    return Control::handleMessage(message, wParam, lParam);
}

}  // namespace ui
