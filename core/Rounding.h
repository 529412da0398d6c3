// Fractions become integers at the nearest value, an exact half going to the even neighbour,
// whatever the floating-point rounding mode of the thread.
#pragma once

#include <cmath>

namespace tarvel {

inline double RoundHalfEven(double v) {
  const double down = std::floor(v);
  const double rest = v - down;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) return down + 1.0;
  return down;
}

}  // namespace tarvel
