#include "linux/BurstWindow.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "linux/BurstStart.h"
#include "linux/ExitStatus.h"
#include "linux/PictureCopy.h"
#include "linux/PictureLabel.h"

namespace {

constexpr uint32_t black = 0;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

BurstWindow::BurstWindow(Display* display, const XTarget& target, const HackOptions& options,
                         const SaverSettings* settings, bool idle)
    : display_(display), target_(target), options_(options), settings_(settings), idle_(idle) {
    XGCValues values{};
    values.foreground = target_.format->pixel(black);
    blackGc_ = XCreateGC(display_, target_.window, GCForeground, &values);
}

BurstWindow::~BurstWindow() {
    output_.reset();
    XFreeGC(display_, blackGc_);
}

bool BurstWindow::mayStep() const {
    return bursts_ && stepsLeft() > 0;
}

int BurstWindow::stepsLeft() const {
    if (!options_.stepLimit)
        return INT_MAX;
    return static_cast<int>(std::clamp<int64_t>(*options_.stepLimit - stepsRun_, 0, INT_MAX));
}

int BurstWindow::resize(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    output_.reset();
    bursts_.release();
    stepsRun_ = 0;
    if (!idle_) {
        placement_ = placeInWindow(width, height, saverPictureSize(options_, settings_, width, height));
        if (!startBursts(bursts_, placement_, options_, settings_, error))
            return badArgumentsStatus;
        output_ = XPictureOutput::make(display_, target_.window, target_.visual, target_.depth, *target_.format,
                                       placement_.imageWidth, placement_.imageHeight, error);
        if (!output_) {
            bursts_.release();
            return failureStatus;
        }
        if (stepsLeft() > 0) {
            bursts_.engine()->step();
            ++stepsRun_;
            ++stepsMade_;
        }
    }
    repaint();
    return 0;
}

void BurstWindow::repaint() {
    if (!bursts_) {
        XFillRectangle(display_, target_.window, blackGc_, 0, 0, width_, height_);
        XFlush(display_);
        return;
    }
    // Only the margins, so that a repaint doesn't flash black over the picture.
    const int left = std::clamp(placement_.left, 0, width_);
    const int top = std::clamp(placement_.top, 0, height_);
    const int right = std::clamp(placement_.left + placement_.imageWidth, 0, width_);
    const int bottom = std::clamp(placement_.top + placement_.imageHeight, 0, height_);
    XRectangle margins[] = {
        {0, 0, static_cast<unsigned short>(width_), static_cast<unsigned short>(top)},
        {0, static_cast<short>(bottom), static_cast<unsigned short>(width_),
         static_cast<unsigned short>(height_ - bottom)},
        {0, static_cast<short>(top), static_cast<unsigned short>(left), static_cast<unsigned short>(bottom - top)},
        {static_cast<short>(right), static_cast<short>(top), static_cast<unsigned short>(width_ - right),
         static_cast<unsigned short>(bottom - top)},
    };
    XFillRectangles(display_, target_.window, blackGc_, margins, 4);
    paint();
}

void BurstWindow::paint() {
    const SpView& view = *bursts_.view();
    uint32_t* pixels = output_->pixelsToWrite();
    if (placement_.withDisplay)
        copyPicture(view.displayBuffer, 2 * view.workWidth, 2 * view.workHeight, pixels, output_->stride());
    else
        stretchPicture(view.workBuffer, view.workWidth, view.workHeight, pixels, placement_.imageWidth,
                       placement_.imageHeight, output_->stride());
    if (options_.showFrameRate)
        showFrameRate(pixels);
    output_->send(placement_.left, placement_.top);
    ++picturesMade_;
}

void BurstWindow::showFrameRate(uint32_t* pixels) {
    const std::vector<std::string>& lines = frameRate_.lines();
    if (lines.empty())
        return;
    // On the bottom left of the part of the picture the window shows, as large as the
    // window's height asks, unless that is wider than the picture.
    const int left = std::max(0, -placement_.left);
    const int bottom = std::min(placement_.imageHeight, height_ - placement_.top);
    const int shownWidth = std::min(placement_.imageWidth, width_ - placement_.left) - left;
    int scale = labelScale(height_);
    while (scale > 1 && labelSize(lines, scale).width > shownWidth)
        --scale;
    drawLabel(pixels, output_->stride(), placement_.imageWidth, placement_.imageHeight, left, bottom, lines, scale);
}

void BurstWindow::tick() {
    if (!mayStep())
        return;
    const double start = secondsNow();
    const int64_t picturesBefore = picturesMade_;
    const int steps = runTick(
        rule(), bursts_, [this] { paint(); }, stepsLeft());
    stepsRun_ += steps;
    stepsMade_ += steps;
    if (!mayStep() && !rule().paintsAfter(steps - 1))
        paint();  // the last step may be one that isn't painted
    const double now = secondsNow();
    frameRate_.add(steps, static_cast<int>(picturesMade_ - picturesBefore), now - start, now);
}

std::optional<long> BurstWindow::tickMicroseconds() const {
    if (!mayStep())
        return std::nullopt;
    if (placement_.look == Look::fullScreen)
        return options_.delayMicroseconds;
    return rule().tickMilliseconds * 1000L;
}
