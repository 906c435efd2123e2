// Texts between the windows, which hold any character, and the program's files and
// messages, which keep single-byte texts in the system's ANSI code page.
#pragma once
#include <string>

namespace ui {

struct CodePageText {
    std::string text;    // in the code page; what the characters that don't fit became
    std::wstring unfit;  // the first character that has no place in the code page; empty when all fit
};

// Never maps a character to a look-alike ("ā" to "a"): one without a place of its own is unfit.
CodePageText toCodePage(const std::wstring& text);
std::wstring fromCodePage(const std::string& text);

}  // namespace ui
