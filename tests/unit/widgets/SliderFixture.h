// A slider placed in a 97 x 18 window and drawn once, as the configuration dialog's
// smallest sliders are, with hooks that record what the control asks of its window.
#pragma once
#include <gtest/gtest.h>
#include <vector>
#include "widgets/Rukslider.h"

class DrawnSlider : public ::testing::Test {
protected:
    struct Change {
        int32_t intPos;
        int32_t intWidth;
    };

    rukSlider slider;
    int presents = 0;
    std::vector<Change> changes;             // IntPos, IntWidth as each handler call saw them
    std::vector<rukSlider::Cursor> cursors;  // every shape the control made current

    DrawnSlider();

    // Presses at fromX, moves through toXs, releases at the last place.
    void drag(int fromX, const std::vector<int>& toXs, rukSlider::MouseButton button = rukSlider::mbLeft);
    // Forgets what the hooks recorded so far.
    void clearRecords();
};
