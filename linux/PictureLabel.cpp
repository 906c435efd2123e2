#include "linux/PictureLabel.h"

#include <algorithm>

namespace {

constexpr int glyphWidth = 5, glyphHeight = 7;
constexpr int cellWidth = glyphWidth + 1, lineHeight = glyphHeight + 2;
constexpr int padding = 2;  // font pixels of band around the text
constexpr uint32_t white = 0xFFFFFF, black = 0;

struct Glyph {
    char character;
    uint8_t rows[glyphHeight];  // the top row first, bit 4 the left pixel
};

constexpr Glyph glyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}}, {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}}, {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}}, {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},
    {'p', {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10}}, {'s', {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E}},
    {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}},
};

const Glyph* glyphOf(char character) {
    for (const Glyph& glyph : glyphs) {
        if (glyph.character == character)
            return &glyph;
    }
    return nullptr;
}

// A w x h rectangle at (x, y), clipped to the picture.
void fillRectangle(uint32_t* picture, size_t stride, int width, int height, int x, int y, int w, int h,
                   uint32_t colour) {
    for (int row = std::max(y, 0); row < std::min(y + h, height); ++row)
        std::fill(picture + row * stride + std::clamp(x, 0, width),
                  picture + row * stride + std::clamp(x + w, 0, width), colour);
}

}  // namespace

int labelScale(int windowHeight) {
    return std::max(1, (windowHeight + 120) / 240);
}

LabelSize labelSize(const std::vector<std::string>& lines, int scale) {
    size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    if (lines.empty())
        return {0, 0};
    return {static_cast<int>((longest * cellWidth - 1 + 2 * padding) * scale),
            static_cast<int>((lines.size() * lineHeight - 2 + 2 * padding) * scale)};
}

void drawLabel(uint32_t* picture, size_t stride, int width, int height, int left, int bottom,
               const std::vector<std::string>& lines, int scale) {
    const LabelSize size = labelSize(lines, scale);
    const int top = bottom - size.height;
    fillRectangle(picture, stride, width, height, left, top, size.width, size.height, black);
    for (size_t line = 0; line < lines.size(); ++line) {
        const int lineTop = top + static_cast<int>(padding + line * lineHeight) * scale;
        for (size_t k = 0; k < lines[line].size(); ++k) {
            const Glyph* glyph = glyphOf(lines[line][k]);
            if (glyph == nullptr)
                continue;
            const int glyphLeft = left + static_cast<int>(padding + k * cellWidth) * scale;
            for (int y = 0; y < glyphHeight; ++y) {
                for (int x = 0; x < glyphWidth; ++x) {
                    if (glyph->rows[y] & (0x10 >> x))
                        fillRectangle(picture, stride, width, height, glyphLeft + x * scale, lineTop + y * scale, scale,
                                      scale, white);
                }
            }
        }
    }
}
