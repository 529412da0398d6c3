// The two colours of the time digits and the play indicator, derived from the background the
// player shows them on.
//
// The background colour is the plain average of the area, each channel taken to the nearest
// integer (ties to even). The foreground starts from mid grey (127, 127, 127) and is pushed
// away from the background step by step: with a spread factor k starting at 1.0, each channel
// with average a becomes round((127 - a) * k + a), and k grows by 0.05 per step, until at
// least one channel is below 20 or above 235. All channels of the foreground come from that
// same step, so only one of them need be extreme.
//
// Arithmetic, kept exactly so that every machine gives the same colours: k is a 32-bit float,
// each step stores float(double(k) + 0.05); a channel is computed in double precision and
// rounded half to even. An average of exactly 127 in every channel never leaves mid grey; after
// kMaxSpreadSteps steps without ending the foreground is white. Averages merely close to 127
// end well before that bound (one channel at 126 or 128 with the others at 127 ends after
// about 2,200 steps).
//
// The same rule serves every sheet whose colours are taken from the background rather than
// cut from it.
#pragma once

#include "core/Canvas.h"
#include "core/Color.h"

namespace tarvel {

struct SheetColors {
  Color background;
  Color foreground;
};

inline constexpr int kMaxSpreadSteps = 10000;

// The foreground for a background whose channel averages are (red, green, blue), each 0..255,
// and that background itself. Throws std::out_of_range for an average outside 0..255.
SheetColors ContrastColors(int red, int green, int blue);

// The average colour of the drawing layer of canvas over columns x1..x2 and rows y1..y2 (both
// bounds included, read column by column), each channel rounded half to even. The area must
// lie inside the canvas and hold fewer than 2^31 / 255 pixels.
Color AverageColor(const Canvas& canvas, int x1, int y1, int x2, int y2);

// ContrastColors of the average of that area.
SheetColors SheetColorsOf(const Canvas& canvas, int x1, int y1, int x2, int y2);

}  // namespace tarvel
