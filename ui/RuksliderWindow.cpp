#include "ui/RuksliderWindow.h"

#include <windowsx.h>
#include <optional>
#include <stdexcept>
#include "ui/Dpi.h"
#include "ui/PictureOutput.h"
#include "widgets/PictureScaling.h"

namespace ui {

namespace {

const char sliderClassName[] = "rukSlider";

// The buttons a mouse message's wParam reports as held.
constexpr WPARAM anyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The slider's key for a virtual key, or none.
std::optional<rukSlider::Key> sliderKey(WPARAM key) {
    switch (key) {
    case VK_LEFT:
        return rukSlider::keyLeft;
    case VK_RIGHT:
        return rukSlider::keyRight;
    case VK_DOWN:
        return rukSlider::keyDown;
    case VK_UP:
        return rukSlider::keyUp;
    case VK_NEXT:
        return rukSlider::keyPageDown;
    case VK_PRIOR:
        return rukSlider::keyPageUp;
    case VK_HOME:
        return rukSlider::keyHome;
    case VK_END:
        return rukSlider::keyEnd;
    default:
        return std::nullopt;
    }
}

HCURSOR systemCursor(rukSlider::Cursor shape) {
    switch (shape) {
    case rukSlider::crHandPoint:
        return LoadCursorA(nullptr, IDC_HAND);
    case rukSlider::crSizeWE:
        return LoadCursorA(nullptr, IDC_SIZEWE);
    default:
        return LoadCursorA(nullptr, IDC_ARROW);
    }
}

}  // namespace

RuksliderWindow::RuksliderWindow(HWND parent, int left, int top, int width, int height)
    : designLeft_(left), designTop_(top), designWidth_(width), designHeight_(height), dpi_(dpiOfFormAround(parent)) {
    slider_.present = [this](const PixelImage& frame) { present(frame); };
    slider_.showCursor = [](rukSlider::Cursor shape) { SetCursor(systemCursor(shape)); };
    // No class pointer: the slider sets its pointer itself. A new size redraws
    // everything: the pictures are rebuilt and the thumb goes back to its default width.
    registerClass(sliderClassName, nullptr, CS_HREDRAW | CS_VREDRAW);
    // Edges scaled, as the form layer's controls have them, so neighbours stay neighbours.
    const int right = scaledToDpi(left + width, dpi_), bottom = scaledToDpi(top + height, dpi_);
    left = scaledToDpi(left, dpi_);
    top = scaledToDpi(top, dpi_);
    if (!createWindow(sliderClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, left, top,
                      right - left, bottom - top, parent))
        throw std::runtime_error("Error creating window.");
}

void RuksliderWindow::scaleTo(int dpi) {
    if (!handle() || dpi == dpi_)
        return;
    dpi_ = dpi;
    const int left = scaledToDpi(designLeft_, dpi_), top = scaledToDpi(designTop_, dpi_);
    SetWindowPos(handle(), nullptr, left, top, scaledToDpi(designLeft_ + designWidth_, dpi_) - left,
                 scaledToDpi(designTop_ + designHeight_, dpi_) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, FALSE);
}

int RuksliderWindow::designPixel(int clientPixel) const {
    return designFromDpi(clientPixel, dpi_);
}

RuksliderWindow::~RuksliderWindow() {
    // The slider's handlers are gone with this object: route nothing more to them.
    destroyWindow();
}

LRESULT RuksliderWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == scaleMessage()) {
        scaleTo(static_cast<int>(wParam));
        return 0;
    }
    switch (message) {
    case WM_SIZE:
        // The slider keeps its design size at any DPI; a size given at 96 DPI is its own.
        if (dpi_ == designDpi)
            slider_.resize(LOWORD(lParam), HIWORD(lParam));
        else
            slider_.resize(MulDiv(LOWORD(lParam), designDpi, dpi_), MulDiv(HIWORD(lParam), designDpi, dpi_));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle(), &paint);
        slider_.Paint();
        EndPaint(handle(), &paint);
        return 0;
    }
    case WM_SETCURSOR:
        return 1;
    case WM_GETDLGCODE:
        // The arrows move the thumb rather than the focus.
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (const std::optional<rukSlider::Key> key = sliderKey(wParam)) {
            slider_.KeyDown(*key, GetKeyState(VK_SHIFT) < 0);
            return 0;
        }
        return defaultMessage(message, wParam, lParam);
    case WM_MOUSEWHEEL:
        slider_.Wheel(GET_WHEEL_DELTA_WPARAM(wParam), (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0);
        return 0;
    case WM_SETFOCUS:
        slider_.SetFocused(true);
        return 0;
    case WM_KILLFOCUS:
        slider_.SetFocused(false);
        return 0;
    case WM_LBUTTONDOWN:
        buttonDown(rukSlider::mbLeft, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        buttonDown(rukSlider::mbRight, lParam);
        return 0;
    case WM_MBUTTONDOWN:
        buttonDown(rukSlider::mbMiddle, lParam);
        return 0;
    case WM_MOUSEMOVE:
        // Sign-extended: while the pointer is captured X and Y can be negative.
        slider_.MouseMove(designPixel(GET_X_LPARAM(lParam)), designPixel(GET_Y_LPARAM(lParam)));
        return 0;
    case WM_LBUTTONUP:
        buttonUp(rukSlider::mbLeft, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        buttonUp(rukSlider::mbRight, wParam, lParam);
        return 0;
    case WM_MBUTTONUP:
        buttonUp(rukSlider::mbMiddle, wParam, lParam);
        return 0;
    default:
        return defaultMessage(message, wParam, lParam);
    }
}

void RuksliderWindow::buttonDown(rukSlider::MouseButton button, LPARAM lParam) {
    // Keys go where the user clicked.
    SetFocus(handle());
    SetCapture(handle());
    slider_.MouseDown(button, designPixel(GET_X_LPARAM(lParam)), designPixel(GET_Y_LPARAM(lParam)));
}

void RuksliderWindow::buttonUp(rukSlider::MouseButton button, WPARAM wParam, LPARAM lParam) {
    slider_.MouseUp(button, designPixel(GET_X_LPARAM(lParam)), designPixel(GET_Y_LPARAM(lParam)));
    // wParam holds the buttons still down after this release.
    if (!(wParam & anyButton) && GetCapture() == handle())
        ReleaseCapture();
}

void RuksliderWindow::present(const PixelImage& frame) {
    RECT client;
    if (dpi_ == designDpi || !GetClientRect(handle(), &client)) {
        showPicture(handle(), frame.pixels.data(), frame.width, frame.height, PictureDestination::at(0, 0));
        return;
    }
    const PixelImage shown = scaledPicture(frame, client.right, client.bottom);
    showPicture(handle(), shown.pixels.data(), shown.width, shown.height, PictureDestination::at(0, 0));
}

}  // namespace ui
