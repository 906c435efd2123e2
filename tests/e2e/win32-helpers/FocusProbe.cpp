// Tells which control of a window has the keyboard focus, as the keyboard tests need to
// know where Tab took it.
//
//   focus-probe <caption>
//
// Finds the top-level window with exactly that caption (waiting up to 5 s) and prints
// the focus of its thread as "<class> <left> <top>": the focused window's class name and
// its top-left corner in the client area of that top-level window, or "none" when the
// focus lies outside it. Exit code 0 when the window was found, 1 when none appeared,
// 2 on bad use.
#include <windows.h>
#include "tests/e2e/win32-helpers/WaitForWindow.h"
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: focus-probe <caption>\n");
        return 2;
    }
    HWND window = waitForWindow([&] { return FindWindowA(nullptr, argv[1]); });
    if (!window)
        return 1;
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    HWND focus = GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ? thread.hwndFocus : nullptr;
    if (!focus || (focus != window && !IsChild(window, focus))) {
        std::printf("none\n");
        return 0;
    }
    char className[64] = {};
    GetClassNameA(focus, className, sizeof className);
    RECT bounds;
    GetWindowRect(focus, &bounds);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&bounds), 2);
    std::printf("%s %ld %ld\n", className, bounds.left, bounds.top);
    return 0;
}
