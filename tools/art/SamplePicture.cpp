/*
 * Builds a fixed sunset landscape pixel by pixel from integer-hash noise, so every run gives the
 * same picture. Hash gives a value in [0, 1] per lattice point, ValueNoise blends the four points
 * around a position and Fbm sums several octaves of it. Sky, Ridge and Land turn that noise into
 * colours. DrawSamplePicture chooses for each pixel between sky, the far and near mountain ranges,
 * the lake's mirrored scene and the grassy bank, then adds grain and packs the channels into one
 * pixel buffer.
 */
#include "tools/art/SamplePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarvel::art {

namespace {

constexpr int kWidth = 469;
constexpr int kHeight = 450;

// Integer hash noise, smoothed and summed over octaves: the same on every machine.
double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by their maximum, so the result lies in [0, 1].
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smoothstep: 0 at t = 0 and 1 at t = 1, with zero slope at both ends, so neighbouring cells join
// without creases; t = 0.5 gives 0.5.
double Smooth(double t) { return t * t * (3 - 2 * t); }

double ValueNoise(double x, double y, int seed) {
  // floor rather than truncation, so negative coordinates, which shifted reflection columns can
  // reach, fall into the cell on their left: x = -0.5 gives xi = -1 and a fraction of 0.5.
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  const double tx = Smooth(x - xi);
  const double ty = Smooth(y - yi);
  const double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
  const double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double Fbm(double x, double y, int seed, int octaves = 5) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave has its own seed offset and half the previous amplitude. With five octaves the
    // weights sum to 0.96875, and dividing by that keeps the result in [0, 1].
    sum += amp * ValueNoise(x, y, seed + i * 17);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

struct Rgb {
  double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) {
  // Weights such as (t - 0.9) * 6 go negative higher up the sky; clamping them to 0 leaves a
  // unchanged there.
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr double kHorizon = 262;
constexpr double kSunX = 318, kSunY = 214;

Rgb Sky(double x, double y) {
  const double t = y / kHorizon;
  Rgb c = Mix({28, 38, 102}, {112, 68, 150}, t * 1.4);
  c = Mix(c, {246, 140, 72}, (t - 0.55) * 2.3);
  // Because y < 262 keeps t below 1, this gold layer never gets more than 0.6 of the colour.
  c = Mix(c, {255, 214, 120}, (t - 0.9) * 6);
  const double dx = x - kSunX, dy = (y - kSunY) * 1.3;
  const double dist = std::sqrt(dx * dx + dy * dy);
  c = Mix(c, {255, 226, 160}, std::exp(-dist / 70.0) * 0.85);
  // In the sun's core, the weight is 1 at the centre and 0.425 at a distance of 23.
  if (dist < 24) c = Mix(c, {255, 250, 222}, 1.0 - dist / 40.0);
  // Streaks of cloud lit from below.
  const double cloud = Fbm(x / 90.0, y / 22.0, 11);
  // Cloud starts at a noise value of 0.52 and is full at 0.77. Its strength falls towards the
  // horizon but never below 0.2.
  const double band = std::clamp((cloud - 0.52) * 4.0, 0.0, 1.0) * std::clamp(1.0 - t * 0.7, 0.2, 1.0);
  const Rgb lit = Mix({190, 90, 120}, {255, 180, 110}, t * 1.2);
  return Mix(c, lit, band * 0.8);
}

// Height of a mountain ridge at column x (smaller value = higher on screen).
double Ridge(double x, int seed, double base, double amp, double scale) {
  // The noise's y input is fixed per seed, so the ridge is a profile along x only. A larger noise
  // value gives a smaller row, which is higher on screen.
  return base - amp * (Fbm(x / scale, seed * 0.37, seed, 6) - 0.3);
}

Rgb Land(double x, double y, double ridgeFar, double ridgeNear) {
  if (y < ridgeNear) {
    const double haze = std::clamp((y - ridgeFar) / 60.0, 0.0, 1.0);
    Rgb c = Mix({120, 84, 150}, {80, 60, 120}, haze);
    return Mix(c, {40, 36, 90}, Fbm(x / 30.0, y / 30.0, 5) * 0.5);
  }
  const double haze = std::clamp((y - ridgeNear) / 40.0, 0.0, 1.0);
  Rgb c = Mix({70, 52, 96}, {32, 40, 64}, haze);
  const double texture = Fbm(x / 12.0, y / 12.0, 7);
  return Mix(c, {22, 70, 60}, texture * 0.6);
}

}  // namespace

PicturePtr DrawSamplePicture() {
  std::vector<Color> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double fx = x, fy = y;
      const double ridgeFar = Ridge(fx, 3, 212, 110, 120);
      const double ridgeNear = Ridge(fx, 9, 250, 70, 70);
      Rgb c;
      if (fy < kHorizon) {
        c = fy < ridgeFar ? Sky(fx, fy) : Land(fx, fy, ridgeFar, ridgeNear);
        // Pixels of the far range also take a quarter of the sky colour.
        if (fy >= ridgeFar && fy < ridgeNear) c = Mix(c, Sky(fx, fy), 0.25);
      } else {
        // The lake mirrors the scene above its shore, broken up by ripples; the bank in the
        // foreground is grass and stones.
        const double shore = 392 + 18 * (Fbm(fx / 60.0, 2.0, 21) - 0.5);
        if (fy < shore) {
          const double depth = fy - kHorizon;
          const double ripple = std::sin(fy * 0.9 + 6 * Fbm(fx / 25.0, fy / 6.0, 31)) * (2 + depth * 0.05);
          // Mirrors the depth below the horizon, squeezed by 0.9. For example, y = 300 (depth 38)
          // samples row 227.8 plus the ripple.
          const double my = kHorizon - depth * 0.9 + ripple;
          const double mx = fx + ripple * 0.6;
          const double rf = Ridge(mx, 3, 212, 110, 120), rn = Ridge(mx, 9, 250, 70, 70);
          Rgb m = my < rf ? Sky(mx, my) : Land(mx, my, rf, rn);
          m = Mix(m, {20, 34, 70}, 0.25 + depth / 260.0);
          const double glint = std::exp(-std::abs(fx - kSunX) / 14.0) *
                               std::clamp((Fbm(fx / 3.0, fy / 1.5, 41) - 0.5) * 4, 0.0, 1.0);
          // The glint weight shrinks with depth and would reach zero at depth 160. The shore lies
          // at most about 139 rows below the horizon.
          c = Mix(m, {255, 236, 190}, glint * (1.0 - depth / 160.0));
        } else {
          const double grass = Fbm(fx / 4.0, fy / 9.0, 51);
          c = Mix({28, 60, 28}, {96, 140, 52}, grass);
          c = Mix(c, {150, 110, 70}, std::clamp((Fbm(fx / 18.0, fy / 10.0, 61) - 0.62) * 5, 0.0, 1.0));
          c = Mix(c, {255, 170, 90}, 0.15 * std::exp(-(fy - shore) / 20.0));
        }
      }
      // Fine grain so that every area has texture.
      const double grain = (Hash(x, y, 99) - 0.5) * 10;
      // Grain shifts every channel by up to 5 either way. The long literals match lround's return
      // type, so std::clamp deduces a single type.
      auto channel = [&](double v) { return static_cast<int>(std::clamp(std::lround(v + grain), 0L, 255L)); };
      pixels[static_cast<std::size_t>(y) * kWidth + x] = ColorOf(channel(c.r), channel(c.g), channel(c.b));
    }
  }
  return std::make_shared<const Picture>(kWidth, kHeight, std::move(pixels));
}

}  // namespace tarvel::art
