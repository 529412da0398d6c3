#include "core/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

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
         std::abs(Lightness(current) - Lightness(normal)) >= kMinLightnessApart ||
         DeltaE(current, normal) >= kMinColourApart;
}

bool ReadsByColour(const GraphicFigure& figure) {
  return figure.ratio >= kGraphicLeastContrast && figure.apart >= kGraphicColourApart &&
         figure.chromaApart >= kGraphicChromaApart;
}

bool GraphicReads(const GraphicFigure& figure, double floor) { return figure.ratio >= floor || ReadsByColour(figure); }

bool LightsApart(Color lit, Color unlit) {
  if (StandsApart(lit, unlit)) return true;
  const OkLab a = OkLabOf(lit), b = OkLabOf(unlit);
  return std::hypot(a.a - b.a, a.b - b.b) >= kGraphicChromaApart;
}

namespace {

struct LinearRgb {
  double r, g, b;
};

double EncodeChannel(double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// The linear colour of lightness l and chroma c along the hue whose unit vector is (cosH,
// sinH) in the a-b plane.
LinearRgb LinearOfOkLab(double l, double c, double cosH, double sinH) {
  const double a = c * cosH, b = c * sinH;
  const double lc = l + 0.3963377774 * a + 0.2158037573 * b;
  const double mc = l - 0.1055613458 * a - 0.0638541728 * b;
  const double sc = l - 0.0894841775 * a - 1.2914855480 * b;
  const double lin = lc * lc * lc, m = mc * mc * mc, s = sc * sc * sc;
  return {4.0767416621 * lin - 3.3077115913 * m + 0.2309699292 * s,
          -1.2684380046 * lin + 2.6097574011 * m - 0.3413193965 * s,
          -0.0041960863 * lin - 0.7034186147 * m + 1.7076147010 * s};
}

bool InGamut(const LinearRgb& c) {
  constexpr double kSlack = 1e-7;
  return c.r >= -kSlack && c.r <= 1 + kSlack && c.g >= -kSlack && c.g <= 1 + kSlack && c.b >= -kSlack &&
         c.b <= 1 + kSlack;
}

int Encode(double linear) {
  return static_cast<int>(std::lround(std::clamp(EncodeChannel(std::clamp(linear, 0.0, 1.0)), 0.0, 1.0) * 255));
}

}  // namespace

namespace {

OkLab ComputeOkLab(Color c) {
  const double r = Linear(Red(c)), g = Linear(Green(c)), b = Linear(Blue(c));
  const double l = std::cbrt(0.4122214708 * r + 0.5363015700 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

}  // namespace

OkLab OkLabOf(Color c) {
  // The linter converts the colours of a skin's sheets tens of thousands of times, and a
  // sheet showing a photo holds thousands of them: the last conversions are kept per thread,
  // kSlots slots chosen by the colour's bits, made on a thread's first conversion.
  struct Slot {
    Color colour;
    bool used;
    OkLab lab;
  };
  constexpr std::uint32_t kSlotBits = 15, kSlots = 1u << kSlotBits;
  thread_local std::unique_ptr<Slot[]> slots;
  if (!slots) slots = std::make_unique<Slot[]>(kSlots);
  const std::uint32_t key = static_cast<std::uint32_t>(c);
  Slot& slot = slots[((key * 2654435761u) >> (32 - kSlotBits)) & (kSlots - 1)];
  if (!slot.used || slot.colour != c) slot = {c, true, ComputeOkLab(c)};
  return slot.lab;
}

double DeltaE(const OkLab& x, const OkLab& y) {
  const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

OkLch OkLchOf(Color c) {
  const double r = Linear(Red(c)), g = Linear(Green(c)), b = Linear(Blue(c));
  const double l = std::cbrt(0.4122214708 * r + 0.5363015700 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double okL = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
  const double okA = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
  const double okB = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
  const double chroma = std::hypot(okA, okB);
  double hue = chroma < 1e-6 ? 0 : std::atan2(okB, okA) * 180 / std::numbers::pi;
  if (hue < 0) hue += 360;
  return {okL, chroma, hue};
}

Color ColorOfOkLch(OkLch o) {
  o.l = std::clamp(o.l, 0.0, 1.0);
  o.c = std::max(o.c, 0.0);
  const double radians = o.h * std::numbers::pi / 180;
  const double cosH = std::cos(radians), sinH = std::sin(radians);
  LinearRgb rgb = LinearOfOkLab(o.l, o.c, cosH, sinH);
  if (!InGamut(rgb)) {
    // The largest chroma inside the gamut, found by halving: the gamut is convex along chroma.
    double inside = 0, outside = o.c;
    for (int i = 0; i < 24; ++i) {
      const double mid = (inside + outside) / 2;
      (InGamut(LinearOfOkLab(o.l, mid, cosH, sinH)) ? inside : outside) = mid;
    }
    rgb = LinearOfOkLab(o.l, inside, cosH, sinH);
  }
  return ColorOf(Encode(rgb.r), Encode(rgb.g), Encode(rgb.b));
}

double HueDistance(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360 - d);
}

Color WithContrastKeepingHue(OkLch start, Color against, double floor, bool lighter) {
  constexpr int kSteps = 512;
  const int from = static_cast<int>(std::lround(start.l * kSteps));
  const int end = lighter ? kSteps : 0;
  const Color pole = lighter ? kWhite : kBlack;
  if (from < 0 || from > kSteps) return pole;
  auto at = [&](int step) { return ColorOfOkLch({static_cast<double>(step) / kSteps, start.c, start.h}); };
  auto reads = [&](int step) { return ContrastRatio(at(step), against) >= floor; };
  if (reads(from)) return at(from);
  if (!reads(end)) return pole;
  // From a start that does not read, the contrast only falls while the colour nears against's
  // luminance and only rises after it, so the steps that read are one run up to the end: its
  // first step is found by halving, as a walk step by step would find it.
  int shortOf = from, reaches = end;
  while (std::abs(reaches - shortOf) > 1) {
    const int middle = (shortOf + reaches) / 2;
    (reads(middle) ? reaches : shortOf) = middle;
  }
  return at(reaches);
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
