#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Layout.h"

namespace tarvel {

namespace {

// Cut before the name is embossed: the shade-mode bars never carry it. The shade and unshade
// faces come from row 4 of the main background, one row lower than the other buttons.
using layout::Cut;
using layout::kCloseButton;
using layout::kTitleStrip;

constexpr CopyRect kPlainPieces[] = {
    Cut(kTitleStrip, 27, 29),  // first shade-mode bar
    Cut(kTitleStrip, 27, 43),  // second shade-mode bar
    {254, 4, 9, 9, 0, 27},    // unshade, normal
    {254, 4, 9, 9, 9, 27},    // unshade, pressed
    {254, 4, 9, 9, 0, 18},    // shade, normal
    {254, 4, 9, 9, 9, 18},    // shade, pressed
    {6, 3, 9, 9, 0, 0},       // options, normal
    {6, 3, 9, 9, 0, 9},       // options, pressed
    {244, 3, 9, 9, 9, 0},     // minimize, normal
    {244, 3, 9, 9, 9, 9},     // minimize, pressed
    Cut(kCloseButton, 18, 0),  // close, normal
    Cut(kCloseButton, 18, 9),  // close, pressed
};

// Cut after the name is embossed. The pressed clutter bars are 44 rows from row 44, so their
// last row falls off the 87-row sheet.
constexpr CopyRect kNamedPieces[] = {
    Cut(kTitleStrip, 27, 0),   // title bar, active
    Cut(kTitleStrip, 27, 15),  // title bar, inactive
    Cut(kTitleStrip, 27, 58),  // second pair, active
    Cut(kTitleStrip, 27, 73),  // second pair, inactive
    {10, 22, 8, 44, 304, 0},   // clutter bar, normal
    {10, 22, 8, 44, 312, 0},   // clutter bar, second state
    {10, 22, 8, 44, 304, 44},  // clutter bar, one letter pressed each
    {10, 22, 8, 44, 312, 44},
    {10, 22, 8, 44, 320, 44},
    {10, 22, 8, 44, 328, 44},
    {10, 22, 8, 44, 336, 44},
};

}  // namespace

void DrawTitleBar(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const std::string& name = request.name;
  Canvas& main = sheets[SheetId::Main];
  Canvas& equalizer = sheets[SheetId::Equalizer];
  Canvas& sheet = sheets[SheetId::TitleBar];
  CopyRects(main.GetPicture(), sheet, kPlainPieces);

  // The name twice: a black copy one pixel right of and below the white one, printed first
  // so that white wins where they overlap.
  Canvas& mask = sheets[SheetId::NameMask];
  mask.SetForeColor(kBlack);
  mask.SetCurrentX(5);
  mask.SetCurrentY(1);
  mask.Print(name);
  mask.SetForeColor(kWhite);
  mask.SetCurrentX(4);
  mask.SetCurrentY(0);
  mask.Print(name);

  const int shade = 96;
  Emboss(mask, main, shade);
  Emboss(mask, equalizer, shade);
  main.Commit();
  equalizer.Commit();

  CopyRects(main.GetPicture(), sheet, kNamedPieces);
  Emboss(templates[TemplateId::TitleBar], sheet, shade);
}

}  // namespace tarvel
