#include "ui/Control.h"
#include <stdexcept>
#include <vector>
#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/WindowClass.h"

namespace ui {

namespace {

const char controlProperty[] = "PyrolumeControl";
const UINT_PTR parentSubclassId = 1;

// Edges scaled, not sizes, so that controls that meet as designed meet at any DPI.
RECT scaledEdges(const Bounds& bounds, int dpi) {
    return {scaledToDpi(bounds.left, dpi), scaledToDpi(bounds.top, dpi), scaledToDpi(bounds.left + bounds.width, dpi),
            scaledToDpi(bounds.top + bounds.height, dpi)};
}

}  // namespace

Control::Control(HWND parent, const char* windowClass, const std::string& text, DWORD style, const Bounds& bounds,
                 const Font& font, COLORREF color, DWORD exStyle, bool unicode)
    : design_(bounds), dpi_(dpiOfFormAround(parent)), font_(font), color_(color), brush_(CreateSolidBrush(color)) {
    const RECT place = scaledEdges(bounds, dpi_);
    HWND window =
        createSubclassed(windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, exStyle,
                         place.left, place.top, place.right - place.left, place.bottom - place.top, parent, unicode);
    if (!window) {
        DeleteObject(brush_);
        throw std::runtime_error("Error creating window.");
    }
    adoptWindow(window);
    // Installing it again on the next control of the same parent changes nothing.
    SetWindowSubclass(parent, &Control::parentProcedure, parentSubclassId, 0);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(fontObject()), FALSE);
}

HFONT Control::fontObject() const {
    return fontHandle(fontAtDpi(font_, dpi_));
}

int Control::scaled(int designLength) const {
    return scaledToDpi(designLength, dpi_);
}

void Control::scaleTo(int dpi) {
    if (!handle() || dpi == dpi_)
        return;
    dpi_ = dpi;
    SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fontObject()), FALSE);
    const RECT place = scaledEdges(design_, dpi_);
    SetWindowPos(handle(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (hint_)
        hint_->setDpi(dpi_);
    rescaled();
    InvalidateRect(handle(), nullptr, TRUE);
}

Control::~Control() {
    hint_.reset();  // a hint never outlives the control's window
    if (handle())
        RemovePropA(handle(), controlProperty);
    destroyWindow();
    DeleteObject(brush_);
}

void Control::setHint(const std::string& text) {
    hint_.reset();
    if (handle())
        hint_ = std::make_unique<Tooltip>(handle(), text);
}

std::string Control::hint() const {
    return hint_ ? hint_->text() : std::string();
}

std::string Control::windowText() const {
    if (!handle())
        return {};
    std::vector<char> text(GetWindowTextLengthA(handle()) + 1);
    GetWindowTextA(handle(), text.data(), static_cast<int>(text.size()));
    return text.data();
}

LRESULT Control::fillBackground(WPARAM deviceContext) {
    RECT client;
    GetClientRect(handle(), &client);
    FillRect(reinterpret_cast<HDC>(deviceContext), &client, brush_);
    return 1;
}

const char* Control::paintedClass() {
    static const char name[] = "PyrolumeControl";
    registerWindowClass(name, DefWindowProcA, LoadCursorA(nullptr, IDC_ARROW));
    return name;
}

bool Control::visible() const {
    return handle() && IsWindowVisible(handle());
}

void Control::setVisible(bool visible) {
    if (handle())
        ShowWindow(handle(), visible ? SW_SHOWNA : SW_HIDE);
}

void Control::setColor(COLORREF color) {
    if (color == color_)
        return;
    color_ = color;
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(color);
    if (handle())
        InvalidateRect(handle(), nullptr, TRUE);
}

void Control::setFont(const Font& font) {
    font_ = font;
    if (handle())
        SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fontObject()), TRUE);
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
    if (handler)
        application.guarded(handler);
}

Control* Control::fromWindow(HWND window) {
    return window ? static_cast<Control*>(GetPropA(window, controlProperty)) : nullptr;
}

LRESULT CALLBACK Control::parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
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

LRESULT Control::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == scaleMessage()) {
        scaleTo(static_cast<int>(wParam));
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemovePropA(handle(), controlProperty);
    return defaultMessage(message, wParam, lParam);
}

}  // namespace ui
