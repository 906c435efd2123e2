#include "ui/PictureOutput.h"

namespace ui {

namespace {

// The header and one zero colour-table entry, which the copy doesn't read.
struct PictureDescription {
    BITMAPINFOHEADER header;
    uint32_t colourEntry;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "the header the system expects");
static_assert(sizeof(PictureDescription) == 44, "header and one colour entry");

}  // namespace

void showPicture(HWND window, const uint32_t* pixels, int width, int height, const PictureDestination& destination) {
    // GetDC(nullptr) would give the whole screen.
    if (!window || !IsWindow(window))
        return;
    HDC context = GetDC(window);
    if (!context)
        return;

    PictureDescription description = {};
    description.header.biSize = sizeof(BITMAPINFOHEADER);
    description.header.biWidth = width;
    description.header.biHeight = height;  // positive: row 0 is the bottom line
    description.header.biPlanes = 1;
    description.header.biBitCount = 32;
    description.header.biCompression = BI_RGB;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(&description);

    if (destination.stretched) {
        SetStretchBltMode(context, COLORONCOLOR);
        StretchDIBits(context, destination.left, destination.top, destination.width, destination.height, 0, 0, width,
                      height, pixels, info, DIB_RGB_COLORS, SRCCOPY);
    } else if (destination.partWidth > 0) {
        // The source's y is its bottom line's, counted from the bitmap's bottom line.
        const int partBottom = height - (destination.partTop + destination.partHeight);
        SetDIBitsToDevice(context, destination.left + destination.partLeft, destination.top + destination.partTop,
                          destination.partWidth, destination.partHeight, destination.partLeft, partBottom, 0, height,
                          pixels, info, DIB_RGB_COLORS);
    } else {
        SetDIBitsToDevice(context, destination.left, destination.top, width, height, 0, 0, 0, height, pixels, info,
                          DIB_RGB_COLORS);
    }
    ReleaseDC(window, context);
}

}  // namespace ui
