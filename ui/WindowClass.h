// The window classes of this program: each is registered once, on first use.
#pragma once
#include <windows.h>

namespace ui {

// Registers the class name with procedure unless it exists already. cursor is the
// pointer over its windows (nullptr: the windows set it themselves); no class brush, so
// every window erases with its own colour.
void registerWindowClass(const char* name, WNDPROC procedure, HCURSOR cursor = nullptr, UINT style = 0);

}  // namespace ui
