// SIGTERM (XScreenSaver's way to stop a module), SIGINT and SIGHUP end the program
// cleanly. The signals stay blocked except while the program waits, so one that comes
// during a tick is seen at the next wait instead of being lost between a check and it.
#pragma once
#include <ctime>

void blockShutdownSignals();
bool shutdownRequested();

// Waits until fd has something to read, a shutdown signal comes or the timeout (null:
// none) runs out.
void waitForInput(int fd, const timespec* timeout);
