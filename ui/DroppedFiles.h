// The files of a drop (WM_DROPFILES): what a user dragged from a file manager and let go
// over a window that takes files.
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <string>
#include <vector>

namespace ui {

// The paths of the drop, in the order given, and the drop released.
std::vector<std::wstring> takeDroppedFiles(HDROP drop);

}  // namespace ui
