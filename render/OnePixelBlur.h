// The one-pixel form of the three MMX routines' blur pass, kept as the statement of
// what every faster path must give byte for byte.
#pragma once
#include <cstdint>

class SpView;

// Blurs the view's working picture one pixel at a time with MMX, reading each left
// neighbour back from the picture. With a display, each result is stored twice side by
// side at display, which then moves two pixels on, and a further display row on after
// every workWidth results.
void blurPassOnePixelMmx(SpView& view, uint32_t* display);
