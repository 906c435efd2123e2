// How the helpers wait for another program's window: they are started while the program
// under test may still be making it.
#pragma once
#include <windows.h>

// Asks find (a FindWindow call) every 50 ms until it gives a window; null when none came
// within timeout milliseconds.
template <typename Find>
HWND waitForWindow(Find find, DWORD timeout = 5000) {
    for (const DWORD start = GetTickCount();; Sleep(50)) {
        if (HWND window = find())
            return window;
        if (GetTickCount() - start >= timeout)
            return nullptr;
    }
}
