// The range slider driven by any sequence of size changes, property writes, mouse
// events, keys, focus changes and paint requests. Nothing divides by zero or overflows (the sanitizers see that), every
// picture has the size its fields give it, each presented frame is exactly the track with the thumb over it clipped to
// the frame (and the focus mark over both while focused), and drags and keys keep the thumb inside the track.
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzCheck.h"
#include "widgets/Rukslider.h"
#include "widgets/SliderPictures.h"

#include <algorithm>
#include <cstdint>

namespace {

enum Operation : uint8_t {
    resize,
    setIntPos,
    setIntWidth,
    setMaxValue,
    setMinValue,
    setFPos,
    setFWidth,
    setResizable,
    mouseDown,
    mouseMove,
    mouseUp,
    paint,
    readValues,
    keyDown,
    setFocused,
    operationCount
};

bool sized(const PixelImage& image, int width, int height) {
    return image.width == std::max(width, 0) && image.height == std::max(height, 0) &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

void checkFrame(const rukSlider& slider, const PixelImage& frame) {
    fuzzCheck(&frame == &slider.frameImage, "the frame presented is the control's own");
    fuzzCheck(slider.cachedWidth == slider.width() && slider.cachedHeight == slider.height(),
              "a draw builds at the control's size");
    fuzzCheck(sized(slider.trackImage, slider.cachedWidth, slider.cachedHeight) &&
                  sized(frame, slider.cachedWidth, slider.cachedHeight),
              "track and frame have the control's size");
    const PixelImage& thumb = slider.thumbImage;
    fuzzCheck(sized(thumb, slider.thumbWidth, slider.thumbHeight), "the thumb picture has the thumb's size");
    const int64_t left = slider.thumbPos;
    PixelImage expected = slider.trackImage;
    for (int r = 0; r < frame.height; ++r) {
        for (int c = 0; c < frame.width; ++c) {
            const bool onThumb = c >= left && c < left + thumb.width && r >= 1 && r < 1 + thumb.height;
            if (onThumb)
                expected.at(c, r) = thumb.at(static_cast<int>(c - left), r - 1);
        }
    }
    if (slider.focused)
        markFocus(expected);
    fuzzCheck(frame.pixels == expected.pixels, "the frame is the track with the clipped thumb over it");
}

// Holds only when the control kept its size since the last draw: a size change resets
// the thumb's width at the next draw and keeps its column, as intended.
void checkStep(const rukSlider& slider, bool resizing) {
    const int64_t W = slider.cachedWidth, pos = slider.thumbPos, width = slider.thumbWidth;
    if (resizing && W - 2 >= 7)
        fuzzCheck(width >= 7 && width <= W - 2, "a resize step keeps the width within 7 .. W - 2");
    if (W - width >= 1)
        fuzzCheck(pos >= 1 && pos <= W - width, "a drag step keeps the thumb within 1 .. W - width");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBytes input(data, size);
    rukSlider slider;
    bool sizeKept = false;
    bool keyResizes = false;  // the step comes from a key that moves the upper end alone
    bool fromKey = false;
    slider.present = [&slider](const PixelImage& frame) { checkFrame(slider, frame); };
    // The pointer's shape tells what a press would do, and changes only while no drag runs.
    slider.showCursor = [&slider](rukSlider::Cursor shape) {
        fuzzCheck(slider.dragMode == rukSlider::dragNone, "no pointer shape changes during a drag");
        fuzzCheck(shape == rukSlider::crDefault || shape == rukSlider::crSizeWE || shape == rukSlider::crHandPoint,
                  "the pointer is the plain arrow, the resize arrows or the hand");
    };
    slider.itemsChanged = [&](rukSlider& sender) {
        if (sizeKept)
            checkStep(sender, fromKey ? keyResizes : sender.dragMode != rukSlider::dragMove);
    };

    // Pointer columns mostly near the control, sometimes anywhere in the int range.
    const auto pointerX = [&input] {
        const bool far = input.byte() & 1;
        return far ? input.int32() : int32_t{input.int16()};
    };
    const auto button = [&input] { return rukSlider::MouseButton(input.byte() % 3); };

    while (!input.empty()) {
        switch (input.byte() % operationCount) {
        case resize: {
            // The program's sliders are 97 to 297 wide and 17 to 25 high; around and
            // below that, including empty and negative sizes.
            const int width = input.byte() - 2;
            const int wider = (input.byte() & 1) * 100;
            const int height = input.byte() % 64 - 2;
            slider.resize(width + wider, height);
            break;
        }
        case setIntPos:
            slider.SetintPos(input.int32());
            break;
        case setIntWidth:
            slider.SetintWidth(input.int32());
            break;
        case setMaxValue:
            slider.SetmaxValue(input.int32());
            break;
        case setMinValue:
            slider.SetminValue(input.int32());
            break;
        case setFPos:
            slider.SetFPos(input.float32());
            break;
        case setFWidth:
            slider.SetFWidth(input.float32());
            break;
        case setResizable:
            slider.SetResizable(input.byte() & 1);
            break;
        case mouseDown: {
            const rukSlider::MouseButton pressed = button();
            slider.MouseDown(pressed, pointerX(), 0);
            break;
        }
        case mouseMove: {
            const int32_t x = pointerX();
            sizeKept = slider.width() == slider.cachedWidth && slider.height() == slider.cachedHeight;
            slider.MouseMove(x, 0);
            break;
        }
        case mouseUp: {
            const rukSlider::MouseButton released = button();
            slider.MouseUp(released, pointerX(), 0);
            break;
        }
        case paint:
            slider.Paint();
            break;
        case keyDown: {
            const auto key = rukSlider::Key(input.byte() % (rukSlider::keyEnd + 1));
            const bool shift = input.byte() & 1;
            sizeKept = slider.width() == slider.cachedWidth && slider.height() == slider.cachedHeight;
            keyResizes = shift && slider.resizable;
            fromKey = true;
            slider.KeyDown(key, shift);
            fromKey = false;
            break;
        }
        case setFocused:
            slider.SetFocused(input.byte() & 1);
            break;
        case readValues:
            // What the dialog reads in its OnItemsChanged handlers.
            static_cast<void>(slider.GetintPos());
            static_cast<void>(slider.GetintWidth());
            break;
        }
    }
    return 0;
}
