// One picture sent to a window: an XImage in memory shared with the X server (MIT-SHM)
// where the display offers it, a plain XImage sent through the connection otherwise.
#pragma once
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>

class XPictureOutput {
public:
    // An image of width x height for a window of that visual and depth (24-bit true
    // colour, 32 bits per pixel).
    XPictureOutput(Display* display, Window window, Visual* visual, int depth, int width, int height);
    ~XPictureOutput();
    XPictureOutput(const XPictureOutput&) = delete;
    XPictureOutput& operator=(const XPictureOutput&) = delete;

    // The image rows, top line first, stride() pixels apart. Waits until the server
    // has taken the last picture sent, so the next one can be written.
    uint32_t* pixelsToWrite();
    size_t stride() const;
    // Sends the whole image with its top left corner at (x, y) of the window; the
    // server clips what lies outside.
    void send(int x, int y);

    bool sharedMemory() const { return shared_; }

private:
    bool attachSharedImage(Visual* visual, int depth, int width, int height);

    Display* display_;
    Window window_;
    GC gc_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    bool sendPending_ = false;
};
