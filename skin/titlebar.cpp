#include "core/Templates.h"
#include "core/TextRender.h"
#include "skin/Contrast.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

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

// In the legible style the name starts right of the options button (columns 6..14) and ends
// before the minimize button (column 244); a longer name is cut and ends in an ellipsis.
constexpr int kNameLeft = 18, kNameRight = 240;
constexpr layout::Piece kNameFace = {16, 0, 227, 14};
// The inactive title bars of titlebar.bmp, dimmed half way to their mean colour.
constexpr layout::Piece kInactiveBars[] = {{27, 15, 275, 14}, {27, 73, 275, 14}};

// The shade-mode bars' displays, visualiser and time, in both bars.
constexpr layout::Area kShadeDisplays[] = {
    {105, 32, 144, 39}, {153, 32, 184, 39}, {105, 45, 144, 52}, {153, 45, 184, 52}};

// The longest start of the name, whole characters, that fits the width with its shadow column;
// cut names end in an ellipsis.
std::string FittedName(const std::string& name, int width) {
  if (RenderText(name).width + 1 <= width) return name;
  const std::string ellipsis = "\xE2\x80\xA6";
  std::string cut = name;
  while (!cut.empty()) {
    std::size_t last = cut.size() - 1;  // the first byte of the last character
    while (last > 0 && (static_cast<unsigned char>(cut[last]) & 0xC0) == 0x80) --last;
    cut.erase(last);
    if (RenderText(cut + ellipsis).width + 1 <= width) return cut + ellipsis;
  }
  return ellipsis;
}

void PrintName(Canvas& mask, const std::string& name, int left) {
  mask.SetForeColor(kBlack);
  mask.SetCurrentX(left + 1);
  mask.SetCurrentY(1);
  mask.Print(name);
  mask.SetForeColor(kWhite);
  mask.SetCurrentX(left);
  mask.SetCurrentY(0);
  mask.Print(name);
}

void DimArea(Canvas& sheet, const layout::Piece& p) {
  long long r = 0, g = 0, b = 0;
  for (int y = p.y; y < p.y + p.h; ++y)
    for (int x = p.x; x < p.x + p.w; ++x) {
      const Color c = sheet.Point(x, y);
      r += Red(c), g += Green(c), b += Blue(c);
    }
  const long long n = static_cast<long long>(p.w) * p.h;
  const Color mean = ColorOf(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
  for (int y = p.y; y < p.y + p.h; ++y)
    for (int x = p.x; x < p.x + p.w; ++x) sheet.PSet(x, y, Mix(sheet.Point(x, y), mean, 128));
}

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
  const int shade = 96;
  if (request.legible) {
    PrintName(mask, FittedName(name, kNameRight - kNameLeft + 1), kNameLeft);
    const GlyphFace face[] = {{kNameFace, false}};
    DrawAdaptiveGlyphs(mask, main, face);
    DrawAdaptiveGlyphs(mask, equalizer, face);
  } else {
    PrintName(mask, name, 4);
    Emboss(mask, main, shade);
    Emboss(mask, equalizer, shade);
  }
  main.Commit();
  equalizer.Commit();

  CopyRects(main.GetPicture(), sheet, kNamedPieces);
  if (request.legible) {
    for (const layout::Piece& p : kInactiveBars) DimArea(sheet, p);
  }
  Emboss(templates[TemplateId::TitleBar], sheet, shade);
  if (request.legible) {
    DrawMarkedDisplays(templates[TemplateId::TitleBar], sheet, kShadeDisplays, LegiblePaletteOf(request));
  }
}

}  // namespace tarvel
