// Helpers shared by the window tests: message pumping until a condition holds, a
// foreign host window, a fresh temporary directory, and reading back what a window shows.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>

// Long enough for anything a test waits for on a loaded machine; a wait that passes
// ends as soon as its condition holds.
constexpr DWORD defaultTimeoutMilliseconds = 10000;

// Handles messages (the timers tick meanwhile) until condition() holds or the timeout
// has passed, and returns whether it held. The condition is checked before the first
// message, after every message and at least every 10 ms, so it may watch anything.
bool pumpUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds = defaultTimeoutMilliseconds);

// pumpUntil the window and every window inside it have nothing left to paint.
bool pumpUntilPainted(HWND window, DWORD timeoutMilliseconds = defaultTimeoutMilliseconds);

// Makes the application usable again after a test terminated it.
void resetApplication();

// A plain top-level window of its own class, standing in for another program's window.
class HostWindow {
public:
    HostWindow(int clientWidth, int clientHeight);
    ~HostWindow();
    HWND handle() const { return window_; }
    void destroy();

private:
    HWND window_;
};

// A new empty directory under the system's temporary directory, removed with its files.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The DPI the test program was started at: PYROLUME_DPI, which run-isolated gave its
// Wine prefix, or 96.
int testDpi();

// The colour (0x00RRGGBB) a window's client area shows at a point.
uint32_t clientPixel(HWND window, int x, int y);
