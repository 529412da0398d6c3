/*
 * Implements the skin's drawing helpers. Tint and Mix clamp and round every channel to 0..255.
 * Hash scrambles an integer triple into a repeatable value. Grain builds brushed tones from Hash.
 * Raster holds a row-major pixel buffer that becomes a Picture. RoundRect tests shapes that
 * Coverage samples 16 times per pixel for anti-aliasing.
 */
#include "tools/uiskin/Metal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarvel::uiskin {

namespace {
int Clamp255(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }
}  // namespace

Color Tint(double tone) { return ColorOf(Clamp255(tone - 5), Clamp255(tone - 2), Clamp255(tone + 4)); }

Color BodyColor() { return Tint(kBodyTone); }

Color Mix(Color a, Color b, double t) {
  return ColorOf(Clamp255(Red(a) + (Red(b) - Red(a)) * t), Clamp255(Green(a) + (Green(b) - Green(a)) * t),
                 Clamp255(Blue(a) + (Blue(b) - Blue(a)) * t));
}

double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 16 bits run from 0 to 65535. Dividing by 32767.5 gives 0..2, and subtracting 1 gives
  // exactly -1..1.
  return static_cast<double>(h & 0xFFFF) / 32767.5 - 1.0;
}

double Grain(int x, int y, int period, int seed) {
  // Streak lattice every 10 columns (a divisor of every period used), smoothly interpolated.
  constexpr int kStep = 10;
  // Wraps negative x into the period too: for x = -3 with period 50, (-3 % 50 + 50) % 50 = 47, so
  // cell 4 with t = 0.7.
  const int px = ((x % period) + period) % period;
  const int cell = px / kStep;
  const int cells = std::max(1, period / kStep);
  const double t = static_cast<double>(px % kStep) / kStep;
  const double s = t * t * (3 - 2 * t);
  const double a = Hash(cell, y, seed);
  // The last cell blends towards cell 0, so a period-wide tile ends where it starts.
  const double b = Hash((cell + 1) % cells, y, seed);
  const double streak = a + (b - a) * s;
  return 0.65 * Hash(0, y, seed + 1) + 0.35 * streak;
}

Raster::Raster(int width, int height, Color fill)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height, fill) {}

void Raster::Set(int x, int y, Color c) {
  // Writes outside the raster are ignored, and Get returns kNoColor there.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

Color Raster::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return kNoColor;
  return px_[static_cast<std::size_t>(y) * w_ + x];
}

PicturePtr Raster::ToPicture() const { return std::make_shared<const Picture>(w_, h_, px_); }

bool RoundRect::Inside(double x, double y) const {
  if (x < x0 || x > x1 || y < y0 || y > y1) return false;
  // Finds the nearest point of the rectangle shrunk by radius. The point is inside when it lies
  // within radius of it, which rounds only the corners.
  const double cx = std::clamp(x, x0 + radius, x1 - radius);
  const double cy = std::clamp(y, y0 + radius, y1 - radius);
  const double dx = x - cx;
  const double dy = y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

double Coverage(const std::function<bool(double, double)>& inside, int x, int y) {
  int hits = 0;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      if (inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4)) ++hits;
  // Gives 0..1 in steps of 1/16.
  return hits / 16.0;
}

}  // namespace tarvel::uiskin
