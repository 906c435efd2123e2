// pyrolume: the bursts as an XScreenSaver module. It draws where the daemon, the
// settings dialog or the user's -window asks, at the Windows saver's pace. It ends by
// the signal after SIGTERM, SIGINT or SIGHUP, with status 0 when its window goes away,
// and with a one-line message and status 2 on bad options.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "linux/BurstStart.h"
#include "linux/BurstWindow.h"
#include "linux/ExitStatus.h"
#include "linux/HackOptions.h"
#include "linux/ShutdownSignal.h"
#include "linux/XErrors.h"
#include "linux/XResources.h"
#include "linux/XTarget.h"
#include "settings/SaverSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

int complain(const std::string& message, int status) {
    std::fprintf(stderr, "pyrolume: %s%s\n", message.c_str(),
                 status == badArgumentsStatus ? " (pyrolume --help lists the options)" : "");
    return status;
}

enum class Outcome { goOn, windowGone, quit };

// q, Q and Escape, which end the module in a window of its own as they end every
// XScreenSaver module there.
bool quitKey(XKeyEvent& event) {
    char text[8];
    KeySym key = NoSymbol;
    const int length = XLookupString(&event, text, sizeof text, &key, nullptr);
    return key == XK_Escape || (length == 1 && (text[0] == 'q' || text[0] == 'Q'));
}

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
        case KeyPress:
            if (target.ownWindow && quitKey(event.xkey))
                return Outcome::quit;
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
        if (handleEvents(display, target, width, height, exposed) != Outcome::goOn)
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

int run(Display* display, const XTarget& target, const HackOptions& options, const SaverSettings* settings) {
    BurstWindow window(display, target, options, settings);
    const Clock::time_point start = Clock::now();
    const auto sayCounts = [&] {
        std::fprintf(stderr, "pyrolume: %lld steps and %lld pictures in %.1f s\n",
                     static_cast<long long>(window.stepsMade()), static_cast<long long>(window.picturesMade()),
                     std::chrono::duration<double>(Clock::now() - start).count());
    };
    // A server that goes away ends the program inside Xlib: the counts are said there.
    if (options.verbose)
        sayWhenDisplayLost(sayCounts);
    const int status = showBursts(display, target, window);
    sayWhenDisplayLost(nullptr);
    if (options.verbose)
        sayCounts();
    return status;
}

// The files of the command line that can be judged before anything is read: a settings
// file that is there but no regular file (a FIFO, a device: the reader would take it for
// a missing one and show black without a word) ends the module; a preset directory it
// can't read is said, and the built-in presets serve.
bool filesUsable(const HackOptions& options) {
    struct stat status {};
    if (options.settingsFile && stat(options.settingsFile->c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        complain("the settings file " + *options.settingsFile + " is no regular file", failureStatus);
        return false;
    }
    if (options.presetDirectory) {
        if (DIR* directory = opendir(options.presetDirectory->c_str()))
            closedir(directory);
        else
            complain("cannot read the preset directory " + *options.presetDirectory + " (" + std::strerror(errno) +
                         "); the built-in presets take turns",
                     failureStatus);
    }
    return true;
}

// The display -display or DISPLAY names; null, and the reason said, when there is none.
Display* openDisplay(const HackOptions& options) {
    const char* name = options.displayName ? options.displayName->c_str() : std::getenv("DISPLAY");
    if (name == nullptr || name[0] == '\0') {
        complain("no display is named: DISPLAY is unset and there is no --display", failureStatus);
        return nullptr;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr)
        complain(std::string("cannot open the display ") + name, failureStatus);
    return display;
}

}  // namespace

int main(int argc, char** argv) {
    HackOptions commandLine;
    std::string error;
    switch (parseHackOptions(argc, argv, commandLine, error)) {
    case HackParse::help:
        std::fputs(hackUsage().c_str(), stdout);
        return 0;
    case HackParse::badArguments:
        return complain(error, badArgumentsStatus);
    case HackParse::run:
        break;
    }
    if (!filesUsable(commandLine))
        return failureStatus;
    blockShutdownSignals();
    Display* display = openDisplay(commandLine);
    if (display == nullptr)
        return failureStatus;
    if (commandLine.synchronous)
        XSynchronize(display, True);
    const HackOptions options = withResources(display, commandLine, argc, argv);

    // As the Windows saver: a settings file it can't use (saverSettingsOrFresh) counts as
    // none, and the bursts start as without one.
    std::optional<SaverSettings> settings;
    if (options.settingsFile) {
        settings = readSaverSettings(*options.settingsFile);
        if (!settings)
            complain("cannot read the settings file " + *options.settingsFile +
                         " (missing, or it ends before its record); starting as without one",
                     failureStatus);
    }

    installXErrorHandler();
    const std::optional<XTarget> target =
        openTarget(display, options, ownWindowSize(options, settings ? &*settings : nullptr), argc, argv, error);
    if (!target) {
        XCloseDisplay(display);
        return complain(error, failureStatus);
    }
    watchWindow(target->window);
    const int status = run(display, *target, options, settings ? &*settings : nullptr);
    XCloseDisplay(display);
    if (const int signal = shutdownSignal())
        endBySignal(signal);
    return status;
}
