#include "tests/win32/WindowTestSupport.h"
#include <algorithm>
#include <cstdlib>
#include <vector>
#include "ui/Application.h"

bool pumpUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds) {
    constexpr DWORD pollMilliseconds = 10;
    const DWORD end = GetTickCount() + timeoutMilliseconds;
    for (;;) {
        // Checked after every message: a timer slower than its interval never lets the
        // queue run empty.
        if (condition())
            return true;
        const DWORD now = GetTickCount();
        if (static_cast<int32_t>(end - now) <= 0)
            return false;
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(end - now, pollMilliseconds), QS_ALLINPUT);
        }
    }
}

namespace {

BOOL CALLBACK noteUnpainted(HWND window, LPARAM unpainted) {
    if (GetUpdateRect(window, nullptr, FALSE))
        *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}

bool nothingToPaint(HWND window) {
    bool unpainted = false;
    noteUnpainted(window, reinterpret_cast<LPARAM>(&unpainted));
    EnumChildWindows(window, noteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

}  // namespace

bool pumpUntilPainted(HWND window, DWORD timeoutMilliseconds) {
    return pumpUntil([window] { return nothingToPaint(window); }, timeoutMilliseconds);
}

void resetApplication() {
    ui::application.processMessages();  // takes a pending quit request
    ui::application.initialize();
}

namespace {

const char hostClassName[] = "PyrolumeTestHost";

void registerHostClass() {
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = hostClassName;
    registered = RegisterClassExA(&windowClass) != 0;
}

}  // namespace

HostWindow::HostWindow(int clientWidth, int clientHeight) {
    registerHostClass();
    RECT bounds = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&bounds, WS_OVERLAPPEDWINDOW, FALSE, 0);
    window_ = CreateWindowExA(WS_EX_TOPMOST, hostClassName, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
}

HostWindow::~HostWindow() {
    destroy();
}

void HostWindow::destroy() {
    if (window_)
        DestroyWindow(window_);
    window_ = nullptr;
}

TemporaryDirectory::TemporaryDirectory() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        path_ = std::string(base) + "pyrolume-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter);
        if (CreateDirectoryA(path_.c_str(), nullptr))
            return;
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((path_ + "\\" + entry.cFileName).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
}

int testDpi() {
    const char* dpi = std::getenv("PYROLUME_DPI");
    return dpi && *dpi ? std::atoi(dpi) : 96;
}

uint32_t clientPixel(HWND window, int x, int y) {
    HDC context = GetDC(window);
    COLORREF colour = GetPixel(context, x, y);
    ReleaseDC(window, context);
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}
