// viscolor.txt: the 24 colours players paint the visualiser with, taken from the main
// background's visualisation area so that the bars and the scope stand out on it.
#pragma once

#include <array>
#include <string>

#include "core/Canvas.h"
#include "core/Color.h"
#include "skin/Legible.h"

namespace tarvel {

// The file's name in a skin.
inline constexpr const char* kVisColorFile = "viscolor.txt";

// Index 0 the background, 1 the grid dots, 2..17 the spectrum bars from top to bottom,
// 18..22 the oscilloscope from brightest to dimmest, 23 the peak dots.
using VisColorTable = std::array<Color, 24>;

// The background is the average colour of the visualisation area's interior on the main
// background (x 24..99, y 43..58). Every other colour lies on the way from it to
// a strong contrast: the digits' contrasting colour pushed 64 further from the background.
// The grid dots go 15 % of that way, the spectrum from 90 % at the top down to 45 % at the
// bottom, the oscilloscope from 95 % down to 55 %, and the peak dots all the way.
VisColorTable VisColors(const Canvas& mainBackground);

// The legible style's colours: the inset as background (the visualisation area is filled with
// it), the grid dots a faint step towards the text colour, the palette's spectrum, the
// oscilloscope from the text colour fading to 3:1 against the inset, the peak dots in the
// playing entry's colour.
VisColorTable LegibleVisColors(const LegiblePalette& palette);

// The file: exactly 24 lines "r,g,b, // what", no blank or comment-only line, since players
// count every line.
std::string VisColorText(const VisColorTable& colors);

}  // namespace tarvel
