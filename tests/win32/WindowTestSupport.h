// Helpers shared by the window tests: message pumping, a foreign host window, a
// fresh temporary directory, and reading back what a window shows.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>

// Handles messages for the given time (the timers tick meanwhile).
void pumpMessages(DWORD milliseconds);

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

// The colour (0x00RRGGBB) a window's client area shows at a point.
uint32_t clientPixel(HWND window, int x, int y);
