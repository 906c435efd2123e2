#include "ui/Application.h"
#include "ui/TaskbarEntry.h"

#include <windowsx.h>

#include <exception>

namespace ui {

Application application;

namespace {

// The form library's default title: the program's file name without its extension.
std::string programName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name(path);
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Tab, Shift+Tab, Enter and Escape work through the system's own dialog navigation.
// Alt+F4 closes the form wherever its focus is: a drop-down list would keep it.
// The loop takes and dispatches messages as unicode ones, so that a character typed into
// a unicode window arrives as itself; the system hands other windows their code page's.
bool handledAsDialogKey(MSG& message) {
    const Form* form = Form::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (!form || !form->DialogKeys)
        return false;
    const bool altHeld = (message.lParam & (1 << 29)) != 0;
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 && altHeld) {
        SendMessageA(form->handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    return IsDialogMessageW(form->handle(), &message) != FALSE;
}

// The system hands the wheel to the window with the focus; as today's Windows does by
// default, it turns the window under the pointer instead, when that is an enabled
// window of ours in an enabled form (a modal dialog in front keeps it).
void aimWheelAtPointer(MSG& message) {
    if (message.message != WM_MOUSEWHEEL)
        return;
    const POINT at = {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    const HWND under = WindowFromPoint(at);
    if (under && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId() && IsWindowEnabled(under) &&
        IsWindowEnabled(GetAncestor(under, GA_ROOT)))
        message.hwnd = under;
}

// Ctrl and a key reach the form's FormShortCut before the focused control, unless that is
// a text field, which has its own.
bool handledAsShortCut(const MSG& message) {
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return false;
    char windowClass[16] = {};
    GetClassNameA(message.hwnd, windowClass, sizeof windowClass);
    if (lstrcmpiA(windowClass, "Edit") == 0)
        return false;
    Form* form = Form::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
    if (!form)
        return false;
    bool taken = false;
    application.guarded([&] { taken = form->FormShortCut(static_cast<WORD>(message.wParam)); });
    return taken;
}

}  // namespace

Application::Application() : title_(programName()) {}

Application::~Application() {
    destroyForms();
}

void Application::destroyForms() {
    mainForm_ = nullptr;
    while (!forms_.empty())
        forms_.pop_back();
    taskbarEntry_.reset();
}

void Application::setTitle(const std::string& title) {
    title_ = title;
    if (taskbarEntry_)
        taskbarEntry_->setTitle(title);
}

HWND Application::taskbarWindow() {
    if (!taskbarEntry_)
        taskbarEntry_ = std::make_unique<TaskbarEntry>(title_);
    return taskbarEntry_->handle();
}

void Application::initialize() {
    terminated_ = false;
}

void Application::processMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            return;
        }
        dispatch(message);
    }
}

void Application::dispatch(MSG& message) {
    aimWheelAtPointer(message);
    if (handledAsShortCut(message) || handledAsDialogKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool Application::handleMessage() {
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
        terminated_ = true;
        return false;
    }
    dispatch(message);
    return true;
}

void Application::run() {
    if (!mainForm_)
        return;
    if (mainForm_->handle() && !IsWindowVisible(mainForm_->handle()))
        mainForm_->show();
    while (!terminated_ && handleMessage()) {}
}

void Application::terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

void Application::showCurrentException() {
    std::string message = "An unexpected error occurred.";
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {}
    MessageBoxA(nullptr, message.c_str(), title_.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace ui
