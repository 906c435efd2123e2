#include "ui/Form.h"
#include <windowsx.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>
#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/DroppedFiles.h"

namespace ui {

namespace {

const char formClassName[] = "PyrolumeForm";

struct WindowSearch {
    HWND keep;
    std::vector<HWND> found;
};

BOOL CALLBACK collectEnabledWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    if (window != search->keep && IsWindowVisible(window) && IsWindowEnabled(window))
        search->found.push_back(window);
    return TRUE;
}

// The thread's visible, enabled top-level windows other than keep, now disabled.
std::vector<HWND> disableOtherWindows(HWND keep) {
    WindowSearch search = {keep, {}};
    EnumThreadWindows(GetCurrentThreadId(), &collectEnabledWindow, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.found)
        EnableWindow(window, FALSE);
    return search.found;
}

}  // namespace

Form::Form() : Color(GetSysColor(COLOR_BTNFACE)), dpi_(systemDpi()) {}

Form::~Form() {
    // The derived part of this object is already gone: route nothing more to it.
    giveBackOwnersInput();
    destroyWindow();
    if (background_)
        DeleteObject(background_);
}

namespace {

struct OwnedSearch {
    HWND owner;
    HWND found;
};

// Top-level windows come from the front backwards: the first visible, enabled one that
// owner owns, directly or through another, is the one in front.
BOOL CALLBACK findEnabledOwned(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<OwnedSearch*>(data);
    if (!IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (owner == search->owner) {
            search->found = window;
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

HWND frontWindowOf(HWND window) {
    if (!window || IsWindowEnabled(window))
        return window;
    OwnedSearch search = {window, nullptr};
    EnumWindows(&findEnabledOwned, reinterpret_cast<LPARAM>(&search));
    return search.found ? search.found : window;
}

void destroyForm(Form* form) {
    if (!form)
        return;
    application.guarded([form] { form->FormDestroy(); });
    delete form;
}

Form* Form::fromHandle(HWND window) {
    char name[sizeof formClassName + 1];
    if (!window || !GetClassNameA(window, name, sizeof name) || std::strcmp(name, formClassName) != 0)
        return nullptr;
    // A form of another Pyrolume process, such as a host of our preview, holds a pointer
    // that means nothing here.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId())
        return nullptr;
    return static_cast<Form*>(boundTo(window));
}

HWND Form::findWindow(const char* caption) {
    return FindWindowA(formClassName, caption);
}

void Form::windowStyles(DWORD& style, DWORD& exStyle) const {
    style = WS_CLIPCHILDREN;
    exStyle = 0;
    if (parented_) {
        style |= WS_CHILD | WS_CLIPSIBLINGS;
    } else {
        style |= WS_POPUP;
        if (FormStyle == fsStayOnTop)
            exStyle |= WS_EX_TOPMOST;
    }
    if (AcceptFiles)
        exStyle |= WS_EX_ACCEPTFILES;
    if (BorderStyle == bsToolWindow) {
        style |= WS_CAPTION | WS_SYSMENU;
        exStyle |= WS_EX_TOOLWINDOW;
    }
}

bool Form::makeWindow() {
    if (handle() || windowMade_)
        return handle() != nullptr;
    registerClass(formClassName, LoadCursorA(nullptr, IDC_ARROW));

    DWORD style, exStyle;
    windowStyles(style, exStyle);
    windowMade_ = createWindow(formClassName, Caption.c_str(), style, exStyle, left_, top_, width_, height_,
                               parented_ ? parentWindow_ : OwnerWindow) != nullptr;
    // Made on a monitor of another DPI than the system's, it takes that one before
    // anything is put on it.
    if (windowMade_ && !parented_) {
        const int monitorDpi = windowDpi(handle());
        if (monitorDpi != dpi_)
            applyDpi(monitorDpi, nullptr);
    }
    return windowMade_;
}

void Form::create() {
    if (!makeWindow())
        throw std::runtime_error("Error creating window.");
    FormCreate();
    if (Visible)
        show();
}

void Form::createParented(HWND parentWindow) {
    parentWindow_ = parentWindow;
    parented_ = true;
}

void Form::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (handle())
        SetWindowPos(handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setClientSize(int width, int height) {
    designClientWidth_ = width;
    designClientHeight_ = height;
    DWORD style, exStyle;
    windowStyles(style, exStyle);
    const RECT bounds = outerRectForDpi(scaled(width), scaled(height), style, exStyle, dpi_);
    setBounds(left_, top_, bounds.right - bounds.left, bounds.bottom - bounds.top);
}

int Form::scaled(int designLength) const {
    return scaledToDpi(designLength, dpi_);
}

RECT Form::scaled(const RECT& design) const {
    return {scaled(design.left), scaled(design.top), scaled(design.right), scaled(design.bottom)};
}

namespace {

BOOL CALLBACK scaleChild(HWND child, LPARAM dpi) {
    SendMessageA(child, scaleMessage(), static_cast<WPARAM>(dpi), 0);
    return TRUE;
}

}  // namespace

// Windows of the form layer answer the scale message; the system's own windows (a
// list a combo box drops down, a tooltip) are left to their owners.
void Form::applyDpi(int dpi, const RECT* suggested) {
    dpi_ = dpi;
    if (suggested) {
        RECT bounds = *suggested;
        if (parented_ && GetParent(handle()))
            MapWindowPoints(HWND_DESKTOP, GetParent(handle()), reinterpret_cast<POINT*>(&bounds), 2);
        setBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    } else if (designClientWidth_ > 0) {
        setClientSize(designClientWidth_, designClientHeight_);
    }
    if (!handle())
        return;
    EnumChildWindows(handle(), &scaleChild, dpi);
    application.guarded([this] { FormDpiChanged(); });
    InvalidateRect(handle(), nullptr, TRUE);
}

void Form::readBounds() {
    RECT bounds;
    if (!GetWindowRect(handle(), &bounds))
        return;
    MapWindowPoints(HWND_DESKTOP, GetParent(handle()), reinterpret_cast<POINT*>(&bounds), 2);
    left_ = bounds.left;
    top_ = bounds.top;
    width_ = bounds.right - bounds.left;
    height_ = bounds.bottom - bounds.top;
}

void Form::show() {
    if (!makeWindow())
        return;
    Visible = true;
    FormShow();
    if (!windowAlive())
        return;
    if (Position == poOwnerFormCenter)
        centreOnOwner();
    takeOwnersInput();
    ShowWindow(handle(), SW_SHOW);
    if (!parented_)
        SetForegroundWindow(handle());
}

int Form::showModal() {
    if (!makeWindow())
        return mrNone;
    ModalResult = mrNone;
    modal_ = true;
    std::vector<HWND> disabled = disableOtherWindows(handle());
    show();
    while (ModalResult == mrNone && !application.terminated() && windowAlive()) {
        if (!application.handleMessage())
            break;
    }
    modal_ = false;
    // Enabled again before this one hides, so the activation goes back to them.
    for (HWND window : disabled)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    if (windowAlive())
        ShowWindow(handle(), SW_HIDE);
    return ModalResult;
}

void Form::centreOnOwner() {
    RECT owner;
    if (!OwnerWindow || !GetWindowRect(OwnerWindow, &owner))
        return;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(OwnerWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int left = (owner.left + owner.right - width_) / 2;
    const int top = (owner.top + owner.bottom - height_) / 2;
    // Wholly on the screen where it fits, its title bar first where it doesn't.
    setBounds(std::max(std::min(left, static_cast<int>(area.right) - width_), static_cast<int>(area.left)),
              std::max(std::min(top, static_cast<int>(area.bottom) - height_), static_cast<int>(area.top)), width_,
              height_);
}

void Form::takeOwnersInput() {
    if (!ModalToOwner || ownerDisabled_ || !OwnerWindow || !IsWindowEnabled(OwnerWindow))
        return;
    EnableWindow(OwnerWindow, FALSE);
    ownerDisabled_ = true;
}

void Form::giveBackOwnersInput() {
    if (!ownerDisabled_)
        return;
    ownerDisabled_ = false;
    if (IsWindow(OwnerWindow))
        EnableWindow(OwnerWindow, TRUE);
}

void Form::close() {
    if (handle())
        SendMessageA(handle(), WM_CLOSE, 0, 0);
}

void Form::setActiveControl(HWND control) {
    lastFocus_ = control;
    if (handle() && GetActiveWindow() == handle())
        SetFocus(control);
}

void Form::activated(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        lastFocus_ = focus && IsChild(handle(), focus) ? focus : nullptr;
        return;
    }
    application.guarded([this] { FormActivate(); });
    HWND window = handle();
    if (!window)
        return;
    HWND focus = lastFocus_ && IsChild(window, lastFocus_) && IsWindowVisible(lastFocus_)
                     ? lastFocus_
                     : GetNextDlgTabItem(window, nullptr, FALSE);
    SetFocus(focus ? focus : window);
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = handle();
    switch (message) {
    case WM_ERASEBKGND: {
        if (!background_ || backgroundColor_ != Color) {
            if (background_)
                DeleteObject(background_);
            background_ = CreateSolidBrush(Color);
            backgroundColor_ = Color;
        }
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_ACTIVATE:
        activated(wParam);
        return 0;
    case WM_ACTIVATEAPP:
        if (!wParam)
            application.guarded([this] { FormAppDeactivate(); });
        return 0;
    case WM_WINDOWPOSCHANGING:
        // Before the window hides, and so before the system picks the next active window:
        // its owner, once it takes input again.
        if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW)
            giveBackOwnersInput();
        break;
    case WM_DESTROY:
        giveBackOwnersInput();
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        application.guarded([this] { FormPaint(); });
        EndPaint(window, &paint);
        return 0;
    }
    case WM_MOVE:
        readBounds();
        return 0;
    case WM_DPICHANGED:
        applyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SIZE:
        readBounds();
        application.guarded([this] { FormResize(); });
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        application.guarded([this, wParam] { FormKeyDown(static_cast<WORD>(wParam)); });
        // System keys go on to the system (Alt+F4 closes), once the form has seen them.
        if (message == WM_SYSKEYDOWN && handle())
            return defaultMessage(message, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        TMouseButton button = message == WM_LBUTTONDOWN ? mbLeft : message == WM_RBUTTONDOWN ? mbRight : mbMiddle;
        int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        application.guarded([this, button, x, y] { FormMouseDown(button, x, y); });
        return 0;
    }
    case WM_MOUSEMOVE: {
        int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        application.guarded([this, x, y] { FormMouseMove(x, y); });
        return 0;
    }
    case WM_DISPLAYCHANGE:
        application.guarded([this] { FormDisplayChange(); });
        break;
    case WM_SETCURSOR:
        if (Cursor == crNone && reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT) {
            SetCursor(nullptr);
            return TRUE;
        }
        break;
    case WM_COMMAND:
        // Escape, when no control of the form answers it.
        if (LOWORD(wParam) == IDCANCEL && lParam == 0) {
            SendMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_DROPFILES: {
        const std::vector<std::wstring> paths = takeDroppedFiles(reinterpret_cast<HDROP>(wParam));
        application.guarded([this, &paths] { FormDropFiles(paths); });
        return 0;
    }
    case WM_COPYDATA: {
        const auto* copied = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (!copied || (copied->cbData != 0 && !copied->lpData))
            return FALSE;
        // Up to its first zero byte, if the sender put one.
        std::string data(static_cast<const char*>(copied->lpData), copied->cbData);
        data.resize(std::strlen(data.c_str()));
        bool taken = false;
        application.guarded([&] { taken = FormCopyData(copied->dwData, data); });
        return taken ? TRUE : FALSE;
    }
    case WM_CLOSE: {
        bool mayClose = true;
        application.guarded([this, &mayClose] { mayClose = FormCloseQuery(); });
        if (!mayClose)
            return 0;
        application.guarded([this] { FormClose(); });
        if (modal_)
            ModalResult = mrCancel;
        else if (application.mainForm() == this)
            application.terminate();
        else if (handle())
            ShowWindow(handle(), SW_HIDE);
        return 0;
    }
    }
    return defaultMessage(message, wParam, lParam);
}

}  // namespace ui
