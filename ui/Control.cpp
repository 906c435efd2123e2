#include "Control.h"
#include <stdexcept>
#include <vector>
#include "Application.h"
#include "WindowClass.h"

namespace ui {

namespace {

const char controlProperty[] = "PyrolumeControl";
const UINT_PTR parentSubclassId = 1;
const UINT_PTR controlSubclassId = 2;

}  // namespace

Control::Control(HWND parent, const char* windowClass, const std::string& text, DWORD style,
                 const Bounds& bounds, const Font& font, COLORREF color, DWORD exStyle)
    : font_(font), color_(color), brush_(CreateSolidBrush(color)) {
    window_ = CreateWindowExA(exStyle, windowClass, text.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, bounds.left,
                              bounds.top, bounds.width, bounds.height, parent, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!window_) {
        DeleteObject(brush_);
        throw std::runtime_error("Error creating window.");
    }
    adoptWindow(window_);
    SetWindowSubclass(window_, &Control::controlProcedure, controlSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    // Installing it again on the next control of the same parent changes nothing.
    SetWindowSubclass(parent, &Control::parentProcedure, parentSubclassId, 0);
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle(font_)), FALSE);
}

Control::~Control() {
    hint_.reset();  // a hint never outlives the control's window
    if (window_) {
        HWND window = window_;
        detach(window);
        DestroyWindow(window);
    }
    DeleteObject(brush_);
}

void Control::setHint(const std::string& text) {
    hint_.reset();
    if (window_) hint_ = std::make_unique<Tooltip>(window_, text);
}

std::string Control::hint() const {
    return hint_ ? hint_->text() : std::string();
}

std::string Control::windowText() const {
    if (!window_) return {};
    std::vector<char> text(GetWindowTextLengthA(window_) + 1);
    GetWindowTextA(window_, text.data(), static_cast<int>(text.size()));
    return text.data();
}

LRESULT Control::fillBackground(WPARAM deviceContext) {
    RECT client;
    GetClientRect(window_, &client);
    FillRect(reinterpret_cast<HDC>(deviceContext), &client, brush_);
    return 1;
}

const char* Control::paintedClass() {
    static const char name[] = "PyrolumeControl";
    registerWindowClass(name, DefWindowProcA, LoadCursorA(nullptr, IDC_ARROW));
    return name;
}

bool Control::visible() const {
    return window_ && IsWindowVisible(window_);
}

void Control::setVisible(bool visible) {
    if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

void Control::setColor(COLORREF color) {
    if (color == color_) return;
    color_ = color;
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(color);
    if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void Control::setFont(const Font& font) {
    font_ = font;
    if (window_) SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle(font)), TRUE);
}

HBRUSH Control::colours(HDC dc) {
    SetTextColor(dc, font_.color);
    SetBkColor(dc, color_);
    return brush_;
}

void Control::adoptWindow(HWND other) {
    SetPropA(other, controlProperty, this);
}

void Control::raise(const std::function<void()>& handler) {
    if (handler) application.guarded(handler);
}

Control* Control::fromWindow(HWND window) {
    return window ? static_cast<Control*>(GetPropA(window, controlProperty)) : nullptr;
}

void Control::detach(HWND window) {
    RemoveWindowSubclass(window, &Control::controlProcedure, controlSubclassId);
    RemovePropA(window, controlProperty);
    window_ = nullptr;
}

LRESULT CALLBACK Control::parentProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_COMMAND:
        if (Control* control = fromWindow(reinterpret_cast<HWND>(lParam))) {
            control->command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        if (Control* control = fromWindow(reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(control->colours(reinterpret_cast<HDC>(wParam)));
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, &Control::parentProcedure, parentSubclassId);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK Control::controlProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* control = reinterpret_cast<Control*>(self);
    if (message == WM_NCDESTROY) {
        control->detach(window);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (control->windowMessage(message, wParam, lParam, result)) return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace ui
