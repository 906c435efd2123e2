// The one-pixel forms of the filter routines' blur pass, kept as the statement of what
// every faster path must give byte for byte. Both read each left neighbour back from the
// picture. With a display, each result is stored twice side by side at display, which
// then moves two pixels on, and a further display row on after every workWidth results.
#pragma once
#include <cstdint>

class SpView;

// The MMX routines' form: all four bytes of each pixel, with MMX.
void blurPassOnePixelMmx(SpView& view, uint32_t* display);
// The portable routine's form: bytes 0 to 2, one by one; byte 3 keeps its value, in the
// working picture and in the display.
void blurPassOnePixelPortable(SpView& view, uint32_t* display);
