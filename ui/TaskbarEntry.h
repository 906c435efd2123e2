// The program's entry in the task bar and in the list of Alt+Tab, captioned with the
// application's title while the windows keep their own captions: a visible window of no
// size that owns the main form, as the form library's application window does. Brought
// to the front from the task bar it passes the activation on to the main form, or to the
// modal window over it; asked to close there, it closes the main form.
#pragma once
#include <string>
#include "ui/Window.h"

namespace ui {

class TaskbarEntry : public Window {
public:
    // Throws std::runtime_error when the system refuses the window.
    explicit TaskbarEntry(const std::string& title);
    ~TaskbarEntry() override;

    void setTitle(const std::string& title);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui
