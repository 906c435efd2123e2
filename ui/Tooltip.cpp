#include "ui/Tooltip.h"
#include <commctrl.h>
#include <vector>
#include "ui/Dpi.h"

namespace ui {

namespace {

const int wrapWidth = 320;

void loadTooltipClass() {
    static bool loaded = false;
    if (loaded)
        return;
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
    loaded = InitCommonControlsEx(&classes) != FALSE;
}

TOOLINFOA toolFor(HWND control, const char* text) {
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<char*>(text);
    return tool;
}

}  // namespace

Tooltip::Tooltip(HWND control, const std::string& text) : control_(control) {
    loadTooltipClass();
    tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(control, GA_ROOT), nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    if (!tip_)
        return;
    TOOLINFOA tool = toolFor(control, text.c_str());
    SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    setDpi(dpiOfFormAround(control));
}

void Tooltip::setDpi(int dpi) {
    if (tip_)
        SendMessageA(tip_, TTM_SETMAXTIPWIDTH, 0, scaledToDpi(wrapWidth, dpi));
}

Tooltip::~Tooltip() {
    if (tip_ && IsWindow(tip_))
        DestroyWindow(tip_);
}

std::string Tooltip::text() const {
    if (!tip_ || !IsWindow(tip_))
        return {};
    std::vector<char> buffer(1024);
    TOOLINFOA tool = toolFor(control_, buffer.data());
    SendMessageA(tip_, TTM_GETTEXTA, buffer.size(), reinterpret_cast<LPARAM>(&tool));
    return buffer.data();
}

}  // namespace ui
