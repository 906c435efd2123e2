#include "tests/unit/widgets/SliderFixture.h"

DrawnSlider::DrawnSlider() {
    slider.present = [this](const PixelImage&) { ++presents; };
    slider.showCursor = [this](rukSlider::Cursor shape) { cursors.push_back(shape); };
    slider.itemsChanged = [this](rukSlider& sender) { changes.push_back({sender.GetintPos(), sender.GetintWidth()}); };
    slider.resize(97, 18);
    slider.Paint();
    clearRecords();
}

void DrawnSlider::drag(int fromX, const std::vector<int>& toXs, rukSlider::MouseButton button) {
    slider.MouseDown(button, fromX, 9);
    int x = fromX;
    for (int to : toXs) {
        slider.MouseMove(to, 9);
        x = to;
    }
    slider.MouseUp(button, x, 9);
}

void DrawnSlider::clearRecords() {
    presents = 0;
    changes.clear();
    cursors.clear();
}
