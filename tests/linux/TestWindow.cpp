// pyrolume-test-window WIDTH HEIGHT [32]: shows a grey top-level window at the screen's
// top left corner (with 32, of a depth-32 true-colour visual, as a composited desktop's
// windows are), prints its id ("0x...") and then obeys lines on standard input:
// "resize W H", "destroy" and "pixel X Y" (which first prints the window's pixel there,
// as the server holds it: "0x..."), answering each with "done" once the server has done it.
// It ends at the end of its input.
// pyrolume-test-window close ID: asks the window ID to close, as a window manager's
// close button does (the WM_DELETE_WINDOW message), for there is no window manager.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Not black, so that a test sees whether the bursts' margins were painted black.
constexpr unsigned long grey = 0x404040;
constexpr unsigned long opaque = 0xFF000000;  // the alpha of a depth-32 visual

Window makeWindow(Display* display, unsigned width, unsigned height, bool depth32) {
    XVisualInfo info{};
    if (!depth32 || !XMatchVisualInfo(display, DefaultScreen(display), 32, TrueColor, &info))
        return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, grey, grey);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, DefaultRootWindow(display), info.visual, AllocNone);
    attributes.background_pixel = attributes.border_pixel = grey | opaque;
    return XCreateWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 32, InputOutput, info.visual,
                         CWColormap | CWBackPixel | CWBorderPixel, &attributes);
}

void askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: pyrolume-test-window WIDTH HEIGHT [32] | close ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pyrolume-test-window: no display\n");
        return 1;
    }
    if (std::string(argv[1]) == "close") {
        askToClose(display, std::strtoul(argv[2], nullptr, 0));
        XCloseDisplay(display);
        return 0;
    }
    const Window window =
        makeWindow(display, std::atoi(argv[1]), std::atoi(argv[2]), argc == 4 && std::string(argv[3]) == "32");
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    std::printf("0x%lx\n", window);
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "resize") {
            unsigned width = 0, height = 0;
            words >> width >> height;
            XResizeWindow(display, window, width, height);
        } else if (command == "destroy") {
            XDestroyWindow(display, window);
        } else if (command == "pixel") {
            int x = 0, y = 0;
            words >> x >> y;
            if (XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap)) {
                std::printf("0x%lx\n", XGetPixel(image, 0, 0));
                XDestroyImage(image);
            }
        }
        XSync(display, False);
        std::printf("done\n");
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
