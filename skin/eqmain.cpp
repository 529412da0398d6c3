#include "core/Shade.h"
#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "core/Contrast.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"
#include "skin/PixelFont.h"

#include <array>
#include <iterator>
#include <vector>

namespace tarvel {

namespace {

// Title-bar faces and close-button faces, cut once the window carries the skin name.
constexpr CopyRect kTitleFaces[] = {
    layout::Cut(layout::kTitleStrip, 0, 134),   // title bar, active
    layout::Cut(layout::kTitleStrip, 0, 149),   // title bar, inactive
    layout::Cut(layout::kCloseButton, 0, 116),  // close, normal
    layout::Cut(layout::kCloseButton, 0, 125),  // close, pressed
};

// The inactive title bar inside its one-pixel edge.
constexpr layout::Area kInactiveTitle = {1, 150, 273, 161};

// The remaining sprites, cut from where they sit in the window.
constexpr CopyRect kSpriteFaces[] = {
    {86, 17, 113, 20, 0, 294},   // graph background
    {14, 18, 58, 12, 10, 119},   // ON/AUTO: off
    {14, 18, 58, 12, 69, 119},   // on
    {14, 18, 58, 12, 128, 119},  // off, pressed
    {14, 18, 58, 12, 187, 119},  // on, pressed
    layout::CutTo(217, 18, Sprite::EqualizerPresetsButton),
    {217, 18, 44, 12, 224, 176},  // presets, pressed
    layout::CutTo(22, 62, Sprite::EqualizerSliderThumb),
    layout::CutTo(22, 62, Sprite::EqualizerSliderThumbPressed),
    layout::CutTo(86, 26, Sprite::EqualizerPreampLine),
};

// The legible style's slider knob, raised and sunken; players draw it over the slider bars,
// which the template's 129 rows from row 164 hold.
constexpr layout::Area kSliderKnobs[] = {layout::AreaOf(Sprite::EqualizerSliderThumb),
                                         layout::AreaOf(Sprite::EqualizerSliderThumbPressed)};
constexpr layout::Area kSliderBars = {13, 164, 221, 292};

// The legible style draws the slider bars itself: 28 frames of 14 x 63, 14 a row, 15 columns
// and 65 rows apart. Each is a plate of the sliders' surround with a thin sunken groove down
// its middle; players pick frame i for a slider whose knob lies (27 - i) / 27 of the way down
// its 50-row travel, and the groove is lit from the knob down in the curve's colour for that
// height (the top of the curve for a full boost), so the level reads like the graph.
constexpr layout::Piece kSliderFrame = layout::PieceOf(Sprite::EqualizerSliderFrames);
constexpr int kSliderFrames = 28, kFramesPerRow = 14, kFrameStep = 15, kFrameRowStep = 65;
constexpr int kKnobTravel = 50, kKnobHalf = 5;
constexpr layout::Area kGroove = {5, 1, 8, 61};  // inside a frame
// Where the window shows the sliders: the preamp at column 21, the ten bands from column 78,
// 18 apart, all from row 38.
constexpr int kPreampX = 21, kFirstBandX = 78, kBandStep = 18, kSliderTop = 38;
constexpr layout::Area kSliderPlaces = {kPreampX, kSliderTop, kFirstBandX + 9 * kBandStep + 13, kSliderTop + 62};

void DrawLegibleSliders(Canvas& eq, const LegiblePalette& palette) {
  const Color plate = MeanOfArea(eq, kSliderPlaces);
  const int last = static_cast<int>(palette.curve.size()) - 1;
  for (int i = 0; i < kSliderFrames; ++i) {
    const int x = kSliderFrame.x + kFrameStep * (i % kFramesPerRow);
    const int y = kSliderFrame.y + kFrameRowStep * (i / kFramesPerRow);
    FillArea(eq, {x, y, x + kSliderFrame.w - 1, y + kSliderFrame.h - 1}, plate);
    DrawInset(eq, {x + kGroove.x1, y + kGroove.y1, x + kGroove.x2, y + kGroove.y2}, palette);
    const int knobMiddle = (kSliderFrames - 1 - i) * kKnobTravel / (kSliderFrames - 1) + kKnobHalf;
    const Color level = palette.curve[static_cast<std::size_t>(last - i * last / (kSliderFrames - 1))];
    FillArea(eq, {x + kGroove.x1 + 1, y + knobMiddle, x + kGroove.x2 - 1, y + kGroove.y2 - 1}, level);
  }
}

// The labels under the sliders (PREAMP and the bands' frequencies) and the dB marks between
// the preamp and the first band, level with the top, the middle and the bottom of a knob's
// travel. Each label's place: its left column or right end, and its top row.
struct Label {
  const char* text;
  int x, y;
  bool rightAligned;
};
constexpr int kLabelRow = kSliderTop + 63 + 2;
constexpr Label kLabels[] = {
    {"PREAMP", kPreampX + 7, kLabelRow, false},
    {"60", kFirstBandX + 7, kLabelRow, false},       {"170", kFirstBandX + 25, kLabelRow, false},
    {"310", kFirstBandX + 43, kLabelRow, false},     {"600", kFirstBandX + 61, kLabelRow, false},
    {"1K", kFirstBandX + 79, kLabelRow, false},      {"3K", kFirstBandX + 97, kLabelRow, false},
    {"6K", kFirstBandX + 115, kLabelRow, false},     {"12K", kFirstBandX + 133, kLabelRow, false},
    {"14K", kFirstBandX + 151, kLabelRow, false},    {"16K", kFirstBandX + 169, kLabelRow, false},
    {"+12DB", kFirstBandX - 4, kSliderTop + 3, true},
    {"0DB", kFirstBandX - 4, kSliderTop + kKnobHalf + kKnobTravel / 2 - 2 + 1, true},
    {"-12DB", kFirstBandX - 4, kSliderTop + kKnobTravel + kKnobHalf - 2, true},
};

// The labels are one row of glyphs on the window's background: one ink, with one plate
// behind them all where the picture is busy. Centred labels are centred on their column.
void DrawLabels(Canvas& eq, const LegiblePalette& palette) {
  Canvas mask("equalizer labels", eq.Width(), eq.Height(), kKeyGreen);
  std::vector<GlyphFace> faces;
  for (const Label& l : kLabels) {
    const int width = PixelTextWidth(l.text);
    const int left = l.rightAligned ? l.x - width + 1 : l.x - width / 2;
    DrawPixelText(mask, left, l.y, l.text, kWhite);
    faces.push_back({{left - 2, l.y - 2, width + 4, kPixelFontHeight + 4}, false});
  }
  DrawAdaptiveGlyphs(mask, eq, faces, palette);
}

// Players read the curve's 19 colours from a column beside the graph, from the graph's top
// row down, and draw the preamp line with a row of its own.
constexpr layout::Area kCurveColours = layout::AreaOf(Sprite::EqualizerGraphLineColors);
constexpr layout::Area kPreampLine = layout::AreaOf(Sprite::EqualizerPreampLine);

// The legible style: the graph sprite shows the inset the graph was cut from, the curve runs
// through the palette's colours, and the preamp line is a dim step towards the text colour.
void DrawLegibleGraph(const SkinRequest& request, Canvas& eq) {
  const LegiblePalette palette = LegiblePaletteOf(request);
  for (std::size_t i = 0; i < palette.curve.size(); ++i) {
    eq.SetPixel(kCurveColours.x1, kCurveColours.y1 + static_cast<int>(i), palette.curve[i]);
  }
  FillArea(eq, kPreampLine, palette.dimText);
}

// The legible style's adaptive faces: ON and AUTO (off, on, off pressed, on pressed; each
// with its frame and a lamp three columns in), the presets button normal and pressed, the
// close button normal and pressed, and the shade and close glyphs on both title bars.
constexpr layout::Area OnAutoLamp(int x) { return {x + 2, 121, x + 7, 128}; }
constexpr int kOnAutoX[] = {10, 69, 128, 187};
constexpr GlyphFace kButtonFaces[] = {
    {{10, 119, 26, 12}, false, true, OnAutoLamp(10)},   {{36, 119, 32, 12}, false, true, OnAutoLamp(36)},
    {{69, 119, 26, 12}, false, true, OnAutoLamp(69)},   {{95, 119, 32, 12}, false, true, OnAutoLamp(95)},
    {{128, 119, 26, 12}, true, true, OnAutoLamp(128)},  {{154, 119, 32, 12}, true, true, OnAutoLamp(154)},
    {{187, 119, 26, 12}, true, true, OnAutoLamp(187)},  {{213, 119, 32, 12}, true, true, OnAutoLamp(213)},
    {{224, 164, 44, 12}, false, true},                  {{224, 176, 44, 12}, true, true},
};
constexpr bool IsOn(const GlyphFace& face) {
  return face.piece.y == 119 && (face.piece.x == 69 || face.piece.x == 95 || face.piece.x == 187 || face.piece.x == 213);
}
// Each button face is a key whose plate is the whole face, as the main window's toggles.
constexpr std::array<Key, std::size(kButtonFaces)> MakeButtonKeys() {
  std::array<Key, std::size(kButtonFaces)> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = WholeFaceKey(kButtonFaces[i], IsOn(kButtonFaces[i]));
  return keys;
}
constexpr auto kButtonKeys = MakeButtonKeys();
// The close button's sprites and the shade and close buttons on both title bars are small
// keys, as on the main window's title bar.
constexpr Key TitleKey(int x, int y, bool pressed) { return WholeFaceKey({{x, y, 9, 9}, pressed}, false, 1); }
constexpr Key kTitleKeys[] = {
    TitleKey(0, 116, false),   TitleKey(0, 125, true),    TitleKey(254, 137, false),
    TitleKey(264, 137, false), TitleKey(254, 152, false), TitleKey(264, 152, false),
};

}  // namespace

void DrawEqualizerBackground(const SkinRequest& request, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& eq = sheets[SheetId::Equalizer];
  eq.CopyFrom(request.picture, 0, 0, layout::kWindowWidth, layout::kMainHeight, request.cropX,
                  request.cropY + layout::kEqualizerTop);
  if (request.legible) {
    // The window's raised edge, two pixels wide, in the palette's bevel.
    const LegiblePalette palette = LegiblePaletteOf(request);
    DrawRelief(eq, {0, 0, 274, 115}, palette.bevelLight, palette.bevelShadow);
    DrawRelief(eq, {1, 1, 273, 114}, palette.bevelLight, palette.bevelShadow);
    DrawInset(eq, layout::kGraphInset, palette);
  } else {
    DrawBevel(eq, 0, 0, 274, 115, shade);
    DrawBevel(eq, 1, 1, 273, 114, shade);
  }
  eq.Commit();
}

void DrawEqualizer(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates,
                   const StepReport& report) {
  const int shade = 64;
  Canvas& eq = sheets[SheetId::Equalizer];
  CopyRects(eq.GetPicture(), eq, kTitleFaces);
  CopyRects(eq.GetPicture(), eq, kSpriteFaces);
  report(BuildStep::EqualizerSprites);
  // Rows 0 to 115 of the template are key green; on the 163-row sheet the rows below 162
  // fall outside and change nothing.
  const Canvas& tmpl = templates[TemplateId::Equalizer];
  if (request.legible) {
    const LegiblePalette palette = LegiblePaletteOf(request);
    // The inactive title bar is the active one dimmed half way to the face, inside its edge,
    // as the main window's and the playlist's are.
    for (int y = kInactiveTitle.y1; y <= kInactiveTitle.y2; ++y)
      for (int x = kInactiveTitle.x1; x <= kInactiveTitle.x2; ++x) eq.SetPixel(x, y, Mix(eq.PixelAt(x, y), palette.face, 128));
    Emboss(tmpl, eq, shade);
    DrawKeys(tmpl, eq, kButtonKeys, palette);
    DrawKeys(tmpl, eq, kTitleKeys, palette);
    for (int i = 0; i < 4; ++i) {
      const bool on = kOnAutoX[i] == 69 || kOnAutoX[i] == 187;
      DrawLamp(tmpl, eq, OnAutoLamp(kOnAutoX[i]), on, palette);
      DrawLamp(tmpl, eq, OnAutoLamp(kOnAutoX[i] + 26), on, palette);
    }
    DrawLegibleGraph(request, eq);
  } else {
    Emboss(tmpl, eq, shade);
  }

  if (!request.legible) {
    // The slider bars are pasted unshaded over whatever the emboss pass left there.
    eq.CopyFrom(templates[TemplateId::EqualizerSliders].GetPicture(), 13, 164, 209, 129, 0, 0);
    return;
  }
  const LegiblePalette palette = LegiblePaletteOf(request);
  DrawLegibleSliders(eq, palette);
  DrawLabels(eq, palette);
  // The knobs stand out from the bars they slide along.
  const Color bars = MeanOfArea(eq, kSliderBars);
  DrawKnob(eq, kSliderKnobs[0], bars, false, palette);
  DrawKnob(eq, kSliderKnobs[1], bars, true, palette);
}

}  // namespace tarvel
