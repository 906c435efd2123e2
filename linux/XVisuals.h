// Which X visuals the bursts can be drawn with: any true-colour one whose pixels take
// two, three or four bytes (16-bit 565 and 555, 24-bit, depth 32 with alpha, 30-bit).
#pragma once
#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "linux/PixelFormat.h"

// The pixel layout of windows of this visual and depth; none for a visual that isn't
// true colour or whose pixels aren't 2 to 4 bytes.
std::optional<PixelFormat> pixelFormatOf(Display* display, const Visual* visual, int depth);

// "PseudoColor", "StaticGray", ...: for the message that refuses a visual.
std::string visualClassName(const Visual* visual);

// The visual for a window of our own: the screen's default one when it is true colour of
// 24 bits or more, else the deepest usable true-colour visual the screen offers (the
// depth-32 one of a 16-bit screen), else the default one if it is usable at all.
struct ChosenVisual {
    Visual* visual;
    int depth;
};
std::optional<ChosenVisual> windowVisual(Display* display);
