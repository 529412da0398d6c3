/*
 * Implements the button frames and the 5 x 7 text stamping. Each text character is looked up with
 * FontGlyph and stamped or plotted at a fixed 6-pixel advance.
 */
#include "tools/art/ButtonArt.h"

namespace tarvel::art {

void SquareFrame(Canvas& c, int x, int y, int w, int h, bool raised) {
  const Color light = raised ? kWhite : kBlack;
  const Color dark = raised ? kBlack : kWhite;
  // Both horizontal rows span the full width and the columns stop one short at each end. So the
  // top-right corner takes the light colour and the bottom-left corner the dark one.
  HLine(c, x, x + w - 1, y, light);
  VLine(c, x, y + 1, y + h - 2, light);
  HLine(c, x, x + w - 1, y + h - 1, dark);
  VLine(c, x + w - 1, y + 1, y + h - 2, dark);
}

void RoundFrame(Canvas& c, int x, int y, int w, int h, bool raised) {
  const Color light = raised ? kWhite : kBlack;
  const Color dark = raised ? kBlack : kWhite;
  const int right = x + w - 1, bottom = y + h - 1;
  // Rows start at x + 2 and columns at y + 2, leaving the outer corner pixels empty. The four
  // diagonal pixels at distance one close the curve.
  HLine(c, x + 2, right - 2, y, light);
  VLine(c, x, y + 2, bottom - 2, light);
  c.SetPixel(x + 1, y + 1, light);
  c.SetPixel(right - 1, y + 1, light);
  HLine(c, x + 2, right - 2, bottom, dark);
  VLine(c, right, y + 2, bottom - 2, dark);
  c.SetPixel(right - 1, bottom - 1, dark);
  c.SetPixel(x + 1, bottom - 1, dark);
}

Glyph FontGlyph(char ch) {
  switch (ch) {
    case '1': return kFont1;
    case '2': return kFont2;
    case '3': return kFont3;
    case '4': return kFont4;
    case 'E': return kFontE;
    case 'Q': return kFontQ;
    case 'P': return kFontP;
    case 'L': return kFontL;
    // An empty glyph makes StampGlyph and PlotGlyph draw nothing, so an unknown character leaves a
    // blank cell.
    default: return {};
  }
}

void StampText(Canvas& c, int x, int y, std::string_view text, Relief relief, Color flat) {
  for (char ch : text) {
    const Glyph g = FontGlyph(ch);
    if (relief == Relief::Raised) StampGlyph(c, x, y, g, kWhite, kBlack);
    if (relief == Relief::Sunken) StampGlyph(c, x, y, g, kBlack, kWhite);
    if (relief == Relief::Flat) PlotGlyph(c, x, y, g, flat);
    // The advance is 5 columns of glyph plus 1 gap, and the gap takes the shadow column. A blank
    // or unknown character still advances 6.
    x += 6;
  }
}

}  // namespace tarvel::art
