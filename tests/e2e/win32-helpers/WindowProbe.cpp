// Tells what the system knows of another program's window, for the tests to check what
// a user would meet: whether it takes input, whether it is in front, who owns it, the
// texts it shows, and which of its program's windows have an entry in the task bar.
//
//   window-probe <caption> [--class NAME] [--activate]
//
// Finds the top-level window with exactly that caption (and window class, if given),
// waiting up to 5 s, with --activate makes it the foreground window as a click on its
// task-bar entry does, and prints, texts in UTF-8:
//   enabled <0|1>
//   foreground <0|1>        the window, or a window it owns, is the foreground window
//   owner <caption>|none
//   bounds <left> <top> <right> <bottom>   on the screen
//   focus <class> <text>    the control of its thread that has the keyboard focus, or "focus none"
//   static <text>           for each static text inside it, in order
//   taskbar <caption>       for each window of its process with a task-bar entry
// Exit code 0 when the window was found, 1 when none appeared, 2 on bad use.
#include <windows.h>
#include "tests/e2e/win32-helpers/WaitForWindow.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &result[0], size, nullptr, nullptr);
    return result.c_str();
}

std::wstring wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(size > 0 ? size : 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &result[0], size);
    return result.c_str();
}

// The text of a window of any process; WM_GETTEXT reaches controls of other programs.
std::string textOf(HWND window) {
    wchar_t text[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
    return utf8(text);
}

std::string className(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

BOOL CALLBACK printStatic(HWND child, LPARAM) {
    if (className(child) == "Static" && IsWindowVisible(child))
        std::printf("static %s\n", textOf(child).c_str());
    return TRUE;
}

// The task bar lists a visible top-level window that asks for an entry, or that has
// no owner and isn't a tool window.
BOOL CALLBACK printTaskbarEntry(HWND window, LPARAM process) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != static_cast<DWORD>(process) || !IsWindowVisible(window))
        return TRUE;
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    const bool unowned = GetWindow(window, GW_OWNER) == nullptr;
    if ((exStyle & WS_EX_APPWINDOW) || (unowned && !(exStyle & WS_EX_TOOLWINDOW)))
        std::printf("taskbar %s\n", textOf(window).c_str());
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    std::wstring windowClass;
    bool activate = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc) {
            windowClass = wide(argv[++i]);
        } else if (std::strcmp(argv[i], "--activate") == 0) {
            activate = true;
        } else {
            argc = 0;
            break;
        }
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: window-probe <caption> [--class NAME] [--activate]\n");
        return 2;
    }
    const std::wstring caption = wide(argv[1]);
    HWND window = waitForWindow(
        [&] { return FindWindowW(windowClass.empty() ? nullptr : windowClass.c_str(), caption.c_str()); });
    if (!window)
        return 1;
    if (activate)
        SetForegroundWindow(window);
    HWND foreground = GetForegroundWindow();
    std::printf("enabled %d\n", IsWindowEnabled(window) ? 1 : 0);
    std::printf("foreground %d\n", foreground && (foreground == window || GetWindow(foreground, GW_OWNER) == window));
    HWND owner = GetWindow(window, GW_OWNER);
    std::printf("owner %s\n", owner ? textOf(owner).c_str() : "none");
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    std::printf("bounds %ld %ld %ld %ld\n", bounds.left, bounds.top, bounds.right, bounds.bottom);
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    HWND focus = GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ? thread.hwndFocus : nullptr;
    if (focus)
        std::printf("focus %s %s\n", className(focus).c_str(), textOf(focus).c_str());
    else
        std::printf("focus none\n");
    EnumChildWindows(window, &printStatic, 0);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    EnumWindows(&printTaskbarEntry, static_cast<LPARAM>(process));
    return 0;
}
