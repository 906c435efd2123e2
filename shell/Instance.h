// One process per run mode: each mode claims a named mutex of its own, so a second
// process of the same mode ends at once while different modes run side by side.
#pragma once
#include <windows.h>

// The handle claimInstance got, also when the mutex existed already; none at start.
// The system closes it when the process ends.
extern HANDLE instanceMutex;

// Creates the named mutex with initial ownership. false when a mutex of that name
// existed already (this process then doesn't own it); true otherwise, also when the
// mutex couldn't be made at all, so the mode starts as if claimed.
bool claimInstance(const char* mutexName);

// Gives up the claim, if any: releases the mutex and forgets the handle. A release of
// a mutex this process never owned fails quietly.
void releaseInstance();
