// Drawing helpers for the Titanium interface skin: a small raster, titanium tones, brushed
// grain and anti-aliased shapes by supersampling. Everything is integer hashing and plain
// arithmetic, so the drawings come out the same on every machine.
#pragma once

#include <functional>
#include <vector>

#include "core/Color.h"
#include "core/Picture.h"

namespace tarvel::uiskin {

// A titanium grey of the given brightness (0..255): slightly cool, red lowest, blue highest.
Color Tint(double tone);
// The window body, the colour the skin's "BackColor" names.
constexpr double kBodyTone = 222;
Color BodyColor();

Color Mix(Color a, Color b, double t);  // t = 0 gives a, 1 gives b

// A value in [-1, 1] for each integer pair, the same on every machine.
double Hash(int x, int y, int seed);
// Brushed grain along rows: a tone per row plus soft streaks along x, repeating every
// `period` columns so that tiles join without a seam. About [-1, 1].
double Grain(int x, int y, int period, int seed);

class Raster {
 public:
  Raster(int width, int height, Color fill);
  int Width() const { return w_; }
  int Height() const { return h_; }
  void Set(int x, int y, Color c);
  Color Get(int x, int y) const;
  PicturePtr ToPicture() const;

 private:
  int w_;
  int h_;
  std::vector<Color> px_;
};

// A rectangle with rounded corners in continuous coordinates; pixel (x, y) covers the square
// from (x, y) to (x + 1, y + 1).
struct RoundRect {
  double x0, y0, x1, y1, radius;
  bool Inside(double x, double y) const;
  RoundRect Inset(double d) const { return {x0 + d, y0 + d, x1 - d, y1 - d, radius > d ? radius - d : 0}; }
};

// The part of pixel (x, y) inside the shape, from 4 x 4 samples.
double Coverage(const std::function<bool(double, double)>& inside, int x, int y);
inline double Coverage(const RoundRect& r, int x, int y) {
  return Coverage([&r](double px, double py) { return r.Inside(px, py); }, x, y);
}

}  // namespace tarvel::uiskin
