// The one way a picture reaches a window: a 32-bit picture in memory, bottom line
// first, copied into the window's client area by a single device-independent-bitmap
// call, either unscaled at a place or stretched over a rectangle; or, of a picture
// that changed only in parts, one such call for each part.
#pragma once
#include <windows.h>
#include <cstddef>
#include <cstdint>

namespace ui {

struct PictureDestination {
    int left, top;      // where the picture's top-left pixel lands
    int width, height;  // stretched: the size of the rectangle the picture fills
    bool stretched;

    static PictureDestination at(int left, int top) { return {left, top, 0, 0, false}; }
    // Rows and columns the shrinking drops are left out, not blended.
    static PictureDestination stretchedTo(int width, int height) { return {0, 0, width, height, true}; }
};

// A part of a picture: width x height pixels from left, top, counted from its top-left
// corner.
struct PicturePart {
    int left, top, width, height;
};

// Draws nothing when the window is null or no longer exists: never onto the screen.
// What falls outside the client area is clipped.
void showPicture(HWND window, const uint32_t* pixels, int width, int height, const PictureDestination& destination);
// Unscaled, only the parts of the picture, each where it lands when the whole picture's
// top-left pixel is at left, top.
void showPictureParts(HWND window, const uint32_t* pixels, int width, int height, int left, int top,
                      const PicturePart* parts, size_t partCount);

}  // namespace ui
