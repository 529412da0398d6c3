#include "tools/art/Symbols.h"

#include "tools/art/Art.h"

namespace tarvel::art {

namespace {
void Frame(Canvas& c, int x, int y, int w, int h, Color light, Color dark) {
  HLine(c, x, x + w - 1, y, light);
  VLine(c, x, y + 1, y + h - 2, light);
  HLine(c, x, x + w - 1, y + h - 1, dark);
  VLine(c, x + w - 1, y + 1, y + h - 2, dark);
}
}  // namespace

void RaisedBox(Canvas& c, int x, int y, int w, int h) { Frame(c, x, y, w, h, kWhite, kBlack); }
void SunkenBox(Canvas& c, int x, int y, int w, int h) { Frame(c, x, y, w, h, kBlack, kWhite); }

void DarkArea(Canvas& c, int x1, int y1, int x2, int y2) {
  FillRect(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, kBlack);
  VLine(c, x2 + 1, y1, y2 + 1, kWhite);
  HLine(c, x1, x2 + 1, y2 + 1, kWhite);
}

}  // namespace tarvel::art
