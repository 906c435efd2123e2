#include "ui/DpiPicture.h"
#include "ui/Dpi.h"
#include "widgets/PictureScaling.h"

namespace ui {

void DpiPicture::load(const char* resource, int dpi) {
    loadJpegResource(resource, design_);
    scaleTo(dpi);
}

void DpiPicture::scaleTo(int dpi) {
    scaled_ = dpi == designDpi
                  ? Picture{}
                  : scaledPicture(design_, scaledToDpi(design_.width, dpi), scaledToDpi(design_.height, dpi));
}

}  // namespace ui
