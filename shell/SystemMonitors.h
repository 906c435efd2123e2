// The system's list of monitors with their places on the desktop, the primary first.
#pragma once
#include <vector>

#include "saver/MonitorLayout.h"

// Never empty: without an answer from the system, the primary screen alone.
std::vector<ScreenRect> systemMonitors();
