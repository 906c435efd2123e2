#include "linux/PictureCopy.h"

#include <cstring>

void copyPicture(const uint32_t* picture, int width, int height, uint32_t* image, size_t imageStride, int firstRow,
                 int endRow) {
    for (int row = firstRow; row < endRow; ++row) {
        const uint32_t* line = picture + static_cast<size_t>(height - 1 - row) * width;
        std::memcpy(image + row * imageStride, line, static_cast<size_t>(width) * sizeof(uint32_t));
    }
}

void stretchPicture(const uint32_t* picture, int width, int height, uint32_t* image, int imageWidth, int imageHeight,
                    size_t imageStride) {
    for (int y = 0; y < imageHeight; ++y) {
        const int fromTop = static_cast<int>(static_cast<int64_t>(y) * height / imageHeight);
        const uint32_t* line = picture + static_cast<size_t>(height - 1 - fromTop) * width;
        uint32_t* out = image + y * imageStride;
        for (int x = 0; x < imageWidth; ++x)
            out[x] = line[static_cast<int64_t>(x) * width / imageWidth];
    }
}
