#include "core/Templates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Embedded.h"
#include "core/PictureFile.h"
#include "core/Shade.h"

namespace tarvel {

PicturePtr LoadResPicture(int number) {
  const std::string name = "templates/" + std::to_string(number) + ".bmp";
  const EmbeddedFile* file = FindEmbedded(name);
  if (file == nullptr) throw std::runtime_error("no template " + std::to_string(number));
  return DecodePicture({file->data, file->size}, name);
}

PicturePtr SamplePicture() {
  const EmbeddedFile* file = FindEmbedded("sample.bmp");
  if (file == nullptr) throw std::runtime_error("no sample picture");
  return DecodePicture({file->data, file->size}, "sample.bmp");
}

void CopyRects(const PicturePtr& source, Canvas& dest, std::span<const CopyRect> rects) {
  for (const CopyRect& r : rects) dest.PaintPicture(source, r.dx, r.dy, r.w, r.h, r.sx, r.sy);
}

// Every template pixel acts on its own destination pixel, so the pass may run row by row over
// the part of the template that lands inside the destination: the column and row past the
// template and the positions outside the destination change nothing.
void Emboss(const Canvas& tmpl, Canvas& dest, int strength, int dx, int dy, EmbossExtra extra) {
  const int x0 = std::max(0, -dx);
  const int x1 = std::min(tmpl.ScaleWidth(), dest.ScaleWidth() - dx);
  const int y0 = std::max(0, -dy);
  const int y1 = std::min(tmpl.ScaleHeight(), dest.ScaleHeight() - dy);
  if (x0 >= x1 || y0 >= y1) return;
  const Color* t = tmpl.DrawingData();
  Color* d = dest.MutableDrawingData();
  const std::size_t tw = static_cast<std::size_t>(tmpl.ScaleWidth());
  const std::size_t dw = static_cast<std::size_t>(dest.ScaleWidth());
  const bool hasExtra = extra.key != kNoColor;
  for (int y = y0; y < y1; ++y) {
    const Color* trow = t + static_cast<std::size_t>(y) * tw;
    Color* drow = d + static_cast<std::size_t>(y + dy) * dw + dx;
    for (int x = x0; x < x1; ++x) {
      const Color c = trow[x];
      if (c == kWhite) {
        drow[x] = ShadeColor(drow[x], strength);
      } else if (c == kBlack) {
        drow[x] = ShadeColor(drow[x], -strength);
      } else if (hasExtra && c == extra.key) {
        drow[x] = extra.paint;
      }
    }
  }
}

}  // namespace tarvel
