#include "ui/Timer.h"
#include <stdexcept>
#include <utility>

namespace ui {

namespace {

const char timerClassName[] = "PyrolumeTimer";
const UINT_PTR timerId = 1;

}  // namespace

Timer::Timer(unsigned interval, bool enabled, std::function<void()> onTimer)
    : onTimer_(std::move(onTimer)), enabled_(enabled), interval_(interval) {
    registerClass(timerClassName);
    if (!createWindow(timerClassName, "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE))
        throw std::runtime_error("Error creating window.");
    update();
}

LRESULT Timer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER)
        return defaultMessage(message, wParam, lParam);
    // A tick already queued when the timer was switched off is dropped.
    if (enabled_)
        onTimer_();
    return 0;
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    update();
}

void Timer::setInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    update();
}

void Timer::update() {
    KillTimer(handle(), timerId);
    if (enabled_ && interval_ > 0)
        SetTimer(handle(), timerId, interval_, nullptr);
}

}  // namespace ui
