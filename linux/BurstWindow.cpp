#include "linux/BurstWindow.h"

#include <algorithm>
#include <cstdio>

#include "linux/PictureCopy.h"

namespace {

constexpr unsigned long black = 0;   // in 24-bit true colour
constexpr unsigned long white = 0xFFFFFF;
constexpr int labelMargin = 8;

using Clock = std::chrono::steady_clock;

}  // namespace

BurstWindow::BurstWindow(Display* display, const XTarget& target, const HackOptions& options,
                         const SaverSettings* settings, bool idle)
    : display_(display), target_(target), options_(options), settings_(settings), idle_(idle) {
    XGCValues values{};
    values.foreground = black;
    blackGc_ = XCreateGC(display_, target_.window, GCForeground, &values);
    values.foreground = white;
    values.background = black;
    textGc_ = XCreateGC(display_, target_.window, GCForeground | GCBackground, &values);
    if (XFontStruct* font = XLoadQueryFont(display_, "fixed")) {
        XSetFont(display_, textGc_, font->fid);
        XFreeFontInfo(nullptr, font, 1);
    }
}

BurstWindow::~BurstWindow() {
    output_.reset();
    XFreeGC(display_, textGc_);
    XFreeGC(display_, blackGc_);
}

bool BurstWindow::resize(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    output_.reset();
    pacing_.reset();
    bursts_.reset();
    if (!idle_) {
        layout_ = layoutPicture(width, height, saverPictureSize(options_, settings_));
        bursts_ = makeBursts(layout_.viewWidth, layout_.viewHeight, layout_.hasDisplay, options_, settings_, error);
        if (!bursts_)
            return false;
        output_ = std::make_unique<XPictureOutput>(display_, target_.window, target_.visual, target_.depth,
                                                   layout_.imageWidth, layout_.imageHeight);
        pacing_.emplace(layout_.look, options_.delayMicroseconds, options_.stepLimit);
        pacing_->startStep([this] { bursts_->engine->step(); });
    }
    repaint();
    return true;
}

void BurstWindow::repaint() {
    if (!bursts_) {
        XFillRectangle(display_, target_.window, blackGc_, 0, 0, width_, height_);
        XFlush(display_);
        return;
    }
    // Only the margins, so that a repaint doesn't flash black over the picture.
    const int left = std::clamp(layout_.offsetX, 0, width_);
    const int top = std::clamp(layout_.offsetY, 0, height_);
    const int right = std::clamp(layout_.offsetX + layout_.imageWidth, 0, width_);
    const int bottom = std::clamp(layout_.offsetY + layout_.imageHeight, 0, height_);
    XRectangle margins[] = {
        {0, 0, static_cast<unsigned short>(width_), static_cast<unsigned short>(top)},
        {0, static_cast<short>(bottom), static_cast<unsigned short>(width_), static_cast<unsigned short>(height_ - bottom)},
        {0, static_cast<short>(top), static_cast<unsigned short>(left), static_cast<unsigned short>(bottom - top)},
        {static_cast<short>(right), static_cast<short>(top), static_cast<unsigned short>(width_ - right),
         static_cast<unsigned short>(bottom - top)},
    };
    XFillRectangles(display_, target_.window, blackGc_, margins, 4);
    paint();
}

void BurstWindow::paint() {
    const SpView& view = *bursts_->view;
    uint32_t* pixels = output_->pixelsToWrite();
    if (layout_.look == Look::fullScreen)
        copyPicture(view.displayBuffer, 2 * view.workWidth, 2 * view.workHeight, pixels, output_->stride());
    else
        stretchPicture(view.workBuffer, view.workWidth, view.workHeight, pixels, layout_.imageWidth,
                       layout_.imageHeight, output_->stride());
    output_->send(layout_.offsetX, layout_.offsetY);
    if (options_.showFrameRate) {
        const std::string label = frameRate_.label();
        XDrawImageString(display_, target_.window, textGc_, labelMargin, height_ - labelMargin, label.c_str(),
                         static_cast<int>(label.size()));
    }
}

void BurstWindow::tick() {
    if (!pacing_ || pacing_->finished())
        return;
    const Clock::time_point start = Clock::now();
    const int steps = pacing_->runTick([this] { bursts_->engine->step(); }, [this] { paint(); });
    const Clock::time_point end = Clock::now();
    frameRate_.add(steps, std::chrono::duration<double>(end - start).count());
    if (pacing_->finished())
        paint();   // the last step may be one that isn't painted
    if (options_.showFrameRate && end - lastRateLine_ >= std::chrono::seconds(1)) {
        showFrameRate();
        lastRateLine_ = end;
    }
}

void BurstWindow::showFrameRate() {
    const std::string label = frameRate_.label();
    if (!label.empty()) {
        std::printf("%s\n", label.c_str());
        std::fflush(stdout);
    }
}

std::optional<long> BurstWindow::pauseMicroseconds() const {
    if (!pacing_ || pacing_->finished())
        return std::nullopt;
    return pacing_->pauseMicroseconds();
}
