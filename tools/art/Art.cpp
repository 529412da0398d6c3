/*
 * Implements the pixel helpers, glyph stamping and template registry declared in Art.h. Every
 * drawing call ends in Canvas::SetPixel, one pixel at a time. Drawing files add their painters to
 * a shared registry from static initializers through TemplateRegistration. AllTemplateArt hands
 * out a sorted copy of that registry. DrawTemplate sizes a key-green canvas from the template
 * table, then runs one painter on it.
 */
#include "tools/art/Art.h"

#include <algorithm>

namespace tarvel::art {

void FillRect(Canvas& c, int x, int y, int w, int h, Color color) {
  // A width or height of zero or less draws nothing.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) c.SetPixel(i, j, color);
}

// The width x2 - x1 + 1 makes both ends inclusive: x1 == x2 gives one pixel, and x2 < x1 gives
// nothing.
void HLine(Canvas& c, int x1, int x2, int y, Color color) { FillRect(c, x1, y, x2 - x1 + 1, 1, color); }
void VLine(Canvas& c, int x, int y1, int y2, Color color) { FillRect(c, x, y1, 1, y2 - y1 + 1, color); }

namespace {
// Out-of-range rows or columns count as off, so StampGlyph can probe col - 1 and row - 1 at the
// edges without a bounds check.
bool On(Glyph rows, int col, int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return false;
  const std::string_view line = *(rows.begin() + row);
  return col >= 0 && col < static_cast<int>(line.size()) && line[static_cast<std::size_t>(col)] == '#';
}
}  // namespace

void PlotGlyph(Canvas& c, int x, int y, Glyph rows, Color color) {
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < static_cast<int>(line.size()); ++col)
      if (line[static_cast<std::size_t>(col)] == '#') c.SetPixel(x + col, y + row, color);
    ++row;
  }
}

void StampGlyph(Canvas& c, int x, int y, Glyph rows, Color body, Color shadow) {
  int width = 0;
  for (std::string_view line : rows) width = std::max(width, static_cast<int>(line.size()));
  const int height = static_cast<int>(rows.size());
  // The loops run one past the height and the widest row so the shadow can spill below and to the
  // right. A pixel gets shadow when its up-left neighbour is on and it is not. For a single "#",
  // only (x + 1, y + 1) is shadowed.
  for (int row = 0; row <= height; ++row)
    for (int col = 0; col <= width; ++col)
      if (!On(rows, col, row) && On(rows, col - 1, row - 1)) c.SetPixel(x + col, y + row, shadow);
  PlotGlyph(c, x, y, rows, body);
}

// The vector is built on first call, so registrations running in other files' static initializers
// can use it whatever their order.
static std::vector<TemplateArt>& Registry() {
  static std::vector<TemplateArt> registry;
  return registry;
}

TemplateRegistration::TemplateRegistration(TemplateArt art) { Registry().push_back(art); }

std::vector<TemplateArt> AllTemplateArt() {
  // Sorting a copy by id removes any dependence on the order in which registrations ran.
  std::vector<TemplateArt> all = Registry();
  std::sort(all.begin(), all.end(),
            [](const TemplateArt& a, const TemplateArt& b) { return a.id < b.id; });
  return all;
}

PicturePtr DrawTemplate(const TemplateArt& art) {
  const TemplateRow& row = TemplateRowOf(art.id);
  Canvas canvas(row.file, row.width, row.height, kKeyGreen);
  art.draw(canvas);
  return canvas.Image();
}

}  // namespace tarvel::art
