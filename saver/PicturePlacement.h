// Where the bursts go on a screen or in a window. The saver look copies its doubled
// display picture unscaled, centred on black, its middle showing when it is larger than
// the screen, or, filling the screen, scales it to the screen; the preview look
// stretches the working picture of a fixed 400 x 300 view over the whole window, its
// proportions not kept.
#pragma once
#include "saver/PictureSizes.h"
#include "saver/TickRule.h"

struct PicturePlacement {
    Look look;                    // fullScreen or preview
    PictureSize view;             // the size the view is made with
    bool withDisplay;             // the view has a display picture (the saver look)
    int imageWidth, imageHeight;  // the picture as it reaches the window: scaled when not the view's
    int left, top;                // its top left corner in the window; negative when clipped
    // Filling the screen: the display picture's lines, counted from the top, that are
    // scaled onto the image. The few at the top and bottom that no filter routine ever
    // writes stay black, so they are left out, and the bursts reach the screen's edges.
    bool scaled;
    int firstShownLine, shownLines;
};

// The saver look: picture centred on a screen of screenWidth x screenHeight.
PicturePlacement placeSaverPicture(int screenWidth, int screenHeight, PictureSize picture);
// The saver look filling the screen: a view of the screen's proportions that holds the
// whole 1024x768 picture (PictureSizes.h), its display picture scaled over the whole
// screen without its lines that stay black (centred at the full height or width when the
// screen is wider or narrower than the working picture may be).
PicturePlacement placeFillPicture(int screenWidth, int screenHeight);
// The saver look for a settings file's modeIndex: fill for fillModeIndex, else the
// fixed picture pictureSizeForMode gives.
PicturePlacement placeSaverPictureForMode(int screenWidth, int screenHeight, int32_t modeIndex);
// The preview look in a window of windowWidth x windowHeight.
PicturePlacement placePreviewPicture(int windowWidth, int windowHeight);
// For a window that may be a screen or a small preview pane: the saver look of modeIndex
// (as placeSaverPictureForMode places it) when the smallest saver picture fits, the
// preview look when it doesn't.
PicturePlacement placeInWindow(int windowWidth, int windowHeight, int32_t modeIndex);
