// The system's clipboard, for text: what a user copies in one program and pastes in
// another.
#pragma once
#include <windows.h>
#include <optional>
#include <string>

namespace ui {

// The clipboard's text, or nothing when it holds no text or can't be opened.
std::optional<std::wstring> clipboardText(HWND owner);
// Puts text on the clipboard in place of what it held; false when the clipboard
// couldn't take it.
bool setClipboardText(HWND owner, const std::wstring& text);

}  // namespace ui
