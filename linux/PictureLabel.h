// Lines of text on a picture, for -fps: white glyphs of a small font of its own on a
// black band, each font pixel a square of scale x scale pixels, so that the text reads
// alike on every screen and needs no font of the X server's. It knows the characters
// of the rates' lines (digits, ". : % /", the letters of "FPS Steps Load"); any other
// shows as a blank.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The scale for a window height: the text takes about the same share of the height on
// every screen (two lines take about 8% of it), one at the least.
int labelScale(int windowHeight);

// The band's width and height at scale.
struct LabelSize {
    int width, height;
};
LabelSize labelSize(const std::vector<std::string>& lines, int scale);

// Draws the band with its bottom left corner at column left of row bottom - 1 of a
// picture of width x height pixels (rows top first, stride pixels apart), clipped to
// the picture.
void drawLabel(uint32_t* picture, size_t stride, int width, int height, int left, int bottom,
               const std::vector<std::string>& lines, int scale);
