#include "ui/SpeedButton.h"
#include <windowsx.h>
#include "ui/PictureOutput.h"

namespace ui {

SpeedButton::SpeedButton(HWND parent, const Bounds& bounds, const char* pictureResource, const std::string& caption,
                         const Font& font, COLORREF color)
    : Control(parent, paintedClass(), caption, WS_TABSTOP, bounds, font, color), caption_(caption) {
    picture_.load(pictureResource, dpi());
}

void SpeedButton::rescaled() {
    picture_.scaleTo(dpi());
}

// The dialog navigation's Enter without a focused button goes to the control whose
// identifier is IDOK.
void SpeedButton::setDefault(bool isDefault) {
    if (handle())
        SetWindowLongPtrA(handle(), GWLP_ID, isDefault ? IDOK : 0);
}

// Enter, from the dialog navigation.
void SpeedButton::command(WORD code) {
    if (code == BN_CLICKED)
        raise(OnClick);
}

bool SpeedButton::pointerInside(LPARAM lParam) const {
    RECT client;
    GetClientRect(handle(), &client);
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, point) != FALSE;
}

void SpeedButton::setLook(bool hot, bool down) {
    if (hot == hot_ && down == down_)
        return;
    hot_ = hot;
    down_ = down;
    InvalidateRect(handle(), nullptr, TRUE);
}

void SpeedButton::paint(HDC context) {
    RECT client;
    GetClientRect(handle(), &client);
    const int shift = down_ ? scaled(1) : 0;
    if (!picture_.empty()) {
        const Picture& shown = picture_.shown();
        showPicture(handle(), shown.pixels.data(), shown.width, shown.height,
                    PictureDestination::at((client.right - shown.width) / 2 + shift,
                                           (client.bottom - shown.height) / 2 + shift));
    } else {
        HGDIOBJ previous = SelectObject(context, fontObject());
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, font().color);
        RECT text = client;
        OffsetRect(&text, shift, shift);
        DrawTextA(context, caption_.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(context, previous);
    }
    if (down_)
        DrawEdge(context, &client, BDR_SUNKENOUTER, BF_RECT);
    else if (hot_)
        DrawEdge(context, &client, BDR_RAISEDINNER, BF_RECT);
    if (GetFocus() == handle()) {
        // Dotted and inverting what lies under it, so it shows on the dark pictures as on
        // a light ground.
        RECT mark = client;
        InflateRect(&mark, -scaled(4), -scaled(4));
        DrawFocusRect(context, &mark);
    }
}

LRESULT SpeedButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return fillBackground(wParam);
    case WM_PAINT: {
        PAINTSTRUCT paintInfo;
        HDC context = BeginPaint(handle(), &paintInfo);
        paint(context);
        EndPaint(handle(), &paintInfo);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (!hot_) {
            TRACKMOUSEEVENT leave = {sizeof leave, TME_LEAVE, handle(), 0};
            TrackMouseEvent(&leave);
        }
        // While held, the button looks pressed only with the pointer over it.
        setLook(true, GetCapture() == handle() && pointerInside(lParam));
        return 0;
    case WM_MOUSELEAVE:
        setLook(false, down_);
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(handle());
        setLook(true, true);
        return 0;
    case WM_LBUTTONUP: {
        const bool click = GetCapture() == handle() && pointerInside(lParam);
        ReleaseCapture();
        setLook(pointerInside(lParam), false);
        if (click)
            raise(OnClick);
        return 0;
    }
    case WM_CAPTURECHANGED:
        setLook(hot_, false);
        return 0;
    case WM_GETDLGCODE:
        // A focused button takes Enter for itself, as the system's push buttons do.
        return DLGC_BUTTON | (GetFocus() == handle() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_SETFOCUS:
        InvalidateRect(handle(), nullptr, TRUE);
        return 0;
    case WM_KILLFOCUS:
        setLook(hot_, false);
        InvalidateRect(handle(), nullptr, TRUE);
        return 0;
    case WM_KEYDOWN:
        if (wParam != VK_SPACE)
            break;
        setLook(hot_, true);
        return 0;
    case WM_KEYUP:
        if (wParam != VK_SPACE || !down_)
            break;
        setLook(hot_, false);
        raise(OnClick);
        return 0;
    }
    return Control::handleMessage(message, wParam, lParam);
}

}  // namespace ui
