#include "ui/TaskbarEntry.h"
#include <stdexcept>
#include "ui/Application.h"

namespace ui {

namespace {

const char taskbarClassName[] = "PyrolumeApplication";
const UINT passActivation = WM_APP;

}  // namespace

TaskbarEntry::TaskbarEntry(const std::string& title) {
    registerClass(taskbarClassName);
    // A caption and a system menu give the entry its menu in the task bar. Of no size and
    // far off the screen it shows nowhere (Wine would map even an empty window on it).
    const int farOff = -32000;
    if (!createWindow(taskbarClassName, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, farOff, farOff, 0, 0,
                      nullptr))
        throw std::runtime_error("Error creating window.");
    ShowWindow(handle(), SW_SHOWNA);
}

TaskbarEntry::~TaskbarEntry() {
    destroyWindow();
}

void TaskbarEntry::setTitle(const std::string& title) {
    if (handle())
        SetWindowTextA(handle(), title.c_str());
}

LRESULT TaskbarEntry::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // Passed on once this activation is over.
        if (LOWORD(wParam) != WA_INACTIVE)
            PostMessageA(handle(), passActivation, 0, 0);
        return 0;
    case passActivation:
        if (Form* main = application.mainForm())
            if (main->handle() && IsWindowVisible(main->handle()))
                SetForegroundWindow(frontWindowOf(main->handle()));
        return 0;
    case WM_CLOSE:
        if (Form* main = application.mainForm())
            main->close();
        return 0;
    default:
        return defaultMessage(message, wParam, lParam);
    }
}

}  // namespace ui
