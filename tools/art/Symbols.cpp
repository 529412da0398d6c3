/*
 * Shared drawing helpers. TransportSymbols places each glyph at a fixed offset from (x, y).
 * RaisedBox and SunkenBox both go through Frame and differ only in which colour is light.
 */
#include "tools/art/Symbols.h"

#include "tools/art/Art.h"

namespace tarvel::art {

namespace {
// The top and bottom rows span the full width, and the side columns skip those rows. With h = 1,
// the dark bottom row overwrites the top row.
void Frame(Canvas& c, int x, int y, int w, int h, Color light, Color dark) {
  HLine(c, x, x + w - 1, y, light);
  VLine(c, x, y + 1, y + h - 2, light);
  HLine(c, x, x + w - 1, y + h - 1, dark);
  VLine(c, x + w - 1, y + 1, y + h - 2, dark);
}
}  // namespace

void TransportSymbols(Canvas& c, int x, int y) {
  PlotGlyph(c, x, y, kPrevious5x7, kWhite);
  PlotGlyph(c, x + 10, y, kPlay4x7, kWhite);
  PlotGlyph(c, x + 19, y + 1, kPauseBar2x5, kWhite);
  PlotGlyph(c, x + 23, y + 1, kPauseBar2x5, kWhite);
  PlotGlyph(c, x + 29, y + 1, kStop5x5, kWhite);
  PlotGlyph(c, x + 38, y, kNext5x7, kWhite);
  PlotGlyph(c, x + 47, y + 1, kTriangleUp7x4, kWhite);
  HLine(c, x + 47, x + 53, y + 6, kWhite);
}

void RaisedBox(Canvas& c, int x, int y, int w, int h) { Frame(c, x, y, w, h, kWhite, kBlack); }
void SunkenBox(Canvas& c, int x, int y, int w, int h) { Frame(c, x, y, w, h, kBlack, kWhite); }

void DarkArea(Canvas& c, int x1, int y1, int x2, int y2) {
  FillRect(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, kBlack);
  // Both edges reach one pixel past the black area, so the corner (x2 + 1, y2 + 1) is white too.
  VLine(c, x2 + 1, y1, y2 + 1, kWhite);
  HLine(c, x1, x2 + 1, y2 + 1, kWhite);
}

}  // namespace tarvel::art
