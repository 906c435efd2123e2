// The two pictures a range slider is made of: a sunken track with rising diagonal dots,
// and a raised thumb with two grip lines and dots of its own. Both fill a picture that is
// already allocated at its final size; any size, down to empty, is fine.
#pragma once
#include <cstdint>
#include "widgets/PixelImage.h"

namespace sliderColour {
constexpr uint32_t lightEdge = 0xFFDFDFFF;
constexpr uint32_t darkEdge = 0xFF60609F;
constexpr uint32_t trackFace = 0xFF9F9FCF;
constexpr uint32_t trackDotOddRow = 0xFFAFAFDF;
constexpr uint32_t trackDotEvenRow = 0xFF80809F;
constexpr uint32_t thumbFace = 0xFF9F9FEF;
constexpr uint32_t gripLine = 0xFF7070CF;
}  // namespace sliderColour

// Dark top line and left column, light bottom line and right column (the light ones win
// at the corners they share), dots every 5 columns on the face away from the border.
void paintTrack(PixelImage& track);

// Light top line and left column, dark bottom line and right column (the dark ones win),
// grip lines in columns 3 and width - 4, dots every 6 columns between them.
void paintThumb(PixelImage& thumb);

// The focus mark over a composed frame: a dotted rectangle one pixel inside its edge,
// every second pixel inverted, so that it shows on the track and the thumb alike.
void markFocus(PixelImage& frame);
