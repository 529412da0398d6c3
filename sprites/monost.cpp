#include "sprites/monost.h"

#include "core/Templates.h"
#include "core/Workbench.h"

namespace tarvel {

namespace {

// Stereo faces come from the piece at (239, 41), mono faces from (212, 41); the two pieces
// overlap in columns 239 and 240. The copies cover the whole sheet.
constexpr CopyRect kFaces[] = {
    {239, 41, 29, 12, 0, 0},    // stereo, lit
    {212, 41, 29, 12, 29, 0},   // mono, lit
    {239, 41, 29, 12, 0, 12},   // stereo, unlit
    {212, 41, 29, 12, 29, 12},  // mono, unlit
};

}  // namespace

void DrawMonoStereo(Workbench& bench) {
  const int shade = 96;
  CopyRects(bench.Picture3.GetPicture(), bench.Picture14, kFaces);
  Emboss(bench.Picture13, bench.Picture14, shade);
}

}  // namespace tarvel
