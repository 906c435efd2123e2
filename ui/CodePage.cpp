#include "ui/CodePage.h"
#include <windows.h>

namespace ui {

namespace {

bool fitsCodePage(const wchar_t* characters, int count) {
    BOOL usedDefault = FALSE;
    char bytes[8];
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, characters, count, bytes, sizeof bytes, nullptr,
                                         &usedDefault);
    return size > 0 && !usedDefault;
}

}  // namespace

CodePageText toCodePage(const std::wstring& text) {
    CodePageText result;
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), length, nullptr, 0, nullptr, &usedDefault);
    result.text.resize(size > 0 ? size : 0);
    if (size > 0)
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), length, &result.text[0], size, nullptr,
                            &usedDefault);
    if (!usedDefault)
        return result;
    // Character by character, a surrogate pair as one, for the first that doesn't fit.
    for (int i = 0; i < length; ++i) {
        const int count = IS_HIGH_SURROGATE(text[i]) && i + 1 < length ? 2 : 1;
        if (!fitsCodePage(&text[i], count)) {
            result.unfit = text.substr(i, count);
            break;
        }
        i += count - 1;
    }
    return result;
}

std::wstring fromCodePage(const std::string& text) {
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), length, nullptr, 0);
    std::wstring result(size > 0 ? size : 0, L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), length, &result[0], size);
    return result;
}

}  // namespace ui
