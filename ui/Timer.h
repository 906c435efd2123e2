// A message timer: its handler runs from the message loop every Interval milliseconds
// while Enabled, so a tick never interrupts another handler. The timer has a hidden
// window of its own and keeps ticking whatever happens to its form's window.
#pragma once
#include <windows.h>
#include <functional>
#include "ui/Window.h"

namespace ui {

class Timer : private Window {
public:
    // Throws std::runtime_error when the system refuses the timer's window.
    Timer(unsigned interval, bool enabled, std::function<void()> onTimer);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    unsigned interval() const { return interval_; }
    // A running timer starts its new period now.
    void setInterval(unsigned milliseconds);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void update();

    std::function<void()> onTimer_;
    bool enabled_;
    unsigned interval_;
};

}  // namespace ui
