// JPEG pictures for the windows: decoded with libjpeg into the 32-bit pixel form that
// the picture output draws. Decoding reports failure instead of throwing, so a window
// whose picture is damaged or missing is still made, only without that picture.
#pragma once
#include <cstddef>
#include "widgets/PixelImage.h"

namespace ui {

// A decoded picture: rows bottom line first, 32-bit pixels 0x00RRGGBB (byte 0 blue).
using Picture = PixelImage;

// False (and out left empty) when the data isn't a JPEG that decodes cleanly: damaged
// or cut-short data is refused rather than shown half grey. Never throws.
bool decodeJpeg(const unsigned char* data, size_t size, Picture& out);

// Decodes an RCDATA resource of the running program by name; false (out empty) when
// there is no such resource or it doesn't decode.
bool loadJpegResource(const char* name, Picture& out);

}  // namespace ui
