#include "sprites/text.h"

#include "core/Templates.h"
#include "core/Workbench.h"
#include "sprites/DigitColors.h"

namespace tarvel {

namespace {

// The interior of the song-title display's bevel on the main background.
constexpr int kTitleLeft = 111, kTitleTop = 26, kTitleRight = 264, kTitleBottom = 33;

}  // namespace

void DrawTextFont(Workbench& bench) {
  // The start-up loading of the templates stops at the first one that fails, so the font may
  // be missing; it is loaded here then, and a build that cannot load it fails rather than
  // write a font without glyphs.
  if (!bench.TextTemplate.GetPicture()) bench.TextTemplate.SetPicture(LoadResPicture(112));
  const SheetColors colors = SheetColorsOf(bench.Picture3, kTitleLeft, kTitleTop, kTitleRight, kTitleBottom);
  const Canvas& font = bench.TextTemplate;
  Canvas& sheet = bench.TextSheet;
  for (int x = 0; x <= font.ScaleWidth(); ++x) {
    for (int y = 0; y <= font.ScaleHeight(); ++y) {
      sheet.PSet(x, y, font.Point(x, y) == kKeyGreen ? colors.background : colors.foreground);
    }
  }
}

}  // namespace tarvel
