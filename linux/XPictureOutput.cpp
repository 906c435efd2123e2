#include "linux/XPictureOutput.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

#include "linux/XErrors.h"

XPictureOutput::XPictureOutput(Display* display, Window window, Visual* visual, int depth, int width, int height)
    : display_(display), window_(window), gc_(XCreateGC(display, window, 0, nullptr)) {
    if (XShmQueryExtension(display_) && ImageByteOrder(display_) == LSBFirst &&
        attachSharedImage(visual, depth, width, height))
        return;
    char* data = static_cast<char*>(std::calloc(static_cast<size_t>(width) * height, sizeof(uint32_t)));
    image_ = XCreateImage(display_, visual, depth, ZPixmap, 0, data, width, height, 32, width * 4);
    // The pixels are written as native words; Xlib reorders them for a server that
    // wants the other byte order.
    image_->byte_order = LSBFirst;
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
    XDestroyImage(image_);
    XFreeGC(display_, gc_);
}

uint32_t* XPictureOutput::pixelsToWrite() {
    if (sendPending_) {
        // The server reads shared memory when it gets to the request: wait for it.
        XSync(display_, False);
        sendPending_ = false;
    }
    return reinterpret_cast<uint32_t*>(image_->data);
}

size_t XPictureOutput::stride() const {
    return static_cast<size_t>(image_->bytes_per_line) / sizeof(uint32_t);
}

void XPictureOutput::send(int x, int y) {
    if (shared_) {
        XShmPutImage(display_, window_, gc_, image_, 0, 0, x, y, image_->width, image_->height, False);
        sendPending_ = true;
    } else {
        XPutImage(display_, window_, gc_, image_, 0, 0, x, y, image_->width, image_->height);
    }
    XFlush(display_);
}
