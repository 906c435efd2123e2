// Plays another program's window: the display settings that start the configuration
// dialog with their handle, or any window that takes the activation from the saver.
//
//   stand-in-window <caption> [--bounds LEFT TOP WIDTH HEIGHT]
//
// Makes a plain white top-level window with that caption (by default 200 x 150 at
// 40, 40), shows it, makes it the foreground window, prints "handle <decimal handle>"
// and runs until the window is closed. Exit code 0 then, 2 on bad use.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    int bounds[4] = {40, 40, 200, 150};
    if (argc == 7 && std::strcmp(argv[2], "--bounds") == 0) {
        for (int i = 0; i < 4; ++i)
            bounds[i] = std::atoi(argv[3 + i]);
    } else if (argc != 2) {
        std::fprintf(stderr, "usage: stand-in-window <caption> [--bounds LEFT TOP WIDTH HEIGHT]\n");
        return 2;
    }
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "StandInWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "StandInWindow", argv[1], WS_OVERLAPPEDWINDOW, bounds[0], bounds[1], bounds[2],
                                  bounds[3], nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window)
        return 2;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    std::printf("handle %lu\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
