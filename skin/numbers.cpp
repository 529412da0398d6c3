#include "skin/DigitColors.h"
#include "skin/Generators.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

struct Area {
  int x1, y1, x2, y2;  // both corners included
};

// Where the player shows the time digits and the play indicator on the main background.
constexpr Area kTimeDisplay = {36, 26, 98, 38};     // 63 x 13 pixels
constexpr Area kPlayIndicator = {24, 28, 34, 36};  // 11 x 9 pixels

// The two dots of the time colon, between the minutes and the seconds. They lie inside the
// time display's sample area, so they are painted only after it has been measured.
struct Dot {
  int x, y;
};
constexpr Dot kColon[] = {{73, 30}, {73, 34}, {74, 30}, {74, 34}};

// Every key-green template pixel becomes the background colour, every other one (white and
// black alike) the foreground. The walk runs one column and one row past the template; those
// reads are not green, but the writes fall outside the sheet and are dropped.
void PaintTwoColour(const Canvas& tmpl, Canvas& sheet, SheetColors colors) {
  for (int x = 0; x <= tmpl.Width(); ++x) {
    for (int y = 0; y <= tmpl.Height(); ++y) {
      sheet.SetPixel(x, y, tmpl.PixelAt(x, y) == kKeyGreen ? colors.background : colors.foreground);
    }
  }
}

SheetColors Measure(const Canvas& canvas, const Area& a) { return SheetColorsOf(canvas, a.x1, a.y1, a.x2, a.y2); }

// The legible style's two colours: the inset and the accent drawn on it.
SheetColors LegibleColors(const SkinRequest& request) {
  const LegiblePalette palette = LegiblePaletteOf(request);
  return {palette.inset, palette.accent};
}

}  // namespace

void DrawNumbers(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  Canvas& main = sheets[SheetId::Main];
  const SheetColors digits = request.legible ? LegibleColors(request) : Measure(main, kTimeDisplay);
  PaintTwoColour(templates[TemplateId::Numbers], sheets[SheetId::Numbers], digits);
  for (const Dot& d : kColon) main.SetPixel(d.x, d.y, digits.foreground);
}

void DrawPlayPause(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const SheetColors indicator =
      request.legible ? LegibleColors(request) : Measure(sheets[SheetId::Main], kPlayIndicator);
  PaintTwoColour(templates[TemplateId::PlayPause], sheets[SheetId::PlayPause], indicator);
}

}  // namespace tarvel
