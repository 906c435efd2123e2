// A picture brought to another size by area averaging: every target pixel is the mean
// of the source pixels it covers, each weighted by how much of it lies under the target
// pixel. A whole-number enlargement repeats every pixel exactly (edges and dots stay
// crisp); other factors blend only the pixels a target pixel straddles, so thin lines
// stay where they were, a little softer, and nothing rings or shifts.
#pragma once
#include "widgets/PixelImage.h"

// The largest source scaledPicture takes: 16 million pixels, far beyond any picture of
// a dialog.
constexpr long long maxScaledPixels = 1ll << 24;

// source at width x height; an empty source or size, or a source larger than
// maxScaledPixels, gives an empty picture. The fourth byte of every pixel comes out 0xFF.
PixelImage scaledPicture(const PixelImage& source, int width, int height);

// A picture of width x height pixels (row 0 the bottom line) at target's size, each
// target pixel the source pixel it lies on: for a moving picture redrawn every frame,
// the enlargement that costs one copy a pixel. Widths and heights must be positive.
void repeatPixels(const uint32_t* pixels, int width, int height, PixelImage& target);
