// One range slider in a window at a known place on the screen, for tests that drive it
// with a real pointer. It writes to the log file named on its command line, one line
// each, flushed at once:
//   ready <left> <top> <width> <height>   the slider's client area on the screen
//   changed <IntPos> <IntWidth>           every OnItemsChanged, with the values it sees
//   cursor <shape> <x> <y>                the pointer's shape (hand, sizewe, arrow or
//                                         other) and place, whenever either changes
// The slider scales 100..356 over its 256 pixels, so IntPos is 100 plus the thumb's
// column and IntWidth its width in pixels; it starts at column 50, 40 pixels wide.
#include <windows.h>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/RuksliderWindow.h"

namespace {

FILE* logFile = nullptr;

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    vfprintf(logFile, format, arguments);
    va_end(arguments);
    fputc('\n', logFile);
    fflush(logFile);
}

class ProbeForm : public ui::Form {
public:
    std::unique_ptr<ui::RuksliderWindow> slider;

    ProbeForm() {
        Caption = "Slider probe";
        FormStyle = ui::fsStayOnTop;
        setBounds(200, 200, 400, 80);
        Visible = true;
    }

    void FormCreate() override {
        slider = std::make_unique<ui::RuksliderWindow>(handle(), 20, 20, 256, 20);
        rukSlider& s = slider->slider();
        s.SetminValue(100);
        s.SetmaxValue(356);
        s.itemsChanged = [](rukSlider& sender) {
            logLine("changed %d %d", int(sender.GetintPos()), int(sender.GetintWidth()));
        };
        // IntWidth first, as a loading form applies it: its draw gives the slider its real
        // width, which the writes after it need.
        s.SetintWidth(0);
        s.SetintWidth(40);
        s.SetintPos(50);
    }
};

const char* shapeName(HCURSOR cursor) {
    if (cursor == LoadCursorA(nullptr, IDC_HAND))
        return "hand";
    if (cursor == LoadCursorA(nullptr, IDC_SIZEWE))
        return "sizewe";
    if (cursor == LoadCursorA(nullptr, IDC_ARROW))
        return "arrow";
    return "other";
}

void reportPointer() {
    static HCURSOR lastCursor = nullptr;
    static POINT lastPlace = {-1, -1};
    CURSORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info))
        return;
    if (info.hCursor == lastCursor && info.ptScreenPos.x == lastPlace.x && info.ptScreenPos.y == lastPlace.y)
        return;
    lastCursor = info.hCursor;
    lastPlace = info.ptScreenPos;
    logLine("cursor %s %ld %ld", shapeName(info.hCursor), info.ptScreenPos.x, info.ptScreenPos.y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: slider_probe LOGFILE\n");
        return 2;
    }
    logFile = fopen(argv[1], "w");
    if (!logFile) {
        fprintf(stderr, "slider_probe: cannot write %s\n", argv[1]);
        return 2;
    }
    ProbeForm* form = nullptr;
    ui::application.createForm(form);
    POINT origin = {0, 0};
    ClientToScreen(form->slider->handle(), &origin);
    const rukSlider& s = form->slider->slider();
    logLine("ready %ld %ld %d %d", origin.x, origin.y, s.width(), s.height());
    ui::Timer pointerWatch(10, true, reportPointer);
    ui::application.run();
    return 0;
}
