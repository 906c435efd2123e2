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

    static PictureDestination at(int left, int top) { return {left, top, 0, 0, false}; }
    // Rows and columns the shrinking drops are left out, not blended.
    static PictureDestination stretchedTo(int width, int height) { return {0, 0, width, height, true}; }
    // The full-screen saver's picture scaled over a rectangle at left, top.
    static PictureDestination scaledOver(int left, int top, int width, int height) {
        return {left, top, width, height, true};
    }
};

// Draws nothing when the window is null or no longer exists: never onto the screen.
// What falls outside the client area is clipped.
void showPicture(HWND window, const uint32_t* pixels, int width, int height, const PictureDestination& destination);

}  // namespace ui
