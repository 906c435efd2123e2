// Where the bursts go in a window of a given size, by the Windows saver's two picture
// rules: the full-screen look (the chosen picture size, copied unscaled after every
// second step, centred on black and clipped when the window is smaller) and, for a
// window too small for the smallest saver picture, the preview look (a 400 by 300 view
// without display picture, its working picture stretched over the whole window).
#pragma once
#include "settings/SaverSettings.h"

enum class Look { fullScreen, preview };

struct PictureLayout {
    Look look;
    int viewWidth, viewHeight;    // the size the view is made with
    bool hasDisplay;              // the view has a display picture
    int imageWidth, imageHeight;  // the picture sent to the window
    int offsetX, offsetY;         // where its top left corner goes; negative when clipped
};

PictureLayout layoutPicture(int windowWidth, int windowHeight, PictureSize saverPicture);
