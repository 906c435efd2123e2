// Closes a window the way a user would, by posting WM_CLOSE to it; the X display has
// no window manager to ask.
//
//   close-window <caption> [--timeout MS]
//
// Waits up to the timeout (default 5000 ms) for a top-level window with exactly that
// caption. Exit code 0 when one was found and asked to close, 1 when none appeared,
// 2 on bad use.
#include <windows.h>
#include "tests/e2e/win32-helpers/WaitForWindow.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--timeout") == 0)) {
        std::fprintf(stderr, "usage: close-window <caption> [--timeout MS]\n");
        return 2;
    }
    DWORD timeout = argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 5000;
    HWND window = waitForWindow([&] { return FindWindowA(nullptr, argv[1]); }, timeout);
    if (!window)
        return 1;
    PostMessageA(window, WM_CLOSE, 0, 0);
    return 0;
}
