// SIGTERM (XScreenSaver's way to stop a module), SIGINT and SIGHUP end the program
// cleanly: it notes the signal, leaves its loop, lets go of the display and then ends
// by that same signal, so that whoever started it sees a process killed by it (as with
// every other module), not one that chose to exit. The signals stay blocked except
// while the program waits, so one that comes during a tick is seen at the next wait
// instead of being lost between a check and it.
#pragma once
#include <ctime>

void blockShutdownSignals();
bool shutdownRequested();
// The shutdown signal that came first; 0 for none.
int shutdownSignal();
// Ends the process by signal, with the system's default action for it.
[[noreturn]] void endBySignal(int signal);

// Waits until fd has something to read, a shutdown signal comes or the timeout (null:
// none) runs out.
void waitForInput(int fd, const timespec* timeout);
