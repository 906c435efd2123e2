// The one-pixel forms of the filter routines' blur pass, kept as the statement of what
// every faster path must give byte for byte. Both read each left neighbour back from the
// picture. With a display, each result is stored twice side by side at its display
// pixels (displayOf).
#pragma once
#include "render/FastBlur.h"

// The MMX routines' form: all four bytes of each pixel, with MMX.
void blurPassOnePixelMmx(const BlurPassJob& job);
// The portable routine's form: bytes 0 to 2, one by one; byte 3 keeps its value, in the
// working picture and in the display.
void blurPassOnePixelPortable(const BlurPassJob& job);
