// A single-line text field, white until given a colour of its own. A field that gets
// the focus other than by a click selects its text, so that typing replaces it. It holds
// and shows any character, also one that the code page lacks. Ctrl+A selects all of it;
// Ctrl+C, Ctrl+V and Ctrl+X are the field's own.
#pragma once
#include "ui/CodePage.h"
#include "ui/Control.h"

namespace ui {

class Edit : public Control {
public:
    Edit(HWND parent, const Bounds& bounds, const std::string& text, const Font& font);

    // In the code page, a character it lacks given as "?".
    std::string text() const;
    // In the code page, with the first character it lacks.
    CodePageText codePageText() const;
    void setText(const std::string& text);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui
