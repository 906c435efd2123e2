#include "ui/ComboBox.h"
#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The space a list leaves at each side of an entry's text.
constexpr int listTextMargin = 3;

// The dropped list, which the system places at the closed box's left edge, moves left as
// far as it would reach past the right edge of its monitor's work area.
LRESULT CALLBACK keepListOnMonitor(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_WINDOWPOSCHANGING) {
        auto* place = reinterpret_cast<WINDOWPOS*>(lParam);
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        if (!(place->flags & (SWP_NOMOVE | SWP_NOSIZE)) &&
            GetMonitorInfoA(MonitorFromPoint({place->x, place->y}, MONITOR_DEFAULTTONEAREST), &monitor) &&
            place->x + place->cx > monitor.rcWork.right)
            place->x =
                std::max(static_cast<int>(monitor.rcWork.right) - place->cx, static_cast<int>(monitor.rcWork.left));
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(list, keepListOnMonitor, id);
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace

ComboBox::ComboBox(HWND parent, const Bounds& bounds, const Font& font, COLORREF color, int dropDownRows)
    : Control(parent, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, bounds, font, color),
      dropDownRows_(dropDownRows),
      designClosedHeight_(bounds.height),
      closedHeight_(scaled(bounds.height)) {
    fitClosedHeight();
    COMBOBOXINFO parts = {};
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(handle(), &parts) && parts.hwndList) {
        adoptWindow(parts.hwndList);
        SetWindowSubclass(parts.hwndList, keepListOnMonitor, 0, 0);
    }
    fitDroppedHeight();
}

void ComboBox::rescaled() {
    closedHeight_ = scaled(designClosedHeight_);
    fitClosedHeight();
    fitDroppedHeight();
}

void ComboBox::fitClosedHeight() {
    // The closed height follows the selection field's height, which the font sets: bring
    // it back to the designed one. The height the field is given and the one it reports
    // may differ by its padding, so the closed height itself guides a second correction.
    int fieldHeight = static_cast<int>(SendMessageA(handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 2 && fieldHeight > 0; ++attempt) {
        RECT closed;
        GetWindowRect(handle(), &closed);
        const int difference = closedHeight_ - (closed.bottom - closed.top);
        if (difference == 0 || fieldHeight + difference <= 0)
            break;
        fieldHeight += difference;
        SendMessageA(handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight);
    }
}

int ComboBox::count() const {
    if (!handle())
        return 0;
    return static_cast<int>(SendMessageA(handle(), CB_GETCOUNT, 0, 0));
}

void ComboBox::addItem(const std::string& text) {
    if (!handle())
        return;
    SendMessageA(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    fitDroppedHeight();
}

void ComboBox::insertItem(int index, const std::string& text) {
    if (!handle() || index < 0 || index > count())
        return;
    SendMessageA(handle(), CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    fitDroppedHeight();
}

std::string ComboBox::item(int index) const {
    if (!handle() || index < 0 || index >= count())
        return {};
    const LRESULT length = SendMessageA(handle(), CB_GETLBTEXTLEN, index, 0);
    std::vector<char> text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1);
    SendMessageA(handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void ComboBox::setItem(int index, const std::string& text) {
    if (!handle() || index < 0 || index >= count())
        return;
    SendMessageA(handle(), CB_DELETESTRING, index, 0);
    SendMessageA(handle(), CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
}

int ComboBox::itemIndex() const {
    if (!handle())
        return -1;
    const LRESULT index = SendMessageA(handle(), CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

bool ComboBox::droppedDown() const {
    return handle() && SendMessageA(handle(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

void ComboBox::setItemIndex(int index) {
    if (!handle())
        return;
    if (index < 0 || index >= count())
        index = -1;
    SendMessageA(handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ComboBox::command(WORD code) {
    if (code == CBN_DROPDOWN)
        fitDroppedWidth();
    if (code == CBN_SELCHANGE)
        raise(OnChange);
}

// Set as the list drops down, on the monitor it drops on; the list is never narrower
// than the closed box.
void ComboBox::fitDroppedWidth() {
    const HDC dc = GetDC(handle());
    if (!dc)
        return;
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(handle(), WM_GETFONT, 0, 0)));
    int widest = 0;
    for (int index = 0; index < count(); ++index) {
        const std::string text = item(index);
        SIZE size = {};
        if (GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size))
            widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, before);
    ReleaseDC(handle(), dc);
    // The list's frame and the margins it draws its entries with, and its scroll bar
    // when not every entry shows.
    int width = widest + 2 * GetSystemMetrics(SM_CXEDGE) + 2 * listTextMargin +
                (count() > dropDownRows_ ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromWindow(handle(), MONITOR_DEFAULTTONEAREST), &monitor))
        width = std::min(width, static_cast<int>(monitor.rcWork.right - monitor.rcWork.left));
    SendMessageA(handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

// A drop-down list's window height is its closed height plus the dropped list's.
void ComboBox::fitDroppedHeight() {
    const int rows = std::clamp(count(), 1, dropDownRows_);
    const LRESULT rowHeight = SendMessageA(handle(), CB_GETITEMHEIGHT, 0, 0);
    if (rowHeight <= 0)
        return;
    RECT bounds;
    GetWindowRect(handle(), &bounds);
    SetWindowPos(handle(), nullptr, 0, 0, bounds.right - bounds.left,
                 closedHeight_ + rows * static_cast<int>(rowHeight) + 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui
