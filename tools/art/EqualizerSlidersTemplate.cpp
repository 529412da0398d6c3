// The EqualizerSliders template: the 28 coloured equalizer slider bars of eqmain.bmp, copied unchanged (never
// used for shading). Two rows of 14 cells 14 x 64 on a 15-pixel pitch, separated by white
// columns and a white row; each cell is black with a colour column 5 pixels wide running
// from green (bar 0) through yellow to red (bar 27), and a light red line below.
#include <algorithm>

#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

// The middle column of each bar's colour column.
constexpr Color kBase[28] = {
    ColorOf(0, 128, 0),    ColorOf(21, 161, 0),   ColorOf(62, 170, 13),  ColorOf(79, 203, 21),
    ColorOf(112, 211, 21), ColorOf(128, 211, 21), ColorOf(145, 211, 29), ColorOf(145, 211, 29),
    ColorOf(145, 211, 29), ColorOf(178, 211, 29), ColorOf(178, 211, 29), ColorOf(178, 211, 29),
    ColorOf(186, 203, 21), ColorOf(186, 203, 21), ColorOf(211, 203, 21), ColorOf(211, 203, 21),
    ColorOf(211, 186, 21), ColorOf(211, 186, 21), ColorOf(211, 186, 21), ColorOf(211, 161, 13),
    ColorOf(211, 128, 13), ColorOf(211, 128, 13), ColorOf(211, 128, 13), ColorOf(211, 95, 5),
    ColorOf(211, 71, 5),   ColorOf(211, 54, 5),   ColorOf(211, 13, 0),   ColorOf(211, 0, 0),
};

// The five columns of a bar, left to right, relative to the base colour.
constexpr int kColumnShift[5] = {-64, -32, 0, 16, 32};
// Rows 1 to 5 fade in from darker values; row 61 is slightly darker, like a rounded end.
constexpr int kRowShift(int row) {
  if (row >= 1 && row <= 5) return -16 * (6 - row);
  if (row == 61) return -16;
  return 0;
}

constexpr Color kLightRed = ColorOf(232, 81, 82);

Color Shifted(Color c, int delta) {
  auto ch = [delta](int v) { return std::clamp(v + delta, 0, 255); };
  return ColorOf(ch(Red(c)), ch(Green(c)), ch(Blue(c)));
}

void Draw(Canvas& c) {
  FillRect(c, 0, 0, 209, 129, kWhite);
  for (int bar = 0; bar < 28; ++bar) {
    const int x0 = 15 * (bar % 14);
    const int y0 = 65 * (bar / 14);
    FillRect(c, x0, y0, 14, 63, kBlack);
    for (int row = 1; row <= 61; ++row)
      for (int col = 0; col < 5; ++col)
        c.SetPixel(x0 + 4 + col, y0 + row, Shifted(kBase[bar], kColumnShift[col] + kRowShift(row)));
    HLine(c, x0, x0 + 13, y0 + 63, kLightRed);
  }
}

const TemplateRegistration reg({TemplateId::EqualizerSliders, &Draw});

}  // namespace

}  // namespace tarvel::art
