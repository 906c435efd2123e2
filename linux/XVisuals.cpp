#include "linux/XVisuals.h"

#include <X11/Xutil.h>

namespace {

int bitsPerPixelOf(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = 0;
    for (int k = 0; k < count; ++k) {
        if (formats[k].depth == depth)
            bits = formats[k].bits_per_pixel;
    }
    XFree(formats);
    return bits;
}

}  // namespace

std::optional<PixelFormat> pixelFormatOf(Display* display, const Visual* visual, int depth) {
    if (visual->c_class != TrueColor)
        return std::nullopt;
    const int bits = bitsPerPixelOf(display, depth);
    if (bits % 8 != 0)
        return std::nullopt;
    const PixelFormat format(bits / 8, depth, static_cast<uint32_t>(visual->red_mask),
                             static_cast<uint32_t>(visual->green_mask), static_cast<uint32_t>(visual->blue_mask));
    if (!format.usable())
        return std::nullopt;
    return format;
}

std::string visualClassName(const Visual* visual) {
    switch (visual->c_class) {
    case StaticGray:
        return "StaticGray";
    case GrayScale:
        return "GrayScale";
    case StaticColor:
        return "StaticColor";
    case PseudoColor:
        return "PseudoColor";
    case TrueColor:
        return "TrueColor";
    case DirectColor:
        return "DirectColor";
    default:
        return "unknown";
    }
}

std::optional<ChosenVisual> windowVisual(Display* display) {
    const int screen = DefaultScreen(display);
    Visual* standard = DefaultVisual(display, screen);
    const int standardDepth = DefaultDepth(display, screen);
    const bool standardUsable = pixelFormatOf(display, standard, standardDepth).has_value();
    if (standardUsable && standardDepth >= 24)
        return ChosenVisual{standard, standardDepth};

    XVisualInfo wanted{};
    wanted.screen = screen;
    wanted.c_class = TrueColor;
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &wanted, &count);
    std::optional<ChosenVisual> deepest;
    for (int k = 0; k < count; ++k) {
        if ((!deepest || found[k].depth > deepest->depth) && pixelFormatOf(display, found[k].visual, found[k].depth))
            deepest = ChosenVisual{found[k].visual, found[k].depth};
    }
    if (found != nullptr)
        XFree(found);
    if (standardUsable && (!deepest || deepest->depth <= standardDepth))
        return ChosenVisual{standard, standardDepth};
    return deepest;
}
