#include "tools/PictureFiles.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height) {
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    unsigned char* out = rgb.data();
    for (int row = height - 1; row >= 0; --row) {
        const uint32_t* line = pixels + static_cast<size_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(line[x] >> 16);
            *out++ = static_cast<unsigned char>(line[x] >> 8);
            *out++ = static_cast<unsigned char>(line[x]);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const int written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    return written != 0;
}

bool writeRawPixels(const std::string& path, const uint32_t* pixels, size_t count) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::vector<unsigned char> bytes(count * 4);
    for (size_t k = 0; k < count; ++k) {
        for (int b = 0; b < 4; ++b)
            bytes[4 * k + b] = static_cast<unsigned char>(pixels[k] >> (8 * b));
    }
    const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && complete;
}
