// Copying the saver's pictures (32-bit pixels, bottom line first) into a window image,
// whose rows run top line first. imageStride is the image's row length in pixels.
#pragma once
#include <cstddef>
#include <cstdint>

// The unscaled copy of image rows firstRow .. endRow - 1 (of 0 .. height - 1): the
// picture's bottom line becomes the image's last row.
void copyPicture(const uint32_t* picture, int width, int height, uint32_t* image, size_t imageStride, int firstRow,
                 int endRow);

// The stretched copy of the preview: image pixel (x, y) shows picture column
// x * width / imageWidth of picture line y * height / imageHeight counted from the
// top, so shrinking drops whole rows and columns and never blends them.
void stretchPicture(const uint32_t* picture, int width, int height, uint32_t* image, int imageWidth, int imageHeight,
                    size_t imageStride);
