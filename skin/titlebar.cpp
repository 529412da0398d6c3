#include <array>
#include <span>

#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "core/TextRender.h"
#include "core/Contrast.h"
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

// The clutter bar's faces are cut 44 rows high from where the window shows it.
constexpr CopyRect ClutterBarFace(int dx, int dy) {
  return layout::FromPlaceOf(Sprite::ClutterBar, SpriteOf(Sprite::ClutterBar).w, 44, dx, dy);
}

// Cut after the name is embossed. The pressed clutter bars are 44 rows from row 44, so their
// last row falls off the 87-row sheet.
constexpr CopyRect kNamedPieces[] = {
    Cut(kTitleStrip, 27, 0),   // title bar, active
    Cut(kTitleStrip, 27, 15),  // title bar, inactive
    Cut(kTitleStrip, 27, 58),  // second pair, active
    Cut(kTitleStrip, 27, 73),  // second pair, inactive
    ClutterBarFace(304, 0),   // clutter bar, normal
    ClutterBarFace(312, 0),   // clutter bar, second state
    ClutterBarFace(304, 44),  // clutter bar, one letter pressed each
    ClutterBarFace(312, 44),
    ClutterBarFace(320, 44),
    ClutterBarFace(328, 44),
    ClutterBarFace(336, 44),
};

// In the legible style the name starts right of the options button (columns 6..14) and ends
// before the minimize button (column 244); a longer name is cut and ends in an ellipsis.
constexpr int kNameLeft = 18, kNameRight = 240;
// The inactive title bars of titlebar.bmp, dimmed half way to their mean colour.
constexpr layout::Piece kInactiveBars[] = {{27, 15, 275, 14}, {27, 73, 275, 14}};

// The shade-mode bars' displays, visualiser and time, in both bars.
constexpr layout::Area kShadeDisplays[] = {
    {105, 32, 144, 39}, {153, 32, 184, 39}, {105, 45, 144, 52}, {153, 45, 184, 52}};

// The legible style's adaptive faces of titlebar.bmp: the button sprites (options, minimize and
// close, normal then pressed; shade and unshade), the buttons' glyphs on the six bars (the
// players draw the button sprites over them), and the clutter bar's letters, five bands of
// eight rows in the normal column and in each column of the pressed block, where column j
// has letter j pressed.
constexpr int kBarRows[] = {0, 15, 29, 43, 58, 73};
constexpr int kBarButtonX[] = {6, 244, 254, 264};
constexpr std::array<GlyphFace, 10 + 6 * 4 + 5 + 25> MakeAdaptiveFaces() {
  std::array<GlyphFace, 10 + 6 * 4 + 5 + 25> faces{};
  std::size_t n = 0;
  for (int x : {0, 9, 18}) {
    faces[n++] = {{x, 0, 9, 9}, false};
    faces[n++] = {{x, 9, 9, 9}, true};
  }
  faces[n++] = {{0, 18, 9, 9}, false};
  faces[n++] = {{9, 18, 9, 9}, true};
  faces[n++] = {{0, 27, 9, 9}, false};
  faces[n++] = {{9, 27, 9, 9}, true};
  for (int y : kBarRows)
    for (int x : kBarButtonX) faces[n++] = {{27 + x, y + 3, 9, 9}, false};
  for (int i = 0; i < 5; ++i) faces[n++] = {{304, 2 + 8 * i, 8, 8}, false};
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) faces[n++] = {{304 + 8 * j, 44 + 2 + 8 * i, 8, 8}, i == j};
  return faces;
}
constexpr auto kAdaptiveFaces = MakeAdaptiveFaces();
constexpr std::size_t kTitleButtonFaces = 10 + 6 * 4;  // the faces before the clutter bar's
// The title buttons are small keys: plates with one ring, the whole 9 x 9 face.
constexpr std::array<Key, kTitleButtonFaces> MakeTitleKeys() {
  std::array<Key, kTitleButtonFaces> keys{};
  for (std::size_t i = 0; i < kTitleButtonFaces; ++i) keys[i] = WholeFaceKey(kAdaptiveFaces[i], false, 1);
  return keys;
}
constexpr auto kTitleKeys = MakeTitleKeys();

// The name on the shade-mode bars: right of the options button, cut before the visualiser
// (column 78 of the bar).
constexpr int kShadeNameLeft = 18, kShadeNameRight = 74;
constexpr int kShadeBars[] = {29, 43};
// The shade-mode bars' ribs beyond the name: right of the time display, up to the small
// position bar players draw from column 226.
constexpr int kShadeRibsLeft = 161, kShadeRibsRight = 222;

// The legible style's title strip: a raised bar of the panel over the window's top 14 rows,
// the name centred between the options and the minimize buttons, and ribs, grooves in the bar,
// in rows 3..10 either side of it, kRibGap columns from its ends.
constexpr layout::Area kStripArea = {0, 0, 274, 13};
constexpr layout::Area kNameArea = {kNameLeft, 0, kNameRight + 1, 13};
struct RibRows {
  int top, bottom;
};
constexpr RibRows kStripRibRows = {3, 10};
constexpr int kRibGap = 4, kShortestRibs = 4;

// Ribs in the rows from `from` to `to`, left and right of a name that runs from nameLeft to
// nameRight (an empty name: nameRight < nameLeft), where there is room for them.
void DrawRibsBeside(Canvas& sheet, RibRows rows, int from, int to, int nameLeft, int nameRight, const LegiblePalette& palette) {
  const bool named = nameRight >= nameLeft;
  const int leftEnd = named ? nameLeft - kRibGap : to, rightStart = named ? nameRight + kRibGap : to + 1;
  if (leftEnd - from + 1 >= kShortestRibs) DrawRibs(sheet, {from, rows.top, leftEnd, rows.bottom}, palette);
  if (to - rightStart + 1 >= kShortestRibs) DrawRibs(sheet, {rightStart, rows.top, to, rows.bottom}, palette);
}

void DimArea(Canvas& sheet, const layout::Piece& p) {
  long long r = 0, g = 0, b = 0;
  for (int y = p.y; y < p.y + p.h; ++y)
    for (int x = p.x; x < p.x + p.w; ++x) {
      const Color c = sheet.PixelAt(x, y);
      r += Red(c), g += Green(c), b += Blue(c);
    }
  const long long n = static_cast<long long>(p.w) * p.h;
  const Color mean = ColorOf(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
  for (int y = p.y; y < p.y + p.h; ++y)
    for (int x = p.x; x < p.x + p.w; ++x) sheet.SetPixel(x, y, Mix(sheet.PixelAt(x, y), mean, 128));
}

}  // namespace

void DrawTitleBar(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const std::string& name = request.name;
  Canvas& main = sheets[SheetId::Main];
  Canvas& equalizer = sheets[SheetId::Equalizer];
  Canvas& sheet = sheets[SheetId::TitleBar];
  if (request.legible) {
    // The title strips of both windows are raised bars of the panel; the shade-mode bars are
    // cut from them before the name and the ribs are added.
    const LegiblePalette palette = LegiblePaletteOf(request);
    for (Canvas* window : {&main, &equalizer}) {
      DrawKeyPlate(*window, kStripArea, false, palette);
      window->Commit();
    }
  }
  CopyRects(main.GetPicture(), sheet, kPlainPieces);

  // The name twice: a black copy one pixel right of and below the white one, printed first
  // so that white wins where they overlap.
  Canvas& mask = sheets[SheetId::NameMask];
  const int shade = 96;
  if (request.legible) {
    const LegiblePalette palette = LegiblePaletteOf(request);
    const std::string fitted = FittedName(name, kNameRight - kNameLeft + 1);
    const int width = fitted.empty() ? 0 : RenderText(fitted).width + 1;
    const int left = kNameLeft + (kNameRight - kNameLeft + 1 - width) / 2;
    PrintName(mask, fitted, left);
    for (Canvas* window : {&main, &equalizer}) {
      PaintGlyphs(mask, *window, kNameArea, InkOnFace(palette.face, palette), GlyphShadowOnFace(palette.face, palette));
      DrawRibsBeside(*window, kStripRibRows, kNameLeft, kNameRight, left, left + width - 1, palette);
    }
  } else {
    PrintName(mask, name, 4);
    Emboss(mask, main, shade);
    Emboss(mask, equalizer, shade);
  }
  main.Commit();
  equalizer.Commit();

  CopyRects(main.GetPicture(), sheet, kNamedPieces);
  const Canvas& tmpl = templates[TemplateId::TitleBar];
  if (!request.legible) {
    Emboss(tmpl, sheet, shade);
    return;
  }
  for (const layout::Piece& p : kInactiveBars) DimArea(sheet, p);
  Emboss(tmpl, sheet, shade);
  // The title buttons are one row of keys, the clutter bar's letters a row of glyphs.
  const std::span<const GlyphFace> faces(kAdaptiveFaces);
  const LegiblePalette palette = LegiblePaletteOf(request);
  DrawKeys(tmpl, sheet, kTitleKeys, palette);
  DrawAdaptiveGlyphs(tmpl, sheet, faces.subspan(kTitleButtonFaces), palette);
  DrawMarkedDisplays(tmpl, sheet, kShadeDisplays, palette);
  // The shade-mode bars carry the name too, by the same rules.
  Canvas shadeMask("shade names", sheet.Width(), sheet.Height(), kKeyGreen);
  const std::string shadeName = FittedName(name, kShadeNameRight - kShadeNameLeft + 1);
  for (int y : kShadeBars) {
    PrintName(shadeMask, shadeName, 27 + kShadeNameLeft, y);
  }
  const int shadeNameWidth = shadeName.empty() ? 0 : RenderText(shadeName).width + 1;
  for (int y : kShadeBars) {
    const layout::Area nameArea = {27 + kShadeNameLeft, y, 27 + kShadeNameRight + 1, y + 13};
    PaintGlyphs(shadeMask, sheet, nameArea, InkOnFace(palette.face, palette), GlyphShadowOnFace(palette.face, palette));
    const RibRows rows = {y + kStripRibRows.top, y + kStripRibRows.bottom};
    DrawRibsBeside(sheet, rows, 27 + kShadeNameLeft, 27 + kShadeNameRight, 27 + kShadeNameLeft, 27 + kShadeNameLeft + shadeNameWidth - 1,
                   palette);
    DrawRibs(sheet, {27 + kShadeRibsLeft, rows.top, 27 + kShadeRibsRight, rows.bottom}, palette);
  }
}

}  // namespace tarvel
