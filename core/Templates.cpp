#include "core/Templates.h"

#include <stdexcept>
#include <string>

#include "core/Embedded.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/Shade.h"
#include "core/Workbench.h"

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

void LoadTemplates(Workbench& bench) {
  struct Slot {
    int number;
    Canvas Workbench::*canvas;
  };
  static constexpr Slot kSlots[] = {
      {101, &Workbench::Picture7},  {102, &Workbench::Picture9},  {103, &Workbench::Picture11},
      {104, &Workbench::Picture13}, {105, &Workbench::Picture16}, {106, &Workbench::Picture18},
      {107, &Workbench::Picture19}, {108, &Workbench::Picture21}, {109, &Workbench::Picture24},
      {111, &Workbench::Picture25}, {112, &Workbench::TextTemplate},
  };
  for (const Slot& slot : kSlots) (bench.*slot.canvas).SetPicture(LoadResPicture(slot.number));
}

void CopyRects(const PicturePtr& source, Canvas& dest, std::span<const CopyRect> rects) {
  for (const CopyRect& r : rects) dest.PaintPicture(source, r.dx, r.dy, r.w, r.h, r.sx, r.sy);
}

void Emboss(const Canvas& tmpl, Canvas& dest, int strength, int dx, int dy, EmbossExtra extra) {
  const int w = tmpl.ScaleWidth();
  const int h = tmpl.ScaleHeight();
  for (int x = 0; x <= w; ++x) {
    for (int y = 0; y <= h; ++y) {
      const Color t = tmpl.Point(x, y);
      if (t == kWhite) {
        dest.PSet(x + dx, y + dy, ShadeColor(dest.Point(x + dx, y + dy), strength));
      } else if (t == kBlack) {
        dest.PSet(x + dx, y + dy, ShadeColor(dest.Point(x + dx, y + dy), -strength));
      } else if (t == extra.key && t != kNoColor) {
        dest.PSet(x + dx, y + dy, extra.paint);
      }
    }
  }
}

}  // namespace tarvel
