#include "eqpl/eqmin.h"

#include "core/Errors.h"
#include "core/Templates.h"
#include "core/Workbench.h"

namespace tarvel {

namespace {

// Pieces of the picture relative to the crop offset (H, V): the equalizer's region starts
// 116 rows below it. The button faces come from (255, 3) and (264, 3) of that region.
constexpr CopyRect kPieces[] = {
    {0, 116, 275, 14, 0, 0},   // title bar, active
    {0, 116, 275, 14, 0, 15},  // title bar, inactive
    {255, 119, 9, 9, 1, 38},
    {255, 119, 9, 9, 1, 47},
    {264, 119, 9, 9, 11, 38},
    {264, 119, 9, 9, 11, 47},
};

}  // namespace

void DrawEqualizerShade(Workbench& bench) {
  const int h = bench.HScroll1.Value;
  const int v = bench.VScroll1.Value;
  const int shade = 64;
  const PicturePtr& picture = bench.Picture2.GetPicture();
  for (const CopyRect& r : kPieces) {
    bench.Picture26.PaintPicture(picture, r.dx, r.dy, r.w, r.h, Add16(h, r.sx), Add16(v, r.sy));
  }
  Emboss(bench.Picture25, bench.Picture26, shade, 0, 0, EmbossExtra{kPureRed, kBlack});
  bench.Picture26.Commit();
}

}  // namespace tarvel
