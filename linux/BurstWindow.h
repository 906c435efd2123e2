// The bursts in one X window: the Linux counterpart of the Windows saver's full-screen
// and preview windows. It owns the view and the engine, makes them anew at every
// resize, runs them by the look's tick rule and copies their picture into the window.
#pragma once
#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "linux/FrameRate.h"
#include "linux/HackOptions.h"
#include "linux/PictureLabel.h"
#include "linux/XPictureOutput.h"
#include "linux/XTarget.h"
#include "saver/BurstPair.h"
#include "saver/PicturePlacement.h"
#include "saver/PictureScaler.h"
#include "saver/TickRule.h"
#include "settings/SaverSettings.h"

class BurstWindow {
public:
    // settings: null without a settings file to use (startBursts starts fresh then).
    BurstWindow(Display* display, const XTarget& target, const HackOptions& options, const SaverSettings* settings);
    ~BurstWindow();
    BurstWindow(const BurstWindow&) = delete;
    BurstWindow& operator=(const BurstWindow&) = delete;

    // A new view, engine and picture for this window size, then the start step; and
    // the first picture. 0, or the exit status with error set when the bursts can't be
    // started (badArgumentsStatus: the command line names no preset; failureStatus:
    // no memory for the picture).
    int resize(int width, int height, std::string& error);
    int width() const { return width_; }
    int height() const { return height_; }

    // One tick of steps and paints; nothing past the step limit.
    void tick();
    // Black around the picture, and the picture: after exposure and at every start.
    void repaint();
    // How far apart the ticks start; none once no tick will step any more.
    std::optional<long> tickMicroseconds() const;

    // Since the window was made: engine steps run and pictures sent to the window.
    int64_t stepsMade() const { return stepsMade_; }
    int64_t picturesMade() const { return picturesMade_; }

private:
    TickRule rule() const { return tickRule(placement_.look); }
    bool mayStep() const;
    int stepsLeft() const;
    // The picture into the window; whole: all of it, else what may have changed since.
    void paint(bool whole);
    // With -verbose, once the step limit stops the bursts: the last picture is on the
    // screen, which a check that compares the screen waits for.
    void sayWhenStopped();
    // Where -fps draws the rates on the image; none without it or before the first
    // second.
    struct FrameRateLabel {
        std::vector<std::string> lines;
        int left, bottom, scale;
        LabelSize size;
    };
    std::optional<FrameRateLabel> frameRateLabel();

    Display* display_;
    XTarget target_;
    const HackOptions& options_;
    const SaverSettings* settings_;
    GC blackGc_;
    int width_ = 0, height_ = 0;

    PicturePlacement placement_{};
    BurstPair bursts_;
    int64_t stepsRun_ = 0;  // since the last start, its start step included (-steps)
    int64_t stepsMade_ = 0;
    int64_t picturesMade_ = 0;
    std::unique_ptr<XPictureOutput> output_;
    // Filling the screen (smooth, from the display picture) or the preview look (nearest,
    // from the working picture); else the display picture goes out unscaled, as far as
    // changes_ finds it changed.
    std::optional<PictureScaler> scaler_;
    std::optional<PictureChanges> changes_;
    std::vector<PictureRect> parts_;  // of the picture to send
    TickCatchUp catchUp_;             // ticks that came late
    size_t labelCharacters_ = 0;      // of the longest line of rates so far
    FrameRate frameRate_;
};
