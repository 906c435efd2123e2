#include "ui/RuksliderWindow.h"

#include <windowsx.h>
#include <optional>
#include <stdexcept>
#include "ui/PictureOutput.h"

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

RuksliderWindow::RuksliderWindow(HWND parent, int left, int top, int width, int height) {
    slider_.present = [this](const PixelImage& frame) { present(frame); };
    slider_.showCursor = [](rukSlider::Cursor shape) { SetCursor(systemCursor(shape)); };
    // No class pointer: the slider sets its pointer itself. A new size redraws
    // everything: the pictures are rebuilt and the thumb goes back to its default width.
    registerClass(sliderClassName, nullptr, CS_HREDRAW | CS_VREDRAW);
    if (!createWindow(sliderClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, left, top, width,
                      height, parent))
        throw std::runtime_error("Error creating window.");
}

RuksliderWindow::~RuksliderWindow() {
    // The slider's handlers are gone with this object: route nothing more to them.
    destroyWindow();
}

LRESULT RuksliderWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        slider_.resize(LOWORD(lParam), HIWORD(lParam));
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
        slider_.MouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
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
    slider_.MouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void RuksliderWindow::buttonUp(rukSlider::MouseButton button, WPARAM wParam, LPARAM lParam) {
    slider_.MouseUp(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // wParam holds the buttons still down after this release.
    if (!(wParam & anyButton) && GetCapture() == handle())
        ReleaseCapture();
}

void RuksliderWindow::present(const PixelImage& frame) {
    showPicture(handle(), frame.pixels.data(), frame.width, frame.height, PictureDestination::at(0, 0));
}

}  // namespace ui
