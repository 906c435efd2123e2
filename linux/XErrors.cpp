#include "linux/XErrors.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

Window watched = None;
bool gone = false;
bool trapping = false;
bool trapped = false;

int handleXError(Display* display, XErrorEvent* event) {
    if (trapping) {
        trapped = true;
        return 0;
    }
    if ((event->error_code == BadWindow || event->error_code == BadDrawable) && event->resourceid == watched) {
        gone = true;
        return 0;
    }
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "pyrolume: X error: %s (request %d.%d)\n", text, event->request_code, event->minor_code);
    std::exit(1);
}

std::function<void()> displayLostWords;

int handleDisplayLost(Display*) {
    std::fprintf(stderr, "pyrolume: the connection to the X server was lost\n");
    if (displayLostWords)
        displayLostWords();
    std::exit(1);
}

}  // namespace

void installXErrorHandler() {
    XSetErrorHandler(handleXError);
    XSetIOErrorHandler(handleDisplayLost);
}

void sayWhenDisplayLost(std::function<void()> lastWords) {
    displayLostWords = std::move(lastWords);
}

void watchWindow(Window window) {
    watched = window;
    gone = false;
}

bool watchedWindowGone() {
    return gone;
}

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    trapping = true;
    trapped = false;
}

XErrorTrap::~XErrorTrap() {
    XSync(display_, False);
    trapping = false;
}

bool XErrorTrap::failed() {
    XSync(display_, False);
    return trapped;
}
