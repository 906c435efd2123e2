#include "linux/PictureLayout.h"

namespace {

constexpr int previewViewWidth = 400;
constexpr int previewViewHeight = 300;

}  // namespace

PictureLayout layoutPicture(int windowWidth, int windowHeight, PictureSize saverPicture) {
    const PictureSize smallest = pictureSizeForMode(0);
    if (windowWidth < smallest.width || windowHeight < smallest.height)
        return {Look::preview, previewViewWidth, previewViewHeight, false, windowWidth, windowHeight, 0, 0};
    // Integer division truncates toward zero, also for a window smaller than the picture.
    return {Look::fullScreen,
            saverPicture.width,
            saverPicture.height,
            true,
            saverPicture.width,
            saverPicture.height,
            (windowWidth - saverPicture.width) / 2,
            (windowHeight - saverPicture.height) / 2};
}
