// The list menu of the default interface skin: brushed-titanium strips above and below grey
// item rows, a pale blue bar for the hovered item and a deeper, inset one for the pressed item.
// Every band is the same across its whole width except the two edge columns on each side, so
// the middle tiles (columns 20..42) join without seams whichever column they start at.
#include "tools/appart/AppArt.h"

#include "core/Canvas.h"
#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

constexpr int kWidth = 67;
constexpr int kBand = 24;

struct Rgb {
  int r, g, b;
};

Color Mix(Rgb a, Rgb b, int step, int steps) {
  auto ch = [&](int x, int y) { return x + (y - x) * step / steps; };
  return ColorOf(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b));
}

// A vertical gradient over the band's 24 rows.
void Gradient(Canvas& c, int top, Rgb from, Rgb to) {
  for (int row = 0; row < kBand; ++row) HLine(c, 0, kWidth - 1, top + row, Mix(from, to, row, kBand - 1));
}

// The control's outline: a dark outer column and a light inner one on the left, a shaded
// inner one and a dark outer one on the right.
void Sides(Canvas& c, int top, Color outer, Color innerLeft, Color innerRight) {
  VLine(c, 0, top, top + kBand - 1, outer);
  VLine(c, 1, top, top + kBand - 1, innerLeft);
  VLine(c, kWidth - 2, top, top + kBand - 1, innerRight);
  VLine(c, kWidth - 1, top, top + kBand - 1, outer);
}

constexpr Color kOutline = ColorOf(92, 98, 108);

void TopStrip(Canvas& c, int top) {
  Gradient(c, top, {214, 218, 224}, {158, 164, 173});
  HLine(c, 0, kWidth - 1, top, kOutline);
  HLine(c, 1, kWidth - 2, top + 1, ColorOf(246, 247, 249));
  HLine(c, 0, kWidth - 1, top + kBand - 1, ColorOf(118, 124, 134));
  // Brushed texture: faint darker lines every third row.
  for (int row = 4; row < kBand - 2; row += 3) HLine(c, 2, kWidth - 3, top + row, Mix({186, 190, 197}, {168, 173, 181}, row, kBand));
  Sides(c, top, kOutline, ColorOf(236, 238, 241), ColorOf(140, 146, 155));
}

void BottomStrip(Canvas& c, int top) {
  Gradient(c, top, {158, 164, 173}, {204, 208, 214});
  HLine(c, 0, kWidth - 1, top, ColorOf(118, 124, 134));
  for (int row = 3; row < kBand - 2; row += 3) HLine(c, 2, kWidth - 3, top + row, Mix({170, 175, 183}, {190, 194, 200}, row, kBand));
  HLine(c, 1, kWidth - 2, top + kBand - 2, ColorOf(226, 229, 233));
  HLine(c, 0, kWidth - 1, top + kBand - 1, kOutline);
  Sides(c, top, kOutline, ColorOf(226, 229, 233), ColorOf(140, 146, 155));
}

void ItemRow(Canvas& c, int top) {
  FillRect(c, 0, top, kWidth, kBand, ColorOf(228, 231, 235));
  HLine(c, 0, kWidth - 1, top, ColorOf(244, 246, 248));
  HLine(c, 0, kWidth - 1, top + kBand - 1, ColorOf(204, 208, 214));
  Sides(c, top, kOutline, ColorOf(250, 251, 252), ColorOf(196, 200, 206));
}

void HoverBar(Canvas& c, int top) {
  Gradient(c, top, {222, 234, 250}, {178, 204, 240});
  HLine(c, 0, kWidth - 1, top, ColorOf(112, 150, 208));
  HLine(c, 0, kWidth - 1, top + kBand - 1, ColorOf(112, 150, 208));
  HLine(c, 2, kWidth - 3, top + 1, ColorOf(244, 248, 254));
  Sides(c, top, kOutline, ColorOf(112, 150, 208), ColorOf(112, 150, 208));
}

void PressedBar(Canvas& c, int top) {
  Gradient(c, top, {150, 182, 228}, {196, 216, 244});
  HLine(c, 0, kWidth - 1, top, ColorOf(70, 104, 160));
  HLine(c, 2, kWidth - 3, top + 1, ColorOf(120, 154, 206));
  HLine(c, 0, kWidth - 1, top + kBand - 1, ColorOf(112, 150, 208));
  Sides(c, top, kOutline, ColorOf(70, 104, 160), ColorOf(112, 150, 208));
}

}  // namespace

PicturePtr DrawListObjectSkin() {
  Canvas c("img_ListObject", kWidth, 5 * kBand);
  TopStrip(c, 0);
  ItemRow(c, 24);
  HoverBar(c, 48);
  PressedBar(c, 72);
  BottomStrip(c, 96);
  return c.Image();
}

}  // namespace tarvel::art
