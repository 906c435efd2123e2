#include "linux/XTarget.h"

#include <X11/Xutil.h>

#include <cstdlib>

#include "linux/XErrors.h"

namespace {

// Red, green and blue in bytes 2, 1 and 0 of a 32-bit word, as the pictures hold them.
// Depth 32 is refused too: its fourth byte would be taken for transparency, and the
// pictures leave it to chance.
bool picturePixels(Display* display, const XWindowAttributes& attributes) {
    const Visual* visual = attributes.visual;
    if (attributes.depth != 24 || visual->c_class != TrueColor || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
        return false;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool words = false;
    for (int k = 0; k < count; ++k) {
        if (formats[k].depth == attributes.depth)
            words = formats[k].bits_per_pixel == 32;
    }
    XFree(formats);
    return words;
}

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

Window makeOwnWindow(Display* display, PictureSize size, Atom deleteWindow) {
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, size.width, size.height, 0,
                                              BlackPixel(display, screen), BlackPixel(display, screen));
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
        target.window = makeOwnWindow(display, ownSize, target.deleteWindow);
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
    if (!picturePixels(display, attributes)) {
        error = "the window " + hex(target.window) + " doesn't hold 24-bit true colour pixels in 32-bit words";
        return std::nullopt;
    }
    target.visual = attributes.visual;
    target.depth = attributes.depth;
    target.width = attributes.width;
    target.height = attributes.height;
    return target;
}
