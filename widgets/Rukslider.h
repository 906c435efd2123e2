// rukSlider: a horizontal range slider whose one thumb stands for two integers on the
// scale minValue..maxValue laid across the control's width: the thumb's left column
// gives IntPos and its width gives IntWidth. The user drags the body to move the thumb
// and, when resizable, either end to change its width.
//
// The thumb's pixel place and width are the state that drags change; the fractions and
// the integers are derived from them after every mouse move, while writes of the
// integers go the other way and place the thumb in pixels.
//
// This class is the whole control except its window. The window that owns it sets its
// size, forwards the mouse in client pixels, and fills in the two hooks: `present`, which
// must put the composed frame at the client origin at once (the control calls it
// synchronously from Paint, so from every writer and drag step that draws), and
// `showCursor`, which must make a pointer shape current at once. Everything runs on one
// thread.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include "numeric/Int32.h"
#include "widgets/PixelImage.h"

class rukSlider {
public:
    enum MouseButton { mbLeft, mbRight, mbMiddle };
    // The pointer shapes, numbered as in the platform's cursor table.
    enum Cursor : int32_t { crDefault = 0, crSizeWE = -9, crHandPoint = -21 };
    // Values of dragMode.
    static constexpr int32_t dragNone = -1;
    static constexpr int32_t dragMove = 1;
    static constexpr int32_t dragLeftEdge = 2;
    static constexpr int32_t dragRightEdge = 3;

    // The keys a focused slider answers.
    enum Key { keyLeft, keyRight, keyDown, keyUp, keyPageDown, keyPageUp, keyHome, keyEnd };
    static constexpr int wheelNotch = 120;

    using ItemsChangedHandler = std::function<void(rukSlider& sender)>;

    int32_t maxValue = 100;
    int32_t minValue = 0;
    float fracPos = 0;      // thumbPos / cachedWidth after every draw
    float fracWidth = 0;    // thumbWidth / cachedWidth after every draw
    int32_t posOffset = 0;  // IntPos - minValue
    int32_t intWidth = 0;
    PixelImage trackImage;     // the empty track, cachedWidth x cachedHeight
    PixelImage thumbImage;     // the thumb, thumbWidth x thumbHeight
    PixelImage frameImage;     // track and thumb composed: what the window shows
    int32_t cachedWidth = -1;  // control size the track was last built at; all pixel
    int32_t cachedHeight = 1;  // conversions use it
    int32_t thumbWidth = 0;
    int32_t thumbHeight = 0;
    int32_t thumbPos = 2;         // column of the thumb's leftmost pixel
    const int32_t edgeWidth = 3;  // width of the grab zones at the thumb's ends
    int32_t lastX = 0;            // pointer column at the last press or drag step
    int32_t dragMode = dragNone;
    bool resizable = true;
    bool focused = false;              // the picture shows a focus mark
    int wheelRest = 0;                 // the part of a notch the wheel has turned
    ItemsChangedHandler itemsChanged;  // called once per drag step or key change, never otherwise

    // Hooks of the owning window; either may be left empty.
    std::function<void(const PixelImage& frame)> present;
    std::function<void(Cursor shape)> showCursor;

    rukSlider() = default;
    rukSlider(const rukSlider&) = delete;
    rukSlider& operator=(const rukSlider&) = delete;

    // The control's client size. It takes effect at the next draw, which rebuilds the
    // pictures and brings the thumb back to its default width. Negative sizes count as 0.
    void resize(int width, int height);
    int width() const { return controlWidth; }
    int height() const { return controlHeight; }

    // The sum wraps around in 32 bits: the writers take any minValue and position, and
    // their sum must not overflow.
    int32_t GetintPos() const { return wrapAdd(minValue, posOffset); }
    int32_t GetintWidth() const { return intWidth; }
    // Place the thumb by value and draw. They read back exactly what was written (IntPos
    // capped at maxValue - IntWidth) until the next mouse move derives them again. On an
    // empty scale (maxValue == minValue) there is no place to derive, so the thumb stays.
    void SetintPos(int32_t a);
    void SetintWidth(int32_t a);
    // Store only; the thumb stays and the integers keep their values until the next move.
    void SetmaxValue(int32_t v) { maxValue = v; }
    void SetminValue(int32_t v) { minValue = v; }
    void SetResizable(bool b) { resizable = b; }
    // Moves the thumb to the fraction v of the width, unclamped and without drawing.
    void SetFPos(float v);
    // Stores the fraction only: the thumb keeps its width and the next draw replaces it.
    void SetFWidth(float v) { fracWidth = v; }

    // 0: rebuild track, frame and thumb at the control's size and reset the thumb to its
    // default size. Anything else: rebuild only the thumb at thumbWidth x thumbHeight.
    void createImages(int k);
    // Composes frameImage (rebuilding the pictures first if the size changed) and
    // presents it. The thumb is clipped to the frame wherever writes have put it.
    void Paint();

    // X in client pixels, which may lie outside the control while the pointer is
    // captured; the button and Y don't matter.
    void MouseDown(MouseButton button, int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(MouseButton button, int X, int Y);

    // The keyboard moves the thumb within the limits a drag has, and reports each change
    // as a drag step does. Left and Down lower the range and Right and Up raise it, by
    // the least that changes its value (one pixel at least), Page Up and Page Down lower
    // and raise it by a tenth of the track (as the system's sliders page), and Home and
    // End take it to the ends of the track. The range
    // moves as a whole; with shift, a resizable slider's upper end moves alone, its lower
    // end staying. A key that finds nothing to change reports nothing.
    void KeyDown(Key key, bool shift);
    // The mouse wheel, delta in the system's units (wheelNotch a notch, positive away from
    // the user): each whole notch is one press of Up or Down, with shift as for the keys.
    // A fine wheel's parts of a notch add up until they make one; turning the other way
    // drops the part kept.
    void Wheel(int delta, bool shift);
    // Shows or hides the focus mark, and draws.
    void SetFocused(bool focus);

private:
    int controlWidth = 0;
    int controlHeight = 0;

    int64_t span() const { return int64_t(maxValue) - minValue; }
    std::optional<float> scaleFraction(int32_t value) const;
    int32_t pixelsAt(float fraction) const;
    float widthFraction(int32_t pixels) const;
    void updateFractions();
    void deriveValues();
    int32_t dragModeAt(int X) const;
    Cursor cursorAt(int X) const;
    void dragStep(int X);
    // Clamps the thumb as a drag does, draws, derives the values and reports them.
    void placeThumb(int64_t pos, int64_t width, bool resizing);
    int64_t valueAt(int64_t pixels) const;
    int64_t keyTarget(Key key, int64_t from, int64_t lowest, int64_t highest, int32_t value) const;
};
