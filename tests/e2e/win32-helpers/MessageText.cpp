// Tells what a message box of another program says, as a user reads it.
//
//   message-text <caption>
//
// Finds the message box (a dialog window) with exactly that caption, waiting up to 5 s,
// and prints the texts of its static controls, each followed by a line feed; a message box shows its
// text in one, its icon in another that has none. Exit code 0 when the box was found,
// 1 when none appeared, 2 on bad use.
#include <windows.h>
#include "tests/e2e/win32-helpers/WaitForWindow.h"
#include <cstdio>
#include <cstring>

namespace {

BOOL CALLBACK printStaticText(HWND child, LPARAM) {
    char className[16];
    char text[4096];
    if (GetClassNameA(child, className, sizeof className) && _stricmp(className, "Static") == 0 &&
        GetWindowTextA(child, text, sizeof text) > 0)
        std::printf("%s\n", text);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: message-text <caption>\n");
        return 2;
    }
    HWND window = waitForWindow([&] { return FindWindowA("#32770", argv[1]); });
    if (!window)
        return 1;
    EnumChildWindows(window, printStaticText, 0);
    return 0;
}
