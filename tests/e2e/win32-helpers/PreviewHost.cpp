// Plays the system's display settings for the preview: makes a host window, starts
// the saver with "/p <handle>" inside it, destroys the window when asked, and reports
// on standard output what happened to the saver process.
//
//   preview-host <Pyrolume.scr> [--size WxH] [--destroy-after MS] [--wait MS] [--dead-handle]
//
// Lines written: "host <handle>", "client <left> <top> <width> <height>" (screen
// coordinates), "child <width> <height>" or "child none" just before the destroy,
// "destroyed", then "saver ended <exit code> after <ms since the destroy>" or "saver
// running" (the saver is then stopped). --dead-handle passes the handle of a window
// destroyed beforehand; the time then counts from the saver's start.
// Exit code 0 when the saver ended within the wait, 1 otherwise, 2 on bad use.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void pump(DWORD milliseconds, HANDLE process) {
    DWORD end = GetTickCount() + milliseconds;
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        DWORD now = GetTickCount();
        if (static_cast<LONG>(end - now) <= 0)
            return;
        DWORD handles = process ? 1 : 0;
        DWORD woke = MsgWaitForMultipleObjects(handles, &process, FALSE, end - now, QS_ALLINPUT);
        if (process && woke == WAIT_OBJECT_0)
            return;
    }
}

HWND makeHost(int width, int height) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "PreviewHost";
    RegisterClassA(&windowClass);
    RECT bounds = {0, 0, width, height};
    DWORD style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    AdjustWindowRect(&bounds, style, FALSE);
    return CreateWindowExA(WS_EX_TOPMOST, "PreviewHost", "Preview host", style, 100, 100, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

int usage() {
    std::fprintf(stderr,
                 "usage: preview-host <Pyrolume.scr> [--size WxH] [--destroy-after MS] [--wait MS] "
                 "[--dead-handle]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string saver = argv[1];
    int width = 152, height = 112;
    DWORD destroyAfter = 2000, wait = 5000;
    bool deadHandle = false;
    for (int i = 2; i < argc; ++i) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--size" && hasValue && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
            ++i;
        } else if (option == "--destroy-after" && hasValue) {
            destroyAfter = std::strtoul(argv[++i], nullptr, 10);
        } else if (option == "--wait" && hasValue) {
            wait = std::strtoul(argv[++i], nullptr, 10);
        } else if (option == "--dead-handle") {
            deadHandle = true;
        } else {
            return usage();
        }
    }

    HWND host = makeHost(width, height);
    if (!host) {
        std::printf("no host window\n");
        return 2;
    }
    pump(100, nullptr);
    HWND passed = host;
    if (deadHandle) {
        DestroyWindow(host);
        host = nullptr;
    }
    std::printf("host %lu\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(passed)));
    if (host) {
        POINT corner = {0, 0};
        ClientToScreen(host, &corner);
        RECT client;
        GetClientRect(host, &client);
        std::printf("client %ld %ld %ld %ld\n", corner.x, corner.y, client.right, client.bottom);
    }
    std::fflush(stdout);

    std::string commandLine = "\"" + saver + "\" /p " + std::to_string(reinterpret_cast<UINT_PTR>(passed));
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("saver not started\n");
        return 2;
    }

    if (host) {
        pump(destroyAfter, process.hProcess);
        HWND child = FindWindowExA(host, nullptr, nullptr, "TApplet");
        RECT childClient = {};
        if (child)
            GetClientRect(child, &childClient);
        if (child)
            std::printf("child %ld %ld\n", childClient.right, childClient.bottom);
        else
            std::printf("child none\n");
        DestroyWindow(host);
        std::printf("destroyed\n");
        std::fflush(stdout);
    }

    // With --dead-handle this is the saver's start.
    DWORD destroyed = GetTickCount();
    bool ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    if (!ended)
        ended = WaitForSingleObject(process.hProcess, wait) == WAIT_OBJECT_0;
    if (ended) {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        std::printf("saver ended %lu after %lu\n", code, GetTickCount() - destroyed);
    } else {
        std::printf("saver running\n");
        TerminateProcess(process.hProcess, 1);
    }
    std::fflush(stdout);
    return ended ? 0 : 1;
}
