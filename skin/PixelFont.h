// A small pixel font of our own for the labels the legible style prints on the equalizer
// (PREAMP, the bands' frequencies, the +12/0/-12 dB marks): capitals, digits, plus and minus,
// each three pixels wide and five high, one pixel apart. The players' own fonts are five
// pixels high too, so the labels sit with the rest of the window.
#pragma once

#include <string_view>

#include "core/Canvas.h"

namespace tarvel {

inline constexpr int kPixelFontHeight = 5;

// The width of the text in pixels, without a trailing gap; 0 for empty text.
int PixelTextWidth(std::string_view text);

// Draws the text with its top-left corner at (x, y) in one colour; characters the font lacks
// are left as gaps. Throws std::invalid_argument for a character outside printable ASCII.
void DrawPixelText(Canvas& canvas, int x, int y, std::string_view text, Color ink);

}  // namespace tarvel
