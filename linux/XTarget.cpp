#include "linux/XTarget.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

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

// Where -geometry puts a window of that size: counted from the screen's left or right,
// top or bottom edge; the top left corner without a place.
XPoint placeOnScreen(Display* display, const HackOptions& options, PictureSize size) {
    if (!options.geometry || !options.geometry->placed)
        return {0, 0};
    const WindowGeometry& g = *options.geometry;
    const int screen = DefaultScreen(display);
    const int x = g.fromRight ? DisplayWidth(display, screen) - size.width - g.x : g.x;
    const int y = g.fromBottom ? DisplayHeight(display, screen) - size.height - g.y : g.y;
    return {static_cast<short>(x), static_cast<short>(y)};
}

void describeOwnWindow(Display* display, Window window, const HackOptions& options, XPoint place, PictureSize size,
                       int argc, char** argv) {
    XSizeHints sizeHints{};
    sizeHints.flags = (options.geometry && options.geometry->size ? USSize : PSize) |
                      (options.geometry && options.geometry->placed ? USPosition : PPosition);
    sizeHints.x = place.x;
    sizeHints.y = place.y;
    sizeHints.width = size.width;
    sizeHints.height = size.height;
    XWMHints wmHints{};
    wmHints.flags = InputHint;
    wmHints.input = True;  // for q and Escape
    XClassHint classHint{const_cast<char*>(options.resourceName.c_str()),
                         const_cast<char*>(options.resourceClass.c_str())};
    char title[] = "Pyrolume";
    XTextProperty name{};
    char* titles[] = {title};
    XStringListToTextProperty(titles, 1, &name);
    // Also the machine's name (WM_CLIENT_MACHINE), which the process number needs.
    XSetWMProperties(display, window, &name, &name, argv, argc, &sizeHints, &wmHints, &classHint);
    XFree(name.value);
    const long pid = static_cast<long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
}

Window makeOwnWindow(Display* display, const HackOptions& options, PictureSize ownSize, Atom deleteWindow, int argc,
                     char** argv, std::string& error) {
    const std::optional<ChosenVisual> chosen = windowVisual(display);
    if (!chosen) {
        error =
            "the screen offers no true colour in 16, 24 or 32-bit pixels, which pyrolume needs (its default "
            "visual is " +
            visualClassName(DefaultVisual(display, DefaultScreen(display))) + ")";
        return None;
    }
    const PictureSize size = options.geometry && options.geometry->size ? *options.geometry->size : ownSize;
    const XPoint place = placeOnScreen(display, options, size);
    const Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, root, chosen->visual, AllocNone);
    attributes.background_pixel = pixelFormatOf(display, chosen->visual, chosen->depth)->pixel(0);
    attributes.border_pixel = attributes.background_pixel;
    const Window window =
        XCreateWindow(display, root, place.x, place.y, size.width, size.height, 0, chosen->depth, InputOutput,
                      chosen->visual, CWColormap | CWBackPixel | CWBorderPixel, &attributes);
    describeOwnWindow(display, window, options, place, size, argc, argv);
    Atom protocols[] = {deleteWindow};
    XSetWMProtocols(display, window, protocols, 1);
    XMapWindow(display, window);
    return window;
}

}  // namespace

std::optional<XTarget> openTarget(Display* display, const HackOptions& options, PictureSize ownSize, int argc,
                                  char** argv, std::string& error) {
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
        target.window = makeOwnWindow(display, options, ownSize, target.deleteWindow, argc, argv, error);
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
        XSelectInput(display, target.window,
                     ExposureMask | StructureNotifyMask | (target.ownWindow ? KeyPressMask : NoEventMask));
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
