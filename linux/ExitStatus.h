// How pyrolume ends when it can't show bursts, as XScreenSaver's modules end.
#pragma once

constexpr int failureStatus = 1;       // no display, no usable window, no memory
constexpr int badArgumentsStatus = 2;  // a bad command line or an unknown preset
