#include "saver/PicturePlacement.h"

namespace {

constexpr PictureSize previewView{400, 300};
constexpr int saverPictureCount = 6;

}  // namespace

PicturePlacement placeSaverPicture(int screenWidth, int screenHeight, PictureSize picture) {
    // Integer division truncates toward zero, also for a screen smaller than the picture.
    return {Look::fullScreen,
            picture,
            true,
            picture.width,
            picture.height,
            (screenWidth - picture.width) / 2,
            (screenHeight - picture.height) / 2};
}

PicturePlacement placePreviewPicture(int windowWidth, int windowHeight) {
    return {Look::preview, previewView, false, windowWidth, windowHeight, 0, 0};
}

PicturePlacement placeInWindow(int windowWidth, int windowHeight, PictureSize saverPicture) {
    const PictureSize smallest = pictureSizeForMode(0);
    if (windowWidth < smallest.width || windowHeight < smallest.height)
        return placePreviewPicture(windowWidth, windowHeight);
    return placeSaverPicture(windowWidth, windowHeight, saverPicture);
}

PictureSize largestSaverPictureWithin(int width, int height) {
    PictureSize chosen = pictureSizeForMode(0);
    for (int mode = 1; mode < saverPictureCount; ++mode) {
        const PictureSize size = pictureSizeForMode(mode);
        if (size.width <= width && size.height <= height)
            chosen = size;
    }
    return chosen;
}
