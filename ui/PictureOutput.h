// The one way a picture reaches a window: a 32-bit picture in memory, bottom line
// first, copied into the window's client area by a single device-independent-bitmap
// call, either unscaled at a place or stretched over a rectangle.
#pragma once
#include <windows.h>
#include <cstdint>

namespace ui {

struct PictureDestination {
    int left, top;      // where the picture's top-left pixel lands
    int width, height;  // stretched: the size of the rectangle the picture fills
    bool stretched;
    // Unscaled: the part of the picture copied, from partLeft, partTop counted from the
    // top-left corner; the whole picture when partWidth is 0.
    int partLeft, partTop, partWidth, partHeight;

    static PictureDestination at(int left, int top) { return {left, top, 0, 0, false, 0, 0, 0, 0}; }
    // Only a part of the picture, where it lands when the whole is at left, top.
    static PictureDestination partAt(int left, int top, int partLeft, int partTop, int partWidth, int partHeight) {
        return {left, top, 0, 0, false, partLeft, partTop, partWidth, partHeight};
    }
    // Rows and columns the shrinking drops are left out, not blended.
    static PictureDestination stretchedTo(int width, int height) { return {0, 0, width, height, true, 0, 0, 0, 0}; }
    // Filling the rectangle at left, top.
    static PictureDestination stretchedOver(int left, int top, int width, int height) {
        return {left, top, width, height, true, 0, 0, 0, 0};
    }
};

// Draws nothing when the window is null or no longer exists: never onto the screen.
// What falls outside the client area is clipped.
void showPicture(HWND window, const uint32_t* pixels, int width, int height, const PictureDestination& destination);

}  // namespace ui
