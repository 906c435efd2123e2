#include "linux/XTarget.h"

#include <X11/Xutil.h>

#include <cstdlib>

#include "linux/XErrors.h"
#include "linux/XVisuals.h"

namespace {

std::string hex(unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

Window rootModeWindow(Display* display, std::string& error) {
    const char* named = std::getenv("XSCREENSAVER_WINDOW");
    if (named == nullptr || named[0] == '\0')
        return DefaultRootWindow(display);
    char* end = nullptr;
    const unsigned long window = std::strtoul(named, &end, 0);
    if (*end != '\0' || window == 0) {
        error = std::string("XSCREENSAVER_WINDOW holds no window number: '") + named + "'";
        return None;
    }
    return window;
}

Window makeOwnWindow(Display* display, PictureSize size, Atom deleteWindow, std::string& error) {
    const std::optional<ChosenVisual> chosen = windowVisual(display);
    if (!chosen) {
        error = "the screen offers no true-colour visual (its default one is " +
                visualClassName(DefaultVisual(display, DefaultScreen(display))) +
                "); pyrolume needs true colour in 16, 24 or 32-bit pixels";
        return None;
    }
    const Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, root, chosen->visual, AllocNone);
    attributes.background_pixel = pixelFormatOf(display, chosen->visual, chosen->depth)->pixel(0);
    attributes.border_pixel = attributes.background_pixel;
    const Window window = XCreateWindow(display, root, 0, 0, size.width, size.height, 0, chosen->depth, InputOutput,
                                        chosen->visual, CWColormap | CWBackPixel | CWBorderPixel, &attributes);
    XStoreName(display, window, "Pyrolume");
    XClassHint hint{const_cast<char*>("pyrolume"), const_cast<char*>("Pyrolume")};
    XSetClassHint(display, window, &hint);
    Atom protocols[] = {deleteWindow};
    XSetWMProtocols(display, window, protocols, 1);
    XMapWindow(display, window);
    return window;
}

}  // namespace

std::optional<XTarget> openTarget(Display* display, const HackOptions& options, PictureSize ownSize,
                                  std::string& error) {
    XTarget target{};
    target.deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    switch (options.mode) {
    case HackOptions::Mode::root:
        target.window = rootModeWindow(display, error);
        if (target.window == None)
            return std::nullopt;
        break;
    case HackOptions::Mode::windowId:
        target.window = options.windowId;
        break;
    case HackOptions::Mode::window:
        target.window = makeOwnWindow(display, ownSize, target.deleteWindow, error);
        if (target.window == None)
            return std::nullopt;
        target.ownWindow = true;
        break;
    }

    XWindowAttributes attributes;
    {
        XErrorTrap trap(display);
        if (!XGetWindowAttributes(display, target.window, &attributes) || trap.failed()) {
            error = "there is no window " + hex(target.window);
            return std::nullopt;
        }
        XSelectInput(display, target.window, ExposureMask | StructureNotifyMask);
        if (trap.failed()) {
            error = "cannot watch the window " + hex(target.window);
            return std::nullopt;
        }
    }
    target.format = pixelFormatOf(display, attributes.visual, attributes.depth);
    if (!target.format) {
        error = "the window " + hex(target.window) + " has a " + visualClassName(attributes.visual) +
                " visual of depth " + std::to_string(attributes.depth) +
                "; pyrolume needs true colour in 16, 24 or 32-bit pixels";
        return std::nullopt;
    }
    target.visual = attributes.visual;
    target.depth = attributes.depth;
    target.width = attributes.width;
    target.height = attributes.height;
    return target;
}
