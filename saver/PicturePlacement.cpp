#include "saver/PicturePlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr PictureSize previewView{400, 300};
// Display lines no filter routine writes: the top 3 (5 without MMX) and the bottom one
// (none without MMX).
constexpr int unwrittenTopLines = 5;
constexpr int unwrittenBottomLines = 1;

// a * b / c to the nearest whole number, for positive b and c.
int scaledRounded(int a, int b, int c) {
    return static_cast<int>((static_cast<int64_t>(a) * b + c / 2) / c);
}

}  // namespace

PicturePlacement placeSaverPicture(int screenWidth, int screenHeight, PictureSize picture) {
    // Integer division truncates toward zero, also for a screen smaller than the picture.
    return {Look::fullScreen,
            picture,
            true,
            picture.width,
            picture.height,
            (screenWidth - picture.width) / 2,
            (screenHeight - picture.height) / 2,
            false,
            0,
            picture.height};
}

PicturePlacement placeFillPicture(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0)
        return placeSaverPicture(screenWidth, screenHeight, pictureSizeForMode(fixedPictureSizeCount - 1));
    constexpr int unwrittenLines = unwrittenTopLines + unwrittenBottomLines;
    const bool narrow =
        static_cast<int64_t>(screenWidth) * fillWorkRows < static_cast<int64_t>(screenHeight) * fillWorkColumns;
    if (!narrow) {
        const int wanted = scaledRounded(fillWorkRows, screenWidth, screenHeight);
        const int columns = std::min(wanted, fillWidestWork);
        const PictureSize view{2 * columns, 2 * fillWorkRows};
        const int shownLines = view.height - unwrittenLines;
        const int imageWidth = columns == wanted ? screenWidth : scaledRounded(view.width, screenHeight, shownLines);
        return {Look::fullScreen,  view,      true, imageWidth, screenHeight, (screenWidth - imageWidth) / 2, 0, true,
                unwrittenTopLines, shownLines};
    }
    // The lines shown, not the view's, take the screen's proportions: the burst stays round.
    const int wantedLines = scaledRounded(2 * fillWorkColumns, screenHeight, screenWidth);
    const int rows = std::min((wantedLines + unwrittenLines + 1) / 2, fillTallestWork);
    const PictureSize view{2 * fillWorkColumns, 2 * rows};
    const int shownLines = view.height - unwrittenLines;
    const int imageHeight =
        shownLines >= wantedLines ? screenHeight : scaledRounded(shownLines, screenWidth, view.width);
    return {Look::fullScreen,  view,      true, screenWidth, imageHeight, 0, (screenHeight - imageHeight) / 2, true,
            unwrittenTopLines, shownLines};
}

PicturePlacement placeSaverPictureForMode(int screenWidth, int screenHeight, int32_t modeIndex) {
    if (modeIndex == fillModeIndex)
        return placeFillPicture(screenWidth, screenHeight);
    return placeSaverPicture(screenWidth, screenHeight, pictureSizeForMode(modeIndex));
}

PicturePlacement placePreviewPicture(int windowWidth, int windowHeight) {
    return {Look::preview, previewView, false, windowWidth, windowHeight, 0, 0, false, 0, previewView.height / 2};
}

PicturePlacement placeInWindow(int windowWidth, int windowHeight, int32_t modeIndex) {
    const PictureSize smallest = pictureSizeForMode(0);
    if (windowWidth < smallest.width || windowHeight < smallest.height)
        return placePreviewPicture(windowWidth, windowHeight);
    return placeSaverPictureForMode(windowWidth, windowHeight, modeIndex);
}
