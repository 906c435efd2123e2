// A pick-only drop-down list on a background colour of its own. OnChange runs when the
// user picks an entry; setting the selection from code never runs it. Dropped down, the
// list is as many rows high as it has entries, at most dropDownRows, and as wide as its
// longest entry needs, within the monitor it drops on, and moved left where it would
// reach past the monitor's right edge.
#pragma once
#include <functional>
#include "ui/Control.h"

namespace ui {

class ComboBox : public Control {
public:
    // bounds.height is the height of the closed list, designed at 96 DPI.
    ComboBox(HWND parent, const Bounds& bounds, const Font& font, COLORREF color, int dropDownRows = 8);

    int count() const;
    void addItem(const std::string& text);
    // A new entry at index (0 .. count()), the entries from index on moving down by one.
    void insertItem(int index, const std::string& text);
    std::string item(int index) const;
    // The entry at index takes this text; an index that names no entry changes nothing.
    // The selection is cleared when it was that entry.
    void setItem(int index, const std::string& text);

    // -1: no entry selected.
    int itemIndex() const;
    // The list is dropped down, the user choosing from it.
    bool droppedDown() const;
    // An index that names no entry (-1 among them) clears the selection.
    void setItemIndex(int index);

    std::function<void()> OnChange;

private:
    void command(WORD code) override;
    void fitClosedHeight();
    void fitDroppedHeight();
    void fitDroppedWidth();
    void rescaled() override;

    int dropDownRows_;
    int designClosedHeight_;
    int closedHeight_;  // at the control's DPI
};

}  // namespace ui
