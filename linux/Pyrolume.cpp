// pyrolume: the bursts as an XScreenSaver module. It draws where the daemon, the
// settings dialog or the user's -window asks, at the Windows saver's pace. It ends by
// the signal after SIGTERM, SIGINT or SIGHUP, with status 0 when its window goes away,
// and with a one-line message and status 2 on bad options.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "linux/BurstStart.h"
#include "linux/BurstWindow.h"
#include "linux/ExitStatus.h"
#include "linux/HackOptions.h"
#include "linux/ShutdownSignal.h"
#include "linux/XErrors.h"
#include "linux/XTarget.h"
#include "settings/SaverSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

int complain(const std::string& message, int status) {
    std::fprintf(stderr, "pyrolume: %s%s\n", message.c_str(),
                 status == badArgumentsStatus ? " (pyrolume --help lists the options)" : "");
    return status;
}

enum class Outcome { goOn, windowGone };

// Handles every event that has come in. A resize only takes effect once the events
// are read, so a burst of size changes makes one new start.
Outcome handleEvents(Display* display, const XTarget& target, int& width, int& height, bool& exposed) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case Expose:
            exposed = exposed || event.xexpose.count == 0;
            break;
        case ConfigureNotify:
            if (event.xconfigure.window == target.window) {
                width = event.xconfigure.width;
                height = event.xconfigure.height;
            }
            break;
        case DestroyNotify:
            if (event.xdestroywindow.window == target.window)
                return Outcome::windowGone;
            break;
        case ClientMessage:
            if (target.ownWindow && static_cast<Atom>(event.xclient.data.l[0]) == target.deleteWindow)
                return Outcome::windowGone;
            break;
        default:
            break;
        }
    }
    return watchedWindowGone() ? Outcome::windowGone : Outcome::goOn;
}

timespec untilThen(Clock::time_point then) {
    const auto left = std::max(Clock::duration::zero(), then - Clock::now());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
}

// Runs the window's ticks and answers its events until the window goes or a shutdown
// signal comes.
int showBursts(Display* display, const XTarget& target, BurstWindow& window) {
    std::string error;
    if (const int status = window.resize(target.width, target.height, error))
        return complain(error, status);
    int width = target.width, height = target.height;
    Clock::time_point nextTick = Clock::now();
    while (!shutdownRequested()) {
        bool exposed = false;
        if (handleEvents(display, target, width, height, exposed) == Outcome::windowGone)
            return 0;
        if (width != window.width() || height != window.height()) {
            if (const int status = window.resize(width, height, error))
                return complain(error, status);
            nextTick = Clock::now();
        } else if (exposed) {
            window.repaint();
        }
        const std::optional<long> interval = window.tickMicroseconds();
        const Clock::time_point now = Clock::now();
        if (interval && now >= nextTick) {
            window.tick();
            // Ticks keep to the clock as the Windows timer's do; one that comes late
            // isn't made up for with a run of ticks without pauses.
            nextTick = std::max(nextTick + std::chrono::microseconds(*interval), now);
        }
        // Always through the wait, if only for no time at all: a shutdown signal comes
        // in only there.
        const bool eventsWaiting = XPending(display) > 0;
        const timespec timeout = eventsWaiting ? timespec{0, 0} : untilThen(nextTick);
        waitForInput(ConnectionNumber(display), eventsWaiting || interval ? &timeout : nullptr);
    }
    return 0;
}

int run(Display* display, const XTarget& target, const HackOptions& options, const SaverSettings* settings, bool idle) {
    BurstWindow window(display, target, options, settings, idle);
    const Clock::time_point start = Clock::now();
    const int status = showBursts(display, target, window);
    if (options.verbose)
        std::fprintf(stderr, "pyrolume: %lld steps and %lld pictures in %.1f s\n",
                     static_cast<long long>(window.stepsMade()), static_cast<long long>(window.picturesMade()),
                     std::chrono::duration<double>(Clock::now() - start).count());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    HackOptions options;
    std::string error;
    switch (parseHackOptions(argc, argv, options, error)) {
    case HackParse::help:
        std::fputs(hackUsage().c_str(), stdout);
        return 0;
    case HackParse::badArguments:
        return complain(error, badArgumentsStatus);
    case HackParse::run:
        break;
    }

    // As the Windows saver: without a readable settings file it shows black until ended.
    std::optional<SaverSettings> settings;
    if (options.settingsFile) {
        settings = readSaverSettings(*options.settingsFile);
        if (!settings)
            complain("cannot read the settings file " + *options.settingsFile +
                         " (missing, or it ends before its record); showing black",
                     failureStatus);
    }
    const bool idle = options.settingsFile && !settings;

    blockShutdownSignals();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return complain(std::string("cannot open the display ") + XDisplayName(nullptr), failureStatus);
    installXErrorHandler();
    const std::optional<XTarget> target =
        openTarget(display, options, ownWindowSize(options, settings ? &*settings : nullptr), error);
    if (!target) {
        XCloseDisplay(display);
        return complain(error, failureStatus);
    }
    watchWindow(target->window);
    const int status = run(display, *target, options, settings ? &*settings : nullptr, idle);
    XCloseDisplay(display);
    if (const int signal = shutdownSignal())
        endBySignal(signal);
    return status;
}
