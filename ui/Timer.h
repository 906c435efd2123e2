// A message timer: its handler runs from the message loop every Interval milliseconds
// while Enabled, so a tick never interrupts another handler. The timer has a hidden
// window of its own and keeps ticking whatever happens to its form's window.
#pragma once
#include <windows.h>
#include <functional>

namespace ui {

class Timer {
public:
    Timer(unsigned interval, bool enabled, std::function<void()> onTimer);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    unsigned interval() const { return interval_; }
    // A running timer starts its new period now.
    void setInterval(unsigned milliseconds);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void update();

    std::function<void()> onTimer_;
    bool enabled_;
    unsigned interval_;
    HWND window_ = nullptr;
};

}  // namespace ui
