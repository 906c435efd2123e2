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

// The description of a picture of width x height.
PictureDescription describe(int width, int height) {
    PictureDescription description = {};
    description.header.biSize = sizeof(BITMAPINFOHEADER);
    description.header.biWidth = width;
    description.header.biHeight = height;  // positive: row 0 is the bottom line
    description.header.biPlanes = 1;
    description.header.biBitCount = 32;
    description.header.biCompression = BI_RGB;
    return description;
}

// Runs copy with a device context of window's client area; nothing when the window is
// null or no longer exists (GetDC(nullptr) would give the whole screen).
template <typename Copy>
void withContext(HWND window, const Copy& copy) {
    if (!window || !IsWindow(window))
        return;
    HDC context = GetDC(window);
    if (!context)
        return;
    copy(context);
    ReleaseDC(window, context);
}

}  // namespace

void showPicture(HWND window, const uint32_t* pixels, int width, int height, const PictureDestination& destination) {
    const PictureDescription description = describe(width, height);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(&description);
    withContext(window, [&](HDC context) {
        if (destination.stretched) {
            SetStretchBltMode(context, COLORONCOLOR);
            StretchDIBits(context, destination.left, destination.top, destination.width, destination.height, 0, 0,
                          width, height, pixels, info, DIB_RGB_COLORS, SRCCOPY);
        } else {
            SetDIBitsToDevice(context, destination.left, destination.top, width, height, 0, 0, 0, height, pixels, info,
                              DIB_RGB_COLORS);
        }
    });
}

void showPictureParts(HWND window, const uint32_t* pixels, int width, int height, int left, int top,
                      const PicturePart* parts, size_t partCount) {
    const PictureDescription description = describe(width, height);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(&description);
    withContext(window, [&](HDC context) {
        for (size_t i = 0; i < partCount; ++i) {
            const PicturePart& part = parts[i];
            // The source's y is the part's bottom line's, counted from the bitmap's bottom line.
            SetDIBitsToDevice(context, left + part.left, top + part.top, part.width, part.height, part.left,
                              height - (part.top + part.height), 0, height, pixels, info, DIB_RGB_COLORS);
        }
    });
}

}  // namespace ui
