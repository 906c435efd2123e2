#include "Timer.h"
#include <utility>
#include "Application.h"
#include "WindowClass.h"

namespace ui {

namespace {

const char timerClassName[] = "PyrolumeTimer";
const UINT_PTR timerId = 1;

}  // namespace

Timer::Timer(unsigned interval, bool enabled, std::function<void()> onTimer)
    : onTimer_(std::move(onTimer)), enabled_(enabled), interval_(interval) {
    update();
}

Timer::~Timer() {
    if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK Timer::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    if (message == WM_TIMER) {
        auto* timer = reinterpret_cast<Timer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // A tick already queued when the timer was switched off is dropped.
        if (timer && timer->enabled_) application.guarded(timer->onTimer_);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    update();
}

void Timer::setInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    update();
}

void Timer::update() {
    if (!window_) {
        if (!enabled_) return;
        registerWindowClass(timerClassName, &Timer::windowProcedure);
        window_ = CreateWindowExA(0, timerClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        if (!window_) return;
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    KillTimer(window_, timerId);
    if (enabled_ && interval_ > 0) SetTimer(window_, timerId, interval_, nullptr);
}

}  // namespace ui
