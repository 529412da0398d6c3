#include "core/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvel {

namespace {

double LinearOf(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The linear value of each of the 256 channel values, computed once: the legible style and
// the linter measure contrast hundreds of thousands of times per skin.
double Linear(int channel) {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = LinearOf(i);
    return t;
  }();
  return table[static_cast<std::size_t>(channel)];
}

}  // namespace

double RelativeLuminance(Color c) {
  return 0.2126 * Linear(Red(c)) + 0.7152 * Linear(Green(c)) + 0.0722 * Linear(Blue(c));
}

double ContrastOfLuminances(double a, double b) {
  const double hi = std::max(a, b), lo = std::min(a, b);
  return (hi + 0.05) / (lo + 0.05);
}

double ContrastRatio(Color a, Color b) { return ContrastOfLuminances(RelativeLuminance(a), RelativeLuminance(b)); }

double Lightness(Color c) {
  const double y = RelativeLuminance(c);
  return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

bool StandsApart(Color current, Color normal) {
  return ContrastRatio(current, normal) >= kCurrentContrast ||
         std::abs(Lightness(current) - Lightness(normal)) >= kMinLightnessApart;
}

Color Mix(Color a, Color b, int weight) {
  auto channel = [&](int x, int y) { return (x * (256 - weight) + y * weight + 128) / 256; };
  return ColorOf(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)));
}

Color WithContrast(Color c, Color against, double floor) {
  if (ContrastRatio(c, against) >= floor) return c;
  const Color pole = ContrastRatio(kWhite, against) >= ContrastRatio(kBlack, against) ? kWhite : kBlack;
  for (int weight = 1; weight <= 256; ++weight) {
    const Color moved = Mix(c, pole, weight);
    if (ContrastRatio(moved, against) >= floor) return moved;
  }
  return pole;
}

}  // namespace tarvel
