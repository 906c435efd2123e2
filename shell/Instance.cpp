#include "shell/Instance.h"

HANDLE instanceMutex = nullptr;

bool claimInstance(const char* mutexName) {
    instanceMutex = CreateMutexA(nullptr, TRUE, mutexName);
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

void releaseInstance() {
    if (instanceMutex)
        ReleaseMutex(instanceMutex);
    instanceMutex = nullptr;
}
