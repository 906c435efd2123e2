/*
 * Both functions hold the system's clipboard open through a scope object, so each early return
 * closes it again. Reading copies the text out of a block that the clipboard keeps; writing fills
 * a movable global block and hands it over to the system.
 */
#include "ui/Clipboard.h"
#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// Opens the clipboard for the scope of one reading or writing.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~OpenClipboardScope() {
        if (open_)
            CloseClipboard();
    }
    // A copy would close the clipboard a second time.
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace

std::optional<std::wstring> clipboardText(HWND owner) {
    OpenClipboardScope clipboard(owner);
    if (!clipboard)
        return std::nullopt;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (!text)
        return std::nullopt;
    // Up to its zero, but never past the block: another program may have left none.
    const size_t limit = GlobalSize(data) / sizeof(wchar_t);
    std::wstring result(text, std::find(text, text + limit, L'\0'));
    GlobalUnlock(data);
    return result;
}

bool setClipboardText(HWND owner, const std::wstring& text) {
    OpenClipboardScope clipboard(owner);
    if (!clipboard || !EmptyClipboard())
        return false;
    // The closing zero counts too: with Windows' two-byte wchar_t, "abc" takes (3 + 1) * 2 = 8
    // bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* copy = block ? GlobalLock(block) : nullptr;
    if (!copy) {
        if (block)
            GlobalFree(block);
        return false;
    }
    std::memcpy(copy, text.c_str(), bytes);
    GlobalUnlock(block);
    // Once this succeeds the block belongs to the system and must not be freed here; a refused
    // block is still ours.
    if (!SetClipboardData(CF_UNICODETEXT, block)) {
        GlobalFree(block);
        return false;
    }
    return true;
}

}  // namespace ui
