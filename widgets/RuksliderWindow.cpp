#include "widgets/RuksliderWindow.h"

#include <windowsx.h>
#include <stdexcept>
#include "ui/Application.h"
#include "ui/PictureOutput.h"
#include "ui/WindowClass.h"

namespace {

const char sliderClassName[] = "rukSlider";

// The buttons a mouse message's wParam reports as held.
constexpr WPARAM anyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

HCURSOR systemCursor(rukSlider::Cursor shape)
{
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
{
    slider_.present = [this](const PixelImage& frame) { present(frame); };
    slider_.showCursor = [](rukSlider::Cursor shape) { SetCursor(systemCursor(shape)); };
    // No class pointer: the slider sets its pointer itself. A new size redraws
    // everything: the pictures are rebuilt and the thumb goes back to its default width.
    ui::registerWindowClass(sliderClassName, &RuksliderWindow::windowProcedure, nullptr,
                            CS_HREDRAW | CS_VREDRAW);
    CreateWindowExA(0, sliderClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top,
                    width, height, parent, nullptr, GetModuleHandleA(nullptr), this);
    if (!window_)
        throw std::runtime_error("Error creating window.");
}

RuksliderWindow::~RuksliderWindow()
{
    if (window_)
        DestroyWindow(window_);
}

LRESULT CALLBACK RuksliderWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // Bind before the creation messages that follow, WM_SIZE among them.
        auto* owner = static_cast<RuksliderWindow*>(
            reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->window_ = window;
    }
    auto* owner = reinterpret_cast<RuksliderWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Destroyed by us or with the parent: from now on the slider draws nowhere.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        owner->window_ = nullptr;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    ui::application.guarded([&] { result = owner->handleMessage(message, wParam, lParam); });
    return result;
}

LRESULT RuksliderWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        slider_.resize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window_, &paint);
        slider_.Paint();
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        return 1;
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
        return DefWindowProcA(window_, message, wParam, lParam);
    }
}

void RuksliderWindow::buttonDown(rukSlider::MouseButton button, LPARAM lParam)
{
    SetCapture(window_);
    slider_.MouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void RuksliderWindow::buttonUp(rukSlider::MouseButton button, WPARAM wParam, LPARAM lParam)
{
    slider_.MouseUp(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // wParam holds the buttons still down after this release.
    if (!(wParam & anyButton) && GetCapture() == window_)
        ReleaseCapture();
}

void RuksliderWindow::present(const PixelImage& frame)
{
    ui::showPicture(window_, frame.pixels.data(), frame.width, frame.height,
                    ui::PictureDestination::at(0, 0));
}
