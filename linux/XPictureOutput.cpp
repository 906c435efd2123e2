#include "linux/XPictureOutput.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "linux/XErrors.h"

namespace {

std::string noMemoryFor(int width, int height) {
    return "not enough memory for a picture of " + std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

std::unique_ptr<XPictureOutput> XPictureOutput::make(Display* display, Window window, Visual* visual, int depth,
                                                     const PixelFormat& format, int width, int height,
                                                     std::string& error) {
    std::unique_ptr<XPictureOutput> output(new XPictureOutput(display, window, format));
    output->width_ = width;
    output->height_ = height;
    const bool shared = XShmQueryExtension(display) && ImageByteOrder(display) == LSBFirst &&
                        output->attachSharedImage(visual, depth, width, height);
    if (!shared && !output->makePlainImage(visual, depth, width, height)) {
        error = noMemoryFor(width, height);
        return nullptr;
    }
    if (!format.sameAsPicture()) {
        output->picture_.reset(new (std::nothrow) uint32_t[static_cast<size_t>(width) * height]);
        if (!output->picture_) {
            error = noMemoryFor(width, height);
            return nullptr;
        }
    }
    return output;
}

XPictureOutput::XPictureOutput(Display* display, Window window, const PixelFormat& format)
    : display_(display), window_(window), gc_(XCreateGC(display, window, 0, nullptr)), format_(format) {}

bool XPictureOutput::makePlainImage(Visual* visual, int depth, int width, int height) {
    const size_t bytesPerLine = static_cast<size_t>(width) * format_.bytesPerPixel();
    char* data = static_cast<char*>(std::calloc(bytesPerLine * height, 1));
    if (data == nullptr)
        return false;
    image_ = XCreateImage(display_, visual, depth, ZPixmap, 0, data, width, height, 8, static_cast<int>(bytesPerLine));
    if (image_ == nullptr) {
        std::free(data);
        return false;
    }
    // The pixels are written as native words; Xlib reorders them for a server that
    // wants the other byte order.
    image_->byte_order = LSBFirst;
    return true;
}

bool XPictureOutput::attachSharedImage(Visual* visual, int depth, int width, int height) {
    image_ = XShmCreateImage(display_, visual, depth, ZPixmap, nullptr, &segment_, width, height);
    if (image_ == nullptr)
        return false;
    segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
    if (segment_.shmid >= 0) {
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        if (segment_.shmaddr != reinterpret_cast<char*>(-1)) {
            XErrorTrap trap(display_);
            shared_ = XShmAttach(display_, &segment_) && !trap.failed();
            if (!shared_)
                shmdt(segment_.shmaddr);
        }
        // Removed once both sides have let go of it, also when the program is killed.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    if (!shared_) {
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
    }
    return shared_;
}

XPictureOutput::~XPictureOutput() {
    if (shared_) {
        XShmDetach(display_, &segment_);
        XSync(display_, False);
        shmdt(segment_.shmaddr);
        image_->data = nullptr;
    }
    if (image_ != nullptr)
        XDestroyImage(image_);
    XFreeGC(display_, gc_);
}

void XPictureOutput::awaitServer() {
    if (sendPending_) {
        // The server reads shared memory when it gets to the request: wait for it.
        XSync(display_, False);
        sendPending_ = false;
    }
}

uint32_t* XPictureOutput::pixelsToWrite() {
    if (picture_)
        return picture_.get();
    awaitServer();
    return reinterpret_cast<uint32_t*>(image_->data);
}

size_t XPictureOutput::stride() const {
    if (picture_)
        return static_cast<size_t>(width_);
    return static_cast<size_t>(image_->bytes_per_line) / sizeof(uint32_t);
}

void XPictureOutput::send(int x, int y, const std::vector<PictureRect>& parts) {
    bool sentAny = false;
    for (const PictureRect& part : parts) {
        const PictureRect sent = {std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, width_),
                                  std::min(part.bottom, height_)};
        if (sent.empty())
            continue;
        if (picture_) {
            // The parts of one picture don't overlap what the server may still be reading
            // of each other: only the last picture's need waiting for.
            if (!sentAny)
                awaitServer();
            const size_t row = static_cast<size_t>(sent.top),
                         bytesPerLine = static_cast<size_t>(image_->bytes_per_line);
            format_.convert(picture_.get() + row * width_ + sent.left, static_cast<size_t>(width_), sent.width(),
                            sent.height(),
                            reinterpret_cast<unsigned char*>(image_->data) + row * bytesPerLine +
                                static_cast<size_t>(sent.left) * format_.bytesPerPixel(),
                            bytesPerLine);
        }
        const unsigned width = static_cast<unsigned>(sent.width()), height = static_cast<unsigned>(sent.height());
        if (shared_) {
            XShmPutImage(display_, window_, gc_, image_, sent.left, sent.top, x + sent.left, y + sent.top, width,
                         height, False);
            sendPending_ = true;
        } else {
            XPutImage(display_, window_, gc_, image_, sent.left, sent.top, x + sent.left, y + sent.top, width, height);
        }
        sentAny = true;
    }
    if (sentAny)
        XFlush(display_);
}
