#include "skin/pleditcolors.h"

#include <cstdio>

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

std::string Hex(Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Red(c), Green(c), Blue(c));
  return text;
}

}  // namespace

PlaylistColors PlaylistColorsOf(const SkinRequest& request) {
  if (request.legible) {
    const LegiblePalette p = LegiblePaletteOf(request);
    return {p.text, p.current, p.inset, p.selected, p.text, p.inset};
  }
  Canvas list("list", kListWidth, kListHeight);
  list.PaintPicture(request.picture, 0, 0, kListWidth, kListHeight, request.cropX + kListLeft,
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

std::string PleditText(const PlaylistColors& c) {
  return "[Text]\n"
         "Normal=" + Hex(c.normal) + "\n"
         "Current=" + Hex(c.current) + "\n"
         "NormalBG=" + Hex(c.normalBG) + "\n"
         "SelectedBG=" + Hex(c.selectedBG) + "\n"
         "Font=" + kPlaylistFont + "\n"
         "MbFG=" + Hex(c.mbFG) + "\n"
         "MbBG=" + Hex(c.mbBG) + "\n";
}

}  // namespace tarvel
