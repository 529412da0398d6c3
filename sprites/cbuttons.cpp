#include "sprites/cbuttons.h"

#include "core/Templates.h"
#include "core/Workbench.h"

namespace tarvel {

namespace {

// Both faces of a button start from the same background; only the template makes them
// differ. The eject face is cut one row lower than the transport buttons.
constexpr CopyRect kFaces[] = {
    {16, 88, 114, 18, 0, 0},     // transport buttons, normal
    {16, 88, 114, 18, 0, 18},    // transport buttons, pressed
    {136, 89, 22, 16, 114, 0},   // eject, normal
    {136, 89, 22, 16, 114, 16},  // eject, pressed
};

}  // namespace

void DrawControlButtons(Workbench& bench) {
  const int shade = 96;
  CopyRects(bench.Picture3.GetPicture(), bench.Picture8, kFaces);
  bench.Picture8.Commit();
  Emboss(bench.Picture7, bench.Picture8, shade);
}

}  // namespace tarvel
