// The caption strips and the caption buttons: a brushed titanium title bar with a dark lower
// edge that casts a short shadow on the window body, and rounded buttons with engraved glyphs.
#include <cmath>

#include "tools/uiskin/Metal.h"
#include "tools/uiskin/TitaniumArt.h"

namespace tarvel::uiskin {

const double kRimLit[10] = {104, 238, 216, 208, 202, 196, 188, 156, 120, 238};
const double kRimShaded[10] = {104, 176, 206, 202, 198, 194, 188, 156, 120, 238};

namespace {

constexpr int kSeed = 7;
constexpr int kGrainPeriod = 50;  // the centre tile's width

double TitleGrain(int x, int y) { return 12.0 * Grain(x, y, kGrainPeriod, kSeed); }

// A soft sheen across the upper title bar, as on a curved brushed surface.
double Sheen(int y) {
  const double d = (y - 8) / 6.0;
  return d * d < 1 ? 12.0 * (1 - d * d) : 0.0;
}

// One pixel of the caption away from its two ends: title bar, its edges, the body below.
Color CaptionPixel(int x, int y) {
  if (y == 0) return Tint(104);
  if (y == 1) return Tint(240);
  if (y < kTitleRows - 2) return Tint(TitleTone(y) + Sheen(y) + TitleGrain(x, y));
  if (y == kTitleRows - 2) return Tint(168 + TitleGrain(x, y) / 2);
  if (y == kTitleRows - 1) return Tint(96);
  // The title bar's shadow on the body fades over three rows.
  constexpr double kShadow[] = {30, 14, 6};
  const int below = y - kTitleRows;
  return Tint(kBodyTone - (below < 3 ? kShadow[below] : 0));
}

}  // namespace

double TitleTone(int y) { return 214.0 - (y - 2) * (214.0 - 164.0) / 23.0; }

PicturePtr DrawCaptionLeft() {
  Raster r(30, kCaptionHeight, kBlack);
  for (int y = 0; y < kCaptionHeight; ++y)
    for (int x = 0; x < r.Width(); ++x) {
      Color c = CaptionPixel(x, y);
      if (y >= kTitleRows && x < 10) c = Tint(kRimLit[x]);              // the left rim begins
      else if (x == 0 && y > 0) c = Tint(104);                           // outer edge
      else if (x == 1 && y > 0 && y < kTitleRows - 1) c = Tint(240);     // lit edge
      r.Set(x, y, c);
    }
  return r.ToPicture();
}

PicturePtr DrawCaptionCenter() {
  Raster r(kGrainPeriod, kCaptionHeight, kBlack);
  for (int y = 0; y < kCaptionHeight; ++y)
    for (int x = 0; x < r.Width(); ++x) r.Set(x, y, CaptionPixel(x, y));
  return r.ToPicture();
}

PicturePtr DrawCaptionRight() {
  Raster r(90, kCaptionHeight, kBlack);
  const int w = r.Width();
  for (int y = 0; y < kCaptionHeight; ++y)
    for (int x = 0; x < w; ++x) {
      const int fromRight = w - 1 - x;
      Color c = CaptionPixel(x, y);
      if (y >= kTitleRows && fromRight < 10) c = Tint(kRimShaded[fromRight]);  // the right rim begins
      else if (fromRight == 0 && y > 0) c = Tint(104);
      else if (fromRight == 1 && y > 1 && y < kTitleRows - 1) c = Tint(176);
      r.Set(x, y, c);
    }
  return r.ToPicture();
}

// ---- Caption buttons ---------------------------------------------------------------------

Color CaptionButtonKey() { return ColorOf(255, 0, 255); }

namespace {

constexpr int kButtonSize = 21;

// Glyphs in continuous coordinates of the 21 px button, drawn as engraved strokes.
bool Rect(double x, double y, double x0, double y0, double x1, double y1) {
  return x >= x0 && x < x1 && y >= y0 && y < y1;
}
// A window outline with a 2 px top bar.
bool WindowShape(double x, double y, double x0, double y0, double x1, double y1) {
  if (!Rect(x, y, x0, y0, x1, y1)) return false;
  return y < y0 + 2 || x < x0 + 1 || x >= x1 - 1 || y >= y1 - 1;
}

bool Glyph(CaptionButton which, double x, double y) {
  switch (which) {
    case CaptionButton::Close: {
      const double u = x - 10.5;
      const double v = y - 10.5;
      if (std::fabs(u) > 4.2 || std::fabs(v) > 4.2) return false;
      return std::fabs(u - v) <= 1.3 || std::fabs(u + v) <= 1.3;
    }
    case CaptionButton::Maximize:
      return WindowShape(x, y, 6, 6, 15, 15);
    case CaptionButton::Restore:
      // The back window shows only where the front one does not cover it.
      return WindowShape(x, y, 5, 9, 12, 16) ||
             (WindowShape(x, y, 9, 5, 16, 12) && !Rect(x, y, 5, 9, 12, 16));
    case CaptionButton::Minimize:
      return Rect(x, y, 6, 13, 15, 15);
  }
  return false;
}

}  // namespace

PicturePtr DrawCaptionButton(CaptionButton which) {
  Raster r(kButtonSize, kButtonSize, CaptionButtonKey());
  const RoundRect outer{0, 0, kButtonSize, kButtonSize, 5};
  const RoundRect face = outer.Inset(1);
  for (int y = 0; y < kButtonSize; ++y)
    for (int x = 0; x < kButtonSize; ++x) {
      const double cover = Coverage(outer, x, y);
      if (cover < 0.2) continue;  // stays transparent
      const double inner = Coverage(face, x, y);
      double tone = 212.0 - 52.0 * y / (kButtonSize - 1) + 2.0 * Grain(x, y, 10, 11);
      if (y == 1) tone = 238;  // lit top edge
      const double glyph = Coverage([which](double px, double py) { return Glyph(which, px, py); }, x, y);
      const double emboss =
          Coverage([which](double px, double py) { return Glyph(which, px - 1, py - 1); }, x, y) * (1 - glyph);
      tone += (240 - tone) * emboss * 0.8;
      tone += (58 - tone) * glyph;
      tone = 96 + (tone - 96) * (inner / cover);  // the outline ring
      // Edge pixels are blended with the title bar they stand on.
      const double under = TitleTone(kCaptionButtonTop + y);
      r.Set(x, y, Tint(std::round(under + (tone - under) * cover)));
    }
  return r.ToPicture();
}

}  // namespace tarvel::uiskin
