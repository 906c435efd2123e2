// Xlib reports protocol errors late and through one process-wide handler. The window we
// draw into can vanish at any moment (the daemon or the settings dialog destroys it);
// the errors that follow mean "the window has gone", not a fault.
#pragma once
#include <X11/Xlib.h>

#include <functional>

// Installs the handlers. Errors about the watched window mark it gone; other errors are
// reported and end the program with status 1, as Xlib's own handler does. So does the
// loss of the connection (the X server ended), after the last words given below.
void installXErrorHandler();
// What to say when the connection is lost, before the program ends; nothing by default.
void sayWhenDisplayLost(std::function<void()> lastWords);
void watchWindow(Window window);
bool watchedWindowGone();

// Collects the errors of the requests made while it lives instead of ending the
// program, for requests that may fail on some displays (shared memory on a remote
// one). failed() makes the round trip that brings in their errors.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    bool failed();

private:
    Display* display_;
};
