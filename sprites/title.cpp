#include "sprites/title.h"

#include "core/Templates.h"
#include "core/Workbench.h"

namespace tarvel {

namespace {

// Cut before the name is embossed: the shade-mode bars never carry it. The shade and unshade
// faces come from row 4 of the main background, one row lower than the other buttons.
constexpr CopyRect kPlainPieces[] = {
    {0, 0, 275, 14, 27, 29},  // first shade-mode bar
    {0, 0, 275, 14, 27, 43},  // second shade-mode bar
    {254, 4, 9, 9, 0, 27},    // unshade, normal
    {254, 4, 9, 9, 9, 27},    // unshade, pressed
    {254, 4, 9, 9, 0, 18},    // shade, normal
    {254, 4, 9, 9, 9, 18},    // shade, pressed
    {6, 3, 9, 9, 0, 0},       // options, normal
    {6, 3, 9, 9, 0, 9},       // options, pressed
    {244, 3, 9, 9, 9, 0},     // minimize, normal
    {244, 3, 9, 9, 9, 9},     // minimize, pressed
    {264, 3, 9, 9, 18, 0},    // close, normal
    {264, 3, 9, 9, 18, 9},    // close, pressed
};

// Cut after the name is embossed. The pressed clutter bars are 44 rows from row 44, so their
// last row falls off the 87-row sheet.
constexpr CopyRect kNamedPieces[] = {
    {0, 0, 275, 14, 27, 0},    // title bar, active
    {0, 0, 275, 14, 27, 15},   // title bar, inactive
    {0, 0, 275, 14, 27, 58},   // second pair, active
    {0, 0, 275, 14, 27, 73},   // second pair, inactive
    {10, 22, 8, 44, 304, 0},   // clutter bar, normal
    {10, 22, 8, 44, 312, 0},   // clutter bar, second state
    {10, 22, 8, 44, 304, 44},  // clutter bar, one letter pressed each
    {10, 22, 8, 44, 312, 44},
    {10, 22, 8, 44, 320, 44},
    {10, 22, 8, 44, 328, 44},
    {10, 22, 8, 44, 336, 44},
};

}  // namespace

void DrawTitleBar(Workbench& bench) {
  const std::string name = bench.Text1;
  CopyRects(bench.Picture3.GetPicture(), bench.Picture12, kPlainPieces);

  // The name twice: a black copy one pixel right of and below the white one, printed first
  // so that white wins where they overlap.
  Canvas& mask = bench.Picture23;
  mask.SetForeColor(kBlack);
  mask.SetCurrentX(5);
  mask.SetCurrentY(1);
  mask.Print(name);
  mask.SetForeColor(kWhite);
  mask.SetCurrentX(4);
  mask.SetCurrentY(0);
  mask.Print(name);

  const int shade = 96;
  Emboss(mask, bench.Picture3, shade);
  Emboss(mask, bench.Picture4, shade);
  bench.Picture3.Commit();
  bench.Picture4.Commit();

  CopyRects(bench.Picture3.GetPicture(), bench.Picture12, kNamedPieces);
  Emboss(bench.Picture11, bench.Picture12, shade);
}

}  // namespace tarvel
