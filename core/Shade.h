// The two shading primitives every generator shares: the shade rule and the bevel frame.
#pragma once

#include "core/Canvas.h"
#include "core/Color.h"

namespace tarvel {

// Shifts each channel of c by delta and clamps it on its own: a positive delta lightens, a
// negative one darkens, 0 changes nothing.
constexpr Color ShadeColor(Color c, int delta) {
  int r = (c & 255) + delta;
  int g = ((c & 65280) / 256) + delta;
  int b = ((c & 16711680) / 65536) + delta;
  if (delta > 0) {
    if (r > 255) r = 255;
    if (g > 255) g = 255;
    if (b > 255) b = 255;
  } else if (delta < 0) {
    if (r < 0) r = 0;
    if (g < 0) g = 0;
    if (b < 0) b = 0;
  }
  return r + 256 * g + 65536 * b;
}

// Lightens the top row and left column of the rectangle (x1, y1)-(x2, y2), both corners
// included, and darkens the bottom row and right column: raised for a positive delta, sunken
// for a negative one. The corners belong to the rows.
void DrawBevel(Canvas& canvas, int x1, int y1, int x2, int y2, int delta);

}  // namespace tarvel
