#include "saver/PictureSizes.h"

namespace {

constexpr PictureSizeEntry entries[pictureSizeCount] = {
    {"320x240", "320x240", {320, 240}},  {"400x300", "400x300", {400, 300}}, {"512x384", "512x384", {512, 384}},
    {"640x480", "640x480", {640, 480}},  {"800x600", "800x600", {800, 600}}, {"1024x768", "1024x768", {1024, 768}},
    {"Fill the screen", "fill", {0, 0}},
};
static_assert(entries[fixedPictureSizeCount - 1].size.height == 2 * fillWorkRows &&
                  entries[fixedPictureSizeCount - 1].size.width == 2 * fillWorkColumns,
              "fill holds the largest fixed picture");
static_assert(fillModeIndex == fixedPictureSizeCount && fillModeIndex == pictureSizeCount - 1,
              "fill comes after the fixed sizes");

}  // namespace

const PictureSizeEntry& pictureSizeEntry(int32_t modeIndex) {
    if (modeIndex < 0 || modeIndex >= pictureSizeCount)
        return entries[defaultModeIndex];
    return entries[modeIndex];
}

PictureSize pictureSizeForMode(int32_t modeIndex) {
    if (modeIndex < 0 || modeIndex >= fixedPictureSizeCount)
        return entries[defaultModeIndex].size;
    return entries[modeIndex].size;
}
