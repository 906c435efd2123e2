#include "linux/ShutdownSignal.h"

#include <sys/select.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int shutdownSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t requested = 0;
sigset_t unblocked;  // the mask to wait with

void noteShutdown(int signal) {
    if (requested == 0)
        requested = signal;
}

}  // namespace

void blockShutdownSignals() {
    sigset_t shutdown;
    sigemptyset(&shutdown);
    for (int signal : shutdownSignals) {
        sigaddset(&shutdown, signal);
        struct sigaction action {};
        action.sa_handler = noteShutdown;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    sigprocmask(SIG_BLOCK, &shutdown, &unblocked);
    for (int signal : shutdownSignals)
        sigdelset(&unblocked, signal);
}

bool shutdownRequested() {
    return requested != 0;
}

int shutdownSignal() {
    return requested;
}

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    // The default action of the shutdown signals ends the process before this.
    std::_Exit(128 + signal);
}

void waitForInput(int fd, const timespec* timeout) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    pselect(fd + 1, &readable, nullptr, nullptr, timeout, &unblocked);
}
