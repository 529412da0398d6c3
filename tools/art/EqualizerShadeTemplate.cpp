// The EqualizerShade template: eq_ex.bmp, the equalizer's shade mode. Mostly black: two raised title bars
// with the volume and balance grooves and the unshade and close buttons, the small slider
// thumbs in pure red (their generator paints them pure black), and four key-green button
// cells with their symbols.
#include "tools/art/Art.h"
#include "tools/art/Symbols.h"

namespace tarvel::art {

namespace {

// A groove for a 3 x 7 thumb whose top row is y0 + 4: a dark top edge, a light bottom edge.
void Groove(Canvas& c, int x1, int x2, int y0) {
  HLine(c, x1, x2, y0 + 6, kBlack);
  c.SetPixel(x1, y0 + 7, kBlack);
  c.SetPixel(x2, y0 + 7, kWhite);
  HLine(c, x1, x2, y0 + 8, kWhite);
}

// A shade-mode title bar whose top row is y0, 14 rows, with a black row below it.
void Bar(Canvas& c, int y0) {
  FillRect(c, 0, y0, 275, 14, kKeyGreen);
  HLine(c, 0, 274, y0, kWhite);
  VLine(c, 0, y0 + 1, y0 + 13, kWhite);
  VLine(c, 274, y0 + 1, y0 + 13, kBlack);
  HLine(c, 0, 274, y0 + 14, kBlack);
  Groove(c, 61, 157, y0);   // volume
  Groove(c, 164, 206, y0);  // balance
  StampGlyph(c, 256, y0 + 5, kBlock5x4, kWhite, kBlack);  // unshade
  PlotGlyph(c, 266, y0 + 5, kCross5, kWhite);             // close
}

// A slider thumb: pure red outline (painted black) around a white core.
constexpr std::string_view kThumb[] = {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"};

void Draw(Canvas& c) {
  FillRect(c, 0, 0, 275, 82, kBlack);
  Bar(c, 0);
  Bar(c, 15);

  // Volume thumbs at columns 1, 4, 7 and balance thumbs at 11, 14, 17, rows 30 to 36.
  for (int x : {1, 4, 7, 11, 14, 17}) {
    FillRect(c, x, 30, 3, 7, kWhite);
    PlotGlyph(c, x, 30, kThumb, kPureRed);
  }

  // Button cells: unshade pressed and shade pressed at the left, close normal and pressed at
  // the right.
  for (int x : {1, 11})
    for (int y : {38, 47}) FillRect(c, x, y, 9, 9, kKeyGreen);
  StampGlyph(c, 3, 40, kBlock5x4, kBlack, kWhite);
  PlotGlyph(c, 2, 49, kTriangleUp7x4, kBlack);
  PlotGlyph(c, 13, 40, kCross5, kWhite);
  PlotGlyph(c, 13, 49, kCross5, kBlack);
}

const TemplateRegistration reg({TemplateId::EqualizerShade, &Draw});

}  // namespace

}  // namespace tarvel::art
