#include "ui/Window.h"
#include <commctrl.h>
#include "ui/Application.h"
#include "ui/CodePage.h"
#include "ui/WindowClass.h"

namespace ui {

namespace {

const UINT_PTR subclassId = 1;

}  // namespace

Window::~Window() {
    destroyWindow();
}

void Window::registerClass(const char* name, HCURSOR cursor, UINT style) {
    registerWindowClass(name, &Window::classProcedure, cursor, style);
}

HWND Window::createWindow(const char* className, const char* text, DWORD style, DWORD exStyle, int left, int top,
                          int width, int height, HWND parent) {
    // classProcedure binds at WM_NCCREATE and sets window_.
    CreateWindowExA(exStyle, className, text, style, left, top, width, height, parent, nullptr,
                    GetModuleHandleA(nullptr), this);
    return window_;
}

HWND Window::createSubclassed(const char* className, const char* text, DWORD style, DWORD exStyle, int left, int top,
                              int width, int height, HWND parent, bool unicode) {
    HWND window = unicode
                      ? CreateWindowExW(exStyle, fromCodePage(className).c_str(), fromCodePage(text).c_str(), style,
                                        left, top, width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr)
                      : CreateWindowExA(exStyle, className, text, style, left, top, width, height, parent, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    if (!window)
        return nullptr;
    window_ = window;
    subclassed_ = true;
    SetWindowSubclass(window, &Window::subclassProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this));
    return window;
}

Window* Window::boundTo(HWND window) {
    return reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultMessage(message, wParam, lParam);
}

LRESULT Window::defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return subclassed_ ? DefSubclassProc(window_, message, wParam, lParam)
                       : DefWindowProcA(window_, message, wParam, lParam);
}

void Window::unbind() {
    if (subclassed_)
        RemoveWindowSubclass(window_, &Window::subclassProcedure, subclassId);
    else
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
}

void Window::destroyWindow() {
    if (!window_)
        return;
    HWND window = window_;
    unbind();
    DestroyWindow(window);
}

bool Window::windowAlive() {
    if (window_ && !IsWindow(window_))
        window_ = nullptr;
    return window_ != nullptr;
}

LRESULT Window::route(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    application.guarded([&] { result = handleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY && window_)
        unbind();
    return result;
}

LRESULT CALLBACK Window::classProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    Window* self = boundTo(window);
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    return self->route(message, wParam, lParam);
}

LRESULT CALLBACK Window::subclassProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    return reinterpret_cast<Window*>(self)->route(message, wParam, lParam);
}

}  // namespace ui
