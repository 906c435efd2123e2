// A picture from the program's resources as a control shows it: designed for 96 DPI and
// drawn at its control's DPI, enlarged or reduced by area averaging (see
// widgets/PictureScaling.h), which keeps the artwork's edges crisp at whole-number
// scales and only blends the pixels a scaled pixel straddles at the others.
#pragma once
#include "ui/JpegPicture.h"

namespace ui {

class DpiPicture {
public:
    // Decodes the resource; a picture that fails to load leaves both empty.
    void load(const char* resource, int dpi);
    // Makes the picture shown at dpi from the designed one.
    void scaleTo(int dpi);

    const Picture& design() const { return design_; }
    // The designed picture itself at 96 DPI.
    const Picture& shown() const { return scaled_.pixels.empty() ? design_ : scaled_; }
    bool empty() const { return design_.pixels.empty(); }

private:
    Picture design_;
    Picture scaled_;  // empty at 96 DPI
};

}  // namespace ui
