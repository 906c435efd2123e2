// The slider's pictures: building them and composing the frame that the window shows.
#include "widgets/Rukslider.h"

#include <algorithm>
#include "widgets/SliderPictures.h"

namespace {

// The thumb a newly sized control starts with: 22 pixels, but never wider than the
// inside of the track, so that a narrow control still shows all of its thumb.
int32_t defaultThumbWidth(int controlWidth) {
    return std::clamp(controlWidth - 2, 0, 22);
}

}  // namespace

void rukSlider::createImages(int k) {
    if (k == 0) {
        trackImage.allocate(width(), height());
        paintTrack(trackImage);
        frameImage.allocate(width(), height());  // Paint fills it before it is shown
        thumbWidth = defaultThumbWidth(width());
        thumbHeight = std::max(height() - 2, 0);
    }
    thumbImage.allocate(thumbWidth, thumbHeight);
    paintThumb(thumbImage);
}

void rukSlider::Paint() {
    if (width() != cachedWidth || height() != cachedHeight) {
        cachedWidth = width();
        cachedHeight = height();
        createImages(0);
    }
    updateFractions();
    std::copy(trackImage.pixels.begin(), trackImage.pixels.end(), frameImage.pixels.begin());
    // Row 1 up, so the track's top and bottom lines show above and below the thumb.
    copyClipped(thumbImage, frameImage, thumbPos, 1);
    if (focused)
        markFocus(frameImage);
    if (present)
        present(frameImage);
}
