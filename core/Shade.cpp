#include "core/Shade.h"

#include <stdexcept>

namespace tarvel {

void DrawBevel(Canvas& canvas, int x1, int y1, int x2, int y2, int delta) {
  // The counters are 16-bit: a loop that would step past 32767, or a row bound that does not
  // fit, is refused.
  if ((x1 <= x2 && x2 >= 32767) || y1 >= 32767 || y2 <= -32768) {
    throw std::out_of_range("bevel outside the 16-bit range");
  }
  auto shade = [&](int x, int y, int d) { canvas.SetPixel(x, y, ShadeColor(canvas.PixelAt(x, y), d)); };
  for (int x = x1; x <= x2; ++x) shade(x, y1, delta);
  for (int y = y1 + 1; y <= y2 - 1; ++y) shade(x1, y, delta);
  for (int x = x1; x <= x2; ++x) shade(x, y2, -delta);
  for (int y = y1 + 1; y <= y2 - 1; ++y) shade(x2, y, -delta);
}

}  // namespace tarvel
