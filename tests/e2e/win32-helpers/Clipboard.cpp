// Puts a text on the clipboard, or tells what text it holds, as another program that
// the user copies from or pastes into would.
//
//   clipboard set <text>
//   clipboard get
//
// The text is given and printed in UTF-8. Exit code 0 when done, 1 when the clipboard
// couldn't be opened or holds no text, 2 on bad use.
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::wstring wide(const char* utf8) {
    std::wstring text(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &text[0], static_cast<int>(text.size()));
    text.resize(text.size() - 1);
    return text;
}

int setText(const char* utf8) {
    const std::wstring text = wide(utf8);
    if (!OpenClipboard(nullptr))
        return 1;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    const bool set = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    CloseClipboard();
    return set ? 0 : 1;
}

int printText() {
    if (!OpenClipboard(nullptr))
        return 1;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (text) {
        std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], static_cast<int>(utf8.size()), nullptr, nullptr);
        std::fwrite(utf8.data(), 1, utf8.size() - 1, stdout);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "set") == 0)
        return setText(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "get") == 0)
        return printText();
    std::fprintf(stderr, "usage: clipboard set <text> | clipboard get\n");
    return 2;
}
