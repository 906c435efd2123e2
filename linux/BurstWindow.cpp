#include "linux/BurstWindow.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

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
                         const SaverSettings* settings)
    : display_(display), target_(target), options_(options), settings_(settings) {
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
    placement_ = placeBursts(options_, settings_, width, height);
    if (!startBursts(bursts_, placement_, options_, settings_, error))
        return badArgumentsStatus;
    output_ = XPictureOutput::make(display_, target_.window, target_.visual, target_.depth, *target_.format,
                                   placement_.imageWidth, placement_.imageHeight, error);
    if (!output_) {
        bursts_.release();
        return failureStatus;
    }
    scaler_.reset();
    changes_.reset();
    const SpView& view = *bursts_.view();
    if (placement_.scaled)
        scaler_.emplace(fillFilterFor(view, placement_.imageWidth, placement_.imageHeight), placement_.view.width,
                        placement_.view.height, placement_.firstShownLine, placement_.shownLines, placement_.imageWidth,
                        placement_.imageHeight, ImageRows::topLineFirst, output_->stride());
    else if (!placement_.withDisplay)
        scaler_.emplace(ScaleFilter::nearest, view.workWidth, view.workHeight, 0, view.workHeight,
                        placement_.imageWidth, placement_.imageHeight, ImageRows::topLineFirst, output_->stride());
    else
        changes_.emplace(2 * view.workWidth, 2 * view.workHeight);
    catchUp_ = TickCatchUp();
    labelCharacters_ = 0;
    if (stepsLeft() > 0) {
        bursts_.engine()->step();
        ++stepsRun_;
        ++stepsMade_;
    }
    repaint();
    sayWhenStopped();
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
    paint(true);
}

void BurstWindow::paint(bool whole) {
    SpView& view = *bursts_.view();
    uint32_t* pixels = output_->pixelsToWrite();
    // The saver look shows the display picture, as it is or scaled to fill the screen;
    // between two pictures only what the filter wrote can have changed, and of that only
    // what is lit or was lit. The preview look stretches the working picture, whole.
    if (!placement_.withDisplay) {
        scaler_->scaleAll(view.workBuffer, pixels);
        parts_ = scaler_->changedBands();
    } else {
        const DisplayRows written = view.takeDisplayRowsWritten();
        const RowSpan* const lit = view.displayLight().data();
        if (scaler_) {
            if (whole)
                scaler_->scaleAll(view.displayBuffer, pixels);
            else
                scaler_->scaleChanged(view.displayBuffer, pixels, written.first, written.end, lit);
            parts_ = scaler_->changedBands();
        } else {
            const PictureRect part = whole ? changes_->lookAtAll(view.displayBuffer)
                                           : changes_->look(view.displayBuffer, written.first, written.end, lit);
            copyChanged(view.displayBuffer, *changes_, part, pixels, output_->stride());
            parts_ = changes_->changedBands();
        }
    }
    if (const std::optional<FrameRateLabel> label = frameRateLabel()) {
        drawLabel(pixels, output_->stride(), placement_.imageWidth, placement_.imageHeight, label->left, label->bottom,
                  label->lines, label->scale);
        parts_.push_back(PictureRect{label->left, label->bottom - label->size.height, label->left + label->size.width,
                                     label->bottom});
    }
    output_->send(placement_.left, placement_.top, parts_);
    ++picturesMade_;
}

std::optional<BurstWindow::FrameRateLabel> BurstWindow::frameRateLabel() {
    if (!options_.showFrameRate || frameRate_.lines().empty())
        return std::nullopt;
    // Padded to the longest so far, so that its band covers every earlier one: what
    // lies under it needn't be drawn again when the numbers get shorter.
    FrameRateLabel label;
    label.lines = frameRate_.lines();
    for (const std::string& line : label.lines)
        labelCharacters_ = std::max(labelCharacters_, line.size());
    for (std::string& line : label.lines)
        line.resize(labelCharacters_, ' ');
    // On the bottom left of the part of the picture the window shows, as large as the
    // window's height asks, unless that is wider than the picture.
    label.left = std::max(0, -placement_.left);
    label.bottom = std::min(placement_.imageHeight, height_ - placement_.top);
    const int shownWidth = std::min(placement_.imageWidth, width_ - placement_.left) - label.left;
    label.scale = labelScale(height_);
    while (label.scale > 1 && labelSize(label.lines, label.scale).width > shownWidth)
        --label.scale;
    label.size = labelSize(label.lines, label.scale);
    return label;
}

void BurstWindow::tick() {
    if (!mayStep())
        return;
    const double start = secondsNow();
    const int64_t picturesBefore = picturesMade_;
    // The ticks a slow picture made late are run as well, only the last of them painted:
    // a machine that can't keep up drops pictures, never steps.
    const int due = catchUp_.ticksDue(start, static_cast<double>(*tickMicroseconds()) / 1e6);
    int steps = 0, lastSteps = 0;
    bool lastTickShown = false;
    for (int i = 0; i < due && mayStep(); ++i) {
        lastTickShown = i == due - 1;
        lastSteps = runTick(
            rule(), bursts_,
            [this, lastTickShown] {
                if (lastTickShown)
                    paint(false);
            },
            stepsLeft());
        stepsRun_ += lastSteps;
        stepsMade_ += lastSteps;
        steps += lastSteps;
    }
    if (!mayStep() && !(lastTickShown && rule().paintsAfter(lastSteps - 1)))
        paint(false);  // the last step may be one that isn't painted
    const double now = secondsNow();
    frameRate_.add(steps, static_cast<int>(picturesMade_ - picturesBefore), now - start, now);
    sayWhenStopped();
}

void BurstWindow::sayWhenStopped() {
    if (!options_.verbose || !bursts_ || mayStep())
        return;
    XSync(display_, False);  // the server has drawn every picture sent
    std::fprintf(stderr, "pyrolume: stopped after %lld steps\n", static_cast<long long>(stepsRun_));
}

std::optional<long> BurstWindow::tickMicroseconds() const {
    if (!mayStep())
        return std::nullopt;
    if (placement_.look == Look::fullScreen)
        return options_.delayMicroseconds;
    return rule().tickMilliseconds * 1000L;
}
