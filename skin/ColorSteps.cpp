/*
 * Integer colour arithmetic for the derived colours of a skin: a divider rounding half to even,
 * and two per-channel operations, one pushing a foreground away from a background with clamping,
 * one interpolating a fraction of the way between colours.
 */
#include "skin/ColorSteps.h"

#include <algorithm>

namespace tarvel {

int RoundHalfEven(long long num, long long den) {
  long long q = num / den;
  long long r = num % den;
  if (r < 0) {  // floor division
    --q;
    r += den;
  }
  // Rounds up past half, or at exactly half when q is odd: 7/2 gives q 3, r 1, so 4; 5/2 stays 2.
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

Color Stronger(Color foreground, Color background, int step) {
  auto channel = [step](int f, int b) {
    const int moved = f > b ? f + step : f < b ? f - step : f;
    return std::clamp(moved, 0, 255);
  };
  return ColorOf(channel(Red(foreground), Red(background)), channel(Green(foreground), Green(background)),
                 channel(Blue(foreground), Blue(background)));
}

Color Toward(Color from, Color to, int num, int den) {
  auto channel = [num, den](int a, int b) {
    return RoundHalfEven(static_cast<long long>(a) * den + static_cast<long long>(b - a) * num, den);
  };
  return ColorOf(channel(Red(from), Red(to)), channel(Green(from), Green(to)), channel(Blue(from), Blue(to)));
}

}  // namespace tarvel
