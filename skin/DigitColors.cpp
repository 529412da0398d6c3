/*
 * Derives the two colours of sheets taken from the background: the average colour of an area,
 * rounded half to even, and a contrasting foreground. The foreground starts at mid grey and is
 * spread further from the background by a growing factor until one channel leaves 20..235.
 */
#include "skin/DigitColors.h"

#include "core/Rounding.h"

#include <cmath>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace tarvel {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

bool OutOfRange(int channel) { return channel < 20 || channel > 235; }

}  // namespace

SheetColors ContrastColors(int red, int green, int blue) {
  const int base[3] = {red, green, blue};
  for (int a : base) {
    if (a < 0 || a > 255) throw std::out_of_range("channel average outside 0..255");
  }
  int c[3];
  float k = 1.0f;
  Color foreground = kWhite;  // all averages at 127: the loop below never ends by itself
  for (int step = 0; step < kMaxSpreadSteps; ++step) {
    // With averages of 0 in every channel, k 1.0 gives 127 in each channel, and each added 0.05
    // moves a channel about 6 further out; the loop ends near k 1.9 with 241 in every channel.
    for (int i = 0; i < 3; ++i) c[i] = Round((127 - base[i]) * static_cast<double>(k) + base[i]);
    k = static_cast<float>(static_cast<double>(k) + 0.05);
    if (OutOfRange(c[0]) || OutOfRange(c[1]) || OutOfRange(c[2])) {
      foreground = ColorOf(c[0], c[1], c[2]);
      break;
    }
  }
  return {ColorOf(red, green, blue), foreground};
}

Color AverageColor(const Canvas& canvas, int x1, int y1, int x2, int y2) {
  if (x1 < 0 || y1 < 0 || x2 < x1 || y2 < y1 || x2 >= canvas.Width() || y2 >= canvas.Height()) {
    throw std::out_of_range("sample area outside " + canvas.Name());
  }
  // The area times 255 must fit in 32 bits so that no channel sum can overflow.
  if (static_cast<std::int64_t>(x2 - x1 + 1) * (y2 - y1 + 1) > INT32_MAX / 255) {
    throw std::out_of_range("sample area too large for 32-bit sums");
  }
  std::int32_t sum[3] = {0, 0, 0};
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      const Color p = canvas.PixelAt(x, y);
      sum[0] += Red(p);
      sum[1] += Green(p);
      sum[2] += Blue(p);
    }
  }
  const double count = static_cast<double>(x2 - x1 + 1) * (y2 - y1 + 1);
  return ColorOf(Round(sum[0] / count), Round(sum[1] / count), Round(sum[2] / count));
}

SheetColors SheetColorsOf(const Canvas& canvas, int x1, int y1, int x2, int y2) {
  const Color average = AverageColor(canvas, x1, y1, x2, y2);
  return ContrastColors(Red(average), Green(average), Blue(average));
}

}  // namespace tarvel
