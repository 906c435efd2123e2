// One picture sent to a window: an XImage in memory shared with the X server (MIT-SHM)
// where the display offers it, a plain XImage sent through the connection otherwise.
// The pictures are written as 32-bit words 0x00RRGGBB; for a window whose pixels are
// laid out otherwise (16-bit, depth 32 with alpha, 30-bit) they are written into a
// picture of their own and turned into the window's pixels as they are sent. A window
// that holds the words as they are (24-bit true colour in 32-bit words) gets them
// without a copy.
#pragma once
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "linux/PixelFormat.h"
#include "saver/PictureScaler.h"

class XPictureOutput {
public:
    // An image of width x height for a window of that visual, depth and pixel format.
    // Null, and error set, when there is no memory for it.
    static std::unique_ptr<XPictureOutput> make(Display* display, Window window, Visual* visual, int depth,
                                                const PixelFormat& format, int width, int height, std::string& error);
    ~XPictureOutput();
    XPictureOutput(const XPictureOutput&) = delete;
    XPictureOutput& operator=(const XPictureOutput&) = delete;

    // The picture's rows, top line first, stride() words apart. Waits until the server
    // has taken the last picture sent, so the next one can be written.
    uint32_t* pixelsToWrite();
    size_t stride() const;
    // Sends the parts of the image, the image's top left corner at (x, y) of the window;
    // the server clips what lies outside. The rest of the window keeps what was sent
    // before.
    void send(int x, int y, const std::vector<PictureRect>& parts);

    bool sharedMemory() const { return shared_; }

private:
    XPictureOutput(Display* display, Window window, const PixelFormat& format);
    bool attachSharedImage(Visual* visual, int depth, int width, int height);
    bool makePlainImage(Visual* visual, int depth, int width, int height);
    void awaitServer();

    Display* display_;
    Window window_;
    GC gc_;
    PixelFormat format_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    bool sendPending_ = false;
    std::unique_ptr<uint32_t[]> picture_;  // for a window whose pixels are laid out otherwise
    int width_, height_;
};
