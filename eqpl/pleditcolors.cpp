#include "eqpl/pleditcolors.h"

#include <cstdio>

#include "core/Errors.h"
#include "core/Workbench.h"
#include "sprites/ColorSteps.h"
#include "sprites/DigitColors.h"

namespace tarvel {

namespace {

// The list area inside a 275 x 116 playlist window: the left side tile is 12 columns wide,
// the right one with the scroll groove 20, the title bar 20 rows high and the bottom bar 38.
constexpr int kListLeft = 12, kListTop = 20, kListWidth = 243, kListHeight = 58;
constexpr int kPlaylistTop = 232;  // the playlist window lies below the main window and equalizer
constexpr int kCurrentStep = 64;

std::string Hex(Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Red(c), Green(c), Blue(c));
  return text;
}

}  // namespace

PlaylistColors PlaylistColorsOf(const Workbench& bench) {
  Canvas list("list", kListWidth, kListHeight);
  list.PaintPicture(bench.Picture2.GetPicture(), 0, 0, kListWidth, kListHeight,
                    Add16(bench.HScroll1.Value, kListLeft),
                    Add16(bench.VScroll1.Value, kPlaylistTop + kListTop));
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
