#include <array>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/Shade.h"
#include "core/Templates.h"
#include "core/TextRender.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// Sources are relative to the crop offset; the playlist window's region starts 232 rows
// below it. At the largest vertical offset the bottom-bar pieces (from V + 310, 38 rows)
// reach two rows below the picture; those destination pixels are left as they are.
constexpr CopyRect kFrame[] = {
    {0, 310, 125, 38, 0, 72},     // bottom bar, left part
    {126, 310, 150, 38, 126, 72},  // bottom bar, right part
    {87, 232, 100, 20, 26, 0},    // title, active
    {87, 232, 100, 20, 26, 21},   // title, inactive
    {250, 232, 25, 20, 153, 0},   // right corner, active
    {250, 232, 25, 20, 153, 21},  // right corner, inactive
    {0, 232, 25, 20, 0, 0},       // left corner, active
    {0, 232, 25, 20, 0, 21},      // left corner, inactive
    {224, 232, 25, 20, 127, 0},   // filler, active
    {224, 232, 25, 20, 127, 21},  // filler, inactive
    {255, 252, 20, 29, 31, 42},   // right side tile with the scroll groove
};

// Copy 16 is 275 wide but only its first 75 columns land on the sheet. The shade-mode bar's
// left parts come from two different places.
constexpr CopyRect kTilesAndShade[] = {
    {0, 252, 12, 29, 0, 42},      // left side tile
    {260, 252, 8, 18, 52, 53},    // scroll thumb, normal
    {260, 252, 8, 18, 61, 53},    // scroll thumb, pressed
    {126, 310, 25, 38, 179, 0},   // bottom bar filler
    {126, 310, 275, 38, 205, 0},  // bottom bar display part
    {225, 232, 50, 14, 99, 42},   // shade-mode bar, right part, first state
    {225, 232, 50, 14, 99, 57},   // shade-mode bar, right part, second state
    {0, 232, 25, 14, 72, 42},     // shade-mode bar, left part, first state
    {25, 232, 25, 14, 72, 57},    // shade-mode bar, left part, second state
    {254, 235, 9, 9, 150, 42},    // small button, sunken box
    {254, 235, 9, 9, 62, 42},     // small button, upward triangle
};

// The menus open above the bottom bar: items from the bottom up, one item height (18 rows)
// apart, then the side bar. The remove menu's fourth item sits one item above its first,
// and its side bar is 72 rows where the others are 54.
constexpr CopyRect kMenus[] = {
    {14, 318, 22, 18, 0, 149},   {14, 300, 22, 18, 0, 130},   {14, 282, 22, 18, 0, 111},
    {11, 282, 3, 54, 48, 111},
    {43, 318, 22, 18, 54, 149},  {43, 300, 22, 18, 54, 130},  {43, 282, 22, 18, 54, 111},
    {43, 264, 22, 18, 54, 168},  {40, 264, 3, 72, 100, 111},
    {72, 318, 22, 18, 104, 149}, {72, 300, 22, 18, 104, 130}, {72, 282, 22, 18, 104, 111},
    {69, 282, 3, 54, 150, 111},
    {101, 318, 22, 18, 154, 149}, {101, 300, 22, 18, 154, 130}, {101, 282, 22, 18, 154, 111},
    {98, 282, 3, 54, 200, 111},
    {231, 318, 22, 18, 204, 149}, {231, 300, 22, 18, 204, 130}, {231, 282, 22, 18, 204, 111},
    {228, 282, 3, 54, 250, 111},
};

// The displays of the bottom bar: the running time and the small time with its colon.
constexpr layout::Area kDisplays[] = {{131, 81, 222, 87}, {188, 94, 222, 100}};

// The filler tiles players repeat along the title bar, active and inactive. The legible style
// mirrors each tile's left half onto its right half, so that one tile's last column is the
// next one's first and the row of tiles shows no seams.
constexpr layout::Piece kTopTiles[] = {{127, 0, 25, 20}, {127, 21, 25, 20}};

// The list frame's bottom edge is the bottom bar's top row; the template lightens it only
// over part of the width. The legible style lightens it from the left border to the right one.
constexpr int kBottomEdgeRow = 72, kBottomEdgeLeft = 2, kBottomEdgeRight = 271;

// The legible style draws the frame from the palette, not from the picture: whatever size
// players give the window, its title bar, sides and bottom bar are one panel with the main
// window's title strip. Filled with the face before the template's shading: the title bars
// (active, inactive), the side tiles, the bottom bar's two parts, its filler and its
// visualiser part, the shade-mode bar in both states, the scroll thumbs, the small buttons
// and the menus' side bars.
constexpr int kTitleBarRows[] = {0, 21};
constexpr int kTitleBarRight = 177, kTitleBarHeight = 20;
constexpr layout::Area kPanelAreas[] = {
    {0, 0, kTitleBarRight, 19}, {0, 21, kTitleBarRight, 40},
    {0, 42, 11, 70},            {31, 42, 50, 70},
    {0, 72, 275, 109},          {179, 0, 203, 37},  {205, 0, 279, 37},
    {72, 42, 148, 55},          {72, 57, 148, 70},
    {52, 53, 59, 70},           {61, 53, 68, 70},   {150, 42, 158, 50}, {62, 42, 70, 50},
    {48, 111, 50, 164},         {100, 111, 102, 182}, {150, 111, 152, 164}, {200, 111, 202, 164}, {250, 111, 252, 164},
};
// The window's own raised edge, where these pieces lie on it: light on the left and top,
// shadow on the right and bottom.
constexpr layout::Area kLitEdges[] = {
    {0, 0, kTitleBarRight, 0}, {0, 21, kTitleBarRight, 21}, {0, 0, 0, 19}, {0, 21, 0, 40}, {0, 42, 0, 70}, {0, 72, 0, 109}};
constexpr layout::Area kShadowEdges[] = {
    {kTitleBarRight, 0, kTitleBarRight, 19}, {kTitleBarRight, 21, kTitleBarRight, 40}, {50, 42, 50, 70},
    {0, 109, 275, 109}, {275, 72, 275, 109}, {179, 37, 203, 37}, {205, 37, 279, 37}};

// The title bars' ribs, as on the main window's title strip: rows 6..13 of the 20, across the
// left corner (from column 4), either side of the name in the title piece, the whole filler
// tile (so that repeated tiles join) and the right corner up to its buttons.
constexpr int kRibTop = 6, kRibBottom = 13, kRibGap = 4;
struct RibSpan {
  int x1, x2;
};
constexpr RibSpan kFixedRibs[] = {{4, 24}, {127, 151}, {153, 157}};

// The name in the title piece (columns 26..125), centred; the shade and close buttons of the
// right corner are small keys.
constexpr int kTitlePieceLeft = 26, kTitlePieceWidth = 100;
constexpr Key CornerKey(int x, int y) { return WholeFaceKey({{x, y, 8, 8}, false}, false, 1); }
constexpr Key kCornerKeys[] = {CornerKey(160, 3), CornerKey(168, 3), CornerKey(160, 24), CornerKey(168, 24)};

// The bottom bar's buttons (add, remove, select, misc, list) and the menus' items that open
// from them, each a framed face; a menu's second column is its selected, pressed item.
// Then the small transport glyphs beside the running time.
constexpr GlyphFace kBottomFaces[] = {
    {{14, 80, 22, 18}, false, true},   {{43, 80, 22, 18}, false, true},   {{72, 80, 22, 18}, false, true},
    {{101, 80, 22, 18}, false, true},  {{231, 80, 22, 18}, false, true},
    {{0, 111, 22, 18}, false, true},   {{0, 130, 22, 18}, false, true},   {{0, 149, 22, 18}, false, true},
    {{23, 111, 22, 18}, true, true},   {{23, 130, 22, 18}, true, true},   {{23, 149, 22, 18}, true, true},
    {{54, 111, 22, 18}, false, true},  {{54, 130, 22, 18}, false, true},  {{54, 149, 22, 18}, false, true},
    {{54, 168, 22, 18}, false, true},  {{77, 111, 22, 18}, true, true},   {{77, 130, 22, 18}, true, true},
    {{77, 149, 22, 18}, true, true},   {{77, 168, 22, 18}, true, true},
    {{104, 111, 22, 18}, false, true}, {{104, 130, 22, 18}, false, true}, {{104, 149, 22, 18}, false, true},
    {{127, 111, 22, 18}, true, true},  {{127, 130, 22, 18}, true, true},  {{127, 149, 22, 18}, true, true},
    {{154, 111, 22, 18}, false, true}, {{154, 130, 22, 18}, false, true}, {{154, 149, 22, 18}, false, true},
    {{177, 111, 22, 18}, true, true},  {{177, 130, 22, 18}, true, true},  {{177, 149, 22, 18}, true, true},
    {{204, 111, 22, 18}, false, true}, {{204, 130, 22, 18}, false, true}, {{204, 149, 22, 18}, false, true},
    {{227, 111, 22, 18}, true, true},  {{227, 130, 22, 18}, true, true},  {{227, 149, 22, 18}, true, true},
    {{129, 92, 57, 11}, false},
};

// The shade-mode bar's sunken display, in its left part, its tile and its right part.
constexpr layout::Area kShadeDisplays[] = {{75, 45, 96, 52}, {99, 45, 120, 52}, {72, 60, 96, 67}, {99, 60, 120, 67}};

// The bottom bar's buttons and the menus' items as keys whose plates are their whole faces.
constexpr std::size_t kBottomKeyCount = std::size(kBottomFaces) - 1;
constexpr std::array<Key, kBottomKeyCount> MakeBottomKeys() {
  std::array<Key, kBottomKeyCount> keys{};
  for (std::size_t i = 0; i < kBottomKeyCount; ++i) keys[i] = WholeFaceKey(kBottomFaces[i]);
  return keys;
}
constexpr auto kBottomKeys = MakeBottomKeys();

void PaintPanels(Canvas& sheet, const LegiblePalette& palette) {
  for (const layout::Area& a : kPanelAreas) FillArea(sheet, a, palette.face);
}

void DrawLegibleFrame(const SkinRequest& request, Canvas& sheet, const Canvas& tmpl) {
  for (const layout::Piece& t : kTopTiles)
    for (int y = t.y; y < t.y + t.h; ++y)
      for (int x = 0; x < t.w / 2; ++x) sheet.SetPixel(t.x + t.w - 1 - x, y, sheet.PixelAt(t.x + x, y));
  for (int x = kBottomEdgeLeft; x <= kBottomEdgeRight; ++x) {
    if (tmpl.PixelAt(x, kBottomEdgeRow) == kKeyGreen) sheet.SetPixel(x, kBottomEdgeRow, ShadeColor(sheet.PixelAt(x, kBottomEdgeRow), 64));
  }
  const LegiblePalette palette = LegiblePaletteOf(request);
  for (const layout::Area& a : kLitEdges) FillArea(sheet, a, palette.bevelLight);
  for (const layout::Area& a : kShadowEdges) FillArea(sheet, a, palette.bevelShadow);
  DrawMarkedDisplays(tmpl, sheet, kDisplays, palette);
  DrawMarkedDisplays(tmpl, sheet, kShadeDisplays, palette);
  DrawKeys(tmpl, sheet, kCornerKeys, palette);
  DrawKeys(tmpl, sheet, kBottomKeys, palette);
  DrawAdaptiveGlyphs(tmpl, sheet, std::span(kBottomFaces).last(1), palette);
  // The name, centred in both title pieces, with ribs either side of it; the inactive bar
  // is the active one dimmed half way to the face.
  Canvas mask("playlist name", sheet.Width(), sheet.Height(), kKeyGreen);
  const std::string name = FittedName(request.name, kTitlePieceWidth - 2 * kRibGap);
  const int width = name.empty() ? 0 : RenderText(name).width + 1;
  const int left = kTitlePieceLeft + (kTitlePieceWidth - width) / 2;
  for (int top : kTitleBarRows) {
    PrintName(mask, name, left, top + 3);
    PaintGlyphs(mask, sheet, {kTitlePieceLeft, top, kTitlePieceLeft + kTitlePieceWidth - 1, top + kTitleBarHeight - 1},
                InkOnFace(palette.face, palette), GlyphShadowOnFace(palette.face, palette));
    std::vector<RibSpan> spans(std::begin(kFixedRibs), std::end(kFixedRibs));
    if (width == 0) {
      spans.push_back({kTitlePieceLeft, kTitlePieceLeft + kTitlePieceWidth - 1});
    } else {
      spans.push_back({kTitlePieceLeft, left - kRibGap});
      spans.push_back({left + width - 1 + kRibGap, kTitlePieceLeft + kTitlePieceWidth - 1});
    }
    for (const RibSpan& r : spans)
      if (r.x2 >= r.x1) DrawRibs(sheet, {r.x1, top + kRibTop, r.x2, top + kRibBottom}, palette);
  }
  const int inactive = kTitleBarRows[1];
  for (int y = inactive + 1; y < inactive + kTitleBarHeight - 1; ++y)
    for (int x = 1; x < kTitleBarRight; ++x) sheet.SetPixel(x, y, Mix(sheet.PixelAt(x, y), palette.face, 128));
}

void CopyFromPicture(const SkinRequest& request, Canvas& sheet, std::span<const CopyRect> pieces) {
  for (const CopyRect& r : pieces) {
    sheet.CopyFrom(request.picture, r.dx, r.dy, r.w, r.h, request.cropX + r.sx, request.cropY + r.sy);
  }
}

}  // namespace

void DrawPlaylist(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates,
                  const StepReport& report) {
  const int shade = 64;
  Canvas& sheet = sheets[SheetId::Playlist];
  CopyFromPicture(request, sheet, kFrame);
  report(BuildStep::PlaylistFrame);
  CopyFromPicture(request, sheet, kTilesAndShade);
  report(BuildStep::PlaylistTiles);
  CopyFromPicture(request, sheet, kMenus);
  report(BuildStep::PlaylistMenus);
  const Canvas& tmpl = templates[TemplateId::Playlist];
  if (!request.legible) {
    Emboss(tmpl, sheet, shade);
    return;
  }
  PaintPanels(sheet, LegiblePaletteOf(request));
  Emboss(tmpl, sheet, shade);
  DrawLegibleFrame(request, sheet, tmpl);
}

}  // namespace tarvel
