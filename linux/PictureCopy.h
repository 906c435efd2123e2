// Copying the saver's display picture (32-bit pixels, bottom line first) unscaled into a
// window image, whose rows run top line first, imageStride pixels apart.
#pragma once
#include <cstddef>
#include <cstdint>

#include "saver/PictureChanges.h"

// Of the part of the picture (lines counted from the top), copies in each line only the
// columns that the last look of changes found changed: elsewhere the image already holds
// what the picture does.
void copyChanged(const uint32_t* picture, const PictureChanges& changes, const PictureRect& part, uint32_t* image,
                 size_t imageStride);
