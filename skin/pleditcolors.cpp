#include "skin/pleditcolors.h"

#include "skin/ColorSteps.h"
#include "skin/DigitColors.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// The list area inside a 275 x 116 playlist window: the left side tile is 12 columns wide,
// the right one with the scroll groove 20, the title bar 20 rows high and the bottom bar 38.
constexpr int kListLeft = 12, kListTop = 20, kListWidth = 243, kListHeight = 58;
constexpr int kCurrentStep = 64;

}  // namespace

PlaylistColors PlaylistColorsOf(const SkinRequest& request) {
  if (request.legible) {
    const LegiblePalette p = LegiblePaletteOf(request);
    return {p.text, p.current, p.inset, p.selected, p.text, p.inset};
  }
  Canvas list("list", kListWidth, kListHeight);
  list.CopyFrom(request.picture, 0, 0, kListWidth, kListHeight, request.cropX + kListLeft,
                    request.cropY + layout::kPlaylistTop + kListTop);
  const SheetColors base = SheetColorsOf(list, 0, 0, kListWidth - 1, kListHeight - 1);
  PlaylistColors c{};
  c.normalBG = base.background;
  c.normal = base.foreground;
  c.current = Stronger(c.normal, c.normalBG, kCurrentStep);
  c.selectedBG = Toward(c.normalBG, c.normal, 1, 4);
  c.mbFG = c.normal;
  c.mbBG = c.normalBG;
  return c;
}

}  // namespace tarvel
