// The slider's values and mouse handling; its pictures are built in RuksliderPaint.cpp.
#include "widgets/Rukslider.h"

#include <algorithm>

#include "numeric/Int32.h"

namespace {

constexpr int32_t minimumDragWidth = 7;

}  // namespace

void rukSlider::resize(int width, int height) {
    controlWidth = std::max(width, 0);
    controlHeight = std::max(height, 0);
}

std::optional<float> rukSlider::scaleFraction(int32_t value) const {
    if (span() == 0)
        return std::nullopt;
    return float(std::clamp(double(value) / double(span()), 0.0, 1.0));
}

int32_t rukSlider::pixelsAt(float fraction) const {
    return truncToInt32(double(cachedWidth) * fraction);
}

float rukSlider::widthFraction(int32_t pixels) const {
    // A control of width 0 has no fractions; 0 keeps the derived values defined.
    if (cachedWidth == 0)
        return 0;
    return float(double(pixels) / cachedWidth);
}

void rukSlider::SetintPos(int32_t a) {
    if (const std::optional<float> fraction = scaleFraction(a)) {
        fracPos = *fraction;
        thumbPos = pixelsAt(fracPos);
    }
    posOffset = int32_t(std::min<int64_t>(a, int64_t(maxValue) - intWidth));
    Paint();
}

void rukSlider::SetintWidth(int32_t a) {
    if (const std::optional<float> fraction = scaleFraction(a)) {
        fracWidth = *fraction;
        thumbWidth = pixelsAt(fracWidth);
    }
    intWidth = a;
    createImages(1);
    Paint();
}

void rukSlider::SetFPos(float v) {
    fracPos = v;
    thumbPos = pixelsAt(v);
}

void rukSlider::updateFractions() {
    fracPos = widthFraction(thumbPos);
    fracWidth = widthFraction(thumbWidth);
}

void rukSlider::deriveValues() {
    updateFractions();
    posOffset = truncToInt32(double(span()) * fracPos);
    intWidth = truncToInt32(double(span()) * fracWidth);
}

int32_t rukSlider::dragModeAt(int X) const {
    // 64-bit, because writes can put the thumb anywhere in the int range.
    const int64_t p = thumbPos, w = thumbWidth, e = edgeWidth, x = X;
    if (p + e <= x && x <= p + w - e)
        return dragMove;
    if (resizable && p <= x && x < p + e)
        return dragLeftEdge;
    // The right zone reaches one column past the thumb's last pixel.
    if (resizable && p + w - e < x && x <= p + w)
        return dragRightEdge;
    return dragNone;
}

rukSlider::Cursor rukSlider::cursorAt(int X) const {
    switch (dragModeAt(X)) {
    case dragMove:
        return crHandPoint;
    case dragLeftEdge:
    case dragRightEdge:
        return crSizeWE;
    default:
        return crDefault;
    }
}

void rukSlider::MouseDown(MouseButton, int X, int) {
    const int32_t mode = dragModeAt(X);
    if (mode != dragNone)
        dragMode = mode;
    lastX = X;
}

void rukSlider::MouseMove(int X, int) {
    if (dragMode == dragNone) {
        if (showCursor)
            showCursor(cursorAt(X));
        deriveValues();
        return;
    }
    dragStep(X);
}

void rukSlider::MouseUp(MouseButton, int, int) {
    dragMode = dragNone;
}

void rukSlider::dragStep(int X) {
    // Movement is relative: only the pointer's change since the last step counts, and
    // lastX follows the pointer even where the clamps hold the thumb back.
    const int64_t d = int64_t(X) - lastX;
    int64_t pos = thumbPos;
    int64_t width = thumbWidth;
    if (dragMode == dragMove) {
        pos += d;
    } else if (dragMode == dragLeftEdge) {
        width -= d;
        pos += d;
    } else {
        width += d;
    }
    lastX = X;
    placeThumb(pos, width, dragMode != dragMove);
}

void rukSlider::placeThumb(int64_t pos, int64_t width, bool resizing) {
    const int64_t W = cachedWidth;
    if (resizing) {
        width = std::min(width, W - 2);
        if (width < minimumDragWidth)
            width = minimumDragWidth;
    }
    // Never below column 1, so the track's left border stays visible.
    pos = std::min(pos, W - width);
    if (pos < 1)
        pos = 1;
    thumbWidth = int32_t(width);
    thumbPos = int32_t(pos);
    if (resizing)
        createImages(1);
    Paint();
    deriveValues();
    if (itemsChanged)
        itemsChanged(*this);
}

int64_t rukSlider::valueAt(int64_t pixels) const {
    return truncToInt32(double(span()) * widthFraction(int32_t(pixels)));
}

int64_t rukSlider::keyTarget(Key key, int64_t from, int64_t lowest, int64_t highest, int32_t value) const {
    // Writes can put the thumb anywhere; the steps start from the nearest place a drag
    // reaches, so that they never walk more than the track.
    if (highest < lowest)
        return from;
    const int64_t page = std::max<int64_t>(cachedWidth / 10, 1);
    from = std::clamp(from, lowest, highest);
    int64_t to = from;
    switch (key) {
    case keyHome:
        return lowest;
    case keyEnd:
        return highest;
    case keyPageUp:
        return std::max(from - page, lowest);
    case keyPageDown:
        // Toward the larger end, as the system's own sliders page.
        return std::min(from + page, highest);
    case keyLeft:
    case keyDown:
        // Pixel by pixel until the value falls below the one in force.
        do {
            --to;
        } while (to > lowest && valueAt(to) >= value);
        return std::max(to, lowest);
    case keyRight:
    case keyUp:
        do {
            ++to;
        } while (to < highest && valueAt(to) <= value);
        return std::min(to, highest);
    }
    return from;
}

void rukSlider::KeyDown(Key key, bool shift) {
    const int64_t W = cachedWidth;
    if (W <= 0)
        return;
    if (shift && resizable) {
        const int64_t highest = std::min(W - 2, W - thumbPos);
        const int64_t width = keyTarget(key, thumbWidth, minimumDragWidth, highest, intWidth);
        if (width != thumbWidth)
            placeThumb(thumbPos, width, true);
        return;
    }
    const int64_t pos = keyTarget(key, thumbPos, 1, W - thumbWidth, posOffset);
    if (pos != thumbPos)
        placeThumb(pos, thumbWidth, false);
}

void rukSlider::Wheel(int delta, bool shift) {
    if ((delta > 0 && wheelRest < 0) || (delta < 0 && wheelRest > 0))
        wheelRest = 0;
    wheelRest += delta;
    for (; wheelRest >= wheelNotch; wheelRest -= wheelNotch)
        KeyDown(keyUp, shift);
    for (; wheelRest <= -wheelNotch; wheelRest += wheelNotch)
        KeyDown(keyDown, shift);
}

void rukSlider::SetFocused(bool focus) {
    focused = focus;
    Paint();
}
