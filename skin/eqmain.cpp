#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "core/Shade.h"
#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// Title-bar faces and close-button faces, cut once the window carries the skin name.
constexpr CopyRect kTitleFaces[] = {
    layout::Cut(layout::kTitleStrip, 0, 134),   // title bar, active
    layout::Cut(layout::kTitleStrip, 0, 149),   // title bar, inactive
    layout::Cut(layout::kCloseButton, 0, 116),  // close, normal
    layout::Cut(layout::kCloseButton, 0, 125),  // close, pressed
};

// The remaining sprites, cut from where they sit in the window.
constexpr CopyRect kSpriteFaces[] = {
    {86, 17, 113, 20, 0, 294},   // graph background
    {14, 18, 58, 12, 10, 119},   // ON/AUTO: off
    {14, 18, 58, 12, 69, 119},   // on
    {14, 18, 58, 12, 128, 119},  // off, pressed
    {14, 18, 58, 12, 187, 119},  // on, pressed
    {217, 18, 44, 12, 224, 164},  // presets, normal
    {217, 18, 44, 12, 224, 176},  // presets, pressed
    {22, 62, 11, 11, 0, 164},    // slider knob, normal
    {22, 62, 11, 11, 0, 176},    // slider knob, pressed
    {86, 26, 113, 1, 0, 314},    // preamp line
};

// The position bar's knob is its own first 29 columns, raised and sunken.
constexpr CopyRect kPositionKnobs[] = {
    {0, 0, 29, 10, 248, 0},
    {0, 0, 29, 10, 278, 0},
};

// The 28 volume frames cover the sheet's 418 rows on a 15-row pitch, 14 rows each; the last
// frame has 13 (the sheet ends), and the row between two frames is left alone. The box that
// moves with the level is the knob players show.
constexpr int kVolumeFrames = 28;
constexpr int kVolumeFrameRows = 418;

// Players read the curve's 19 colours from column 115, rows 294 (the top of the graph) to
// 312, and draw the preamp line with row 314.
constexpr int kCurveColumn = 115, kCurveTop = 294;
constexpr layout::Area kPreampLine = {0, 314, 112, 314};

// The legible style: the graph sprite shows the inset the graph was cut from, the curve runs
// through the palette's colours, and the preamp line is a dim step towards the text colour.
void DrawLegibleGraph(const SkinRequest& request, Canvas& eq) {
  const LegiblePalette palette = LegiblePaletteOf(request);
  for (std::size_t i = 0; i < palette.curve.size(); ++i) {
    eq.PSet(kCurveColumn, kCurveTop + static_cast<int>(i), palette.curve[i]);
  }
  FillArea(eq, kPreampLine, palette.dimText);
}

}  // namespace

void DrawEqualizerBackground(const SkinRequest& request, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& eq = sheets[SheetId::Equalizer];
  eq.PaintPicture(request.picture, 0, 0, layout::kWindowWidth, layout::kMainHeight, request.cropX,
                  request.cropY + layout::kEqualizerTop);
  DrawBevel(eq, 0, 0, 274, 115, shade);
  DrawBevel(eq, 1, 1, 273, 114, shade);
  if (request.legible) DrawInset(eq, layout::kGraphInset, LegiblePaletteOf(request).inset);
  eq.Commit();
}

void DrawEqualizer(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates,
                   const StepReport& report) {
  const int shade = 64;
  Canvas& eq = sheets[SheetId::Equalizer];
  const PicturePtr& background = sheets[SheetId::Main].GetPicture();
  CopyRects(eq.GetPicture(), eq, kTitleFaces);

  Canvas& posbar = sheets[SheetId::PositionBar];
  posbar.PaintPicture(background, 0, 0, 248, 10, 16, 72);
  posbar.Commit();
  CopyRects(posbar.GetPicture(), posbar, kPositionKnobs);
  DrawBevel(posbar, 248, 0, 276, 9, shade);
  DrawBevel(posbar, 278, 0, 306, 9, -shade);

  CopyRects(eq.GetPicture(), eq, kSpriteFaces);
  report(BuildStep::EqualizerSprites);
  // Rows 0 to 115 of the template are key green; on the 163-row sheet the rows below 162
  // fall outside and change nothing.
  Emboss(templates[TemplateId::Equalizer], eq, shade);
  if (request.legible) DrawLegibleGraph(request, eq);

  Canvas& volume = sheets[SheetId::Volume];
  for (int i = 0; i < kVolumeFrames; ++i) {
    const int rows = std::min(14, kVolumeFrameRows - 15 * i);
    volume.PaintPicture(background, 0, 15 * i, 68, rows, 107, 57);
  }
  // The box's left column advances by 1.89 per frame, accumulated in single precision and
  // rounded to the nearest integer, ties to even: 0, 2, 4, 6, 8, 9, 11, ... 51.
  const LegiblePalette palette = request.legible ? LegiblePaletteOf(request) : LegiblePalette{};
  float p = 0.0f;
  for (int i = 0; i < kVolumeFrames; ++i) {
    const int left = static_cast<int>(RoundHalfEven(p));
    // The legible style fills the track up to the box, so the level reads at a glance.
    if (request.legible && left > 3) DrawLevelFill(volume, {0, 15 * i, 67, 15 * i + 12}, 2, left - 2, palette);
    DrawBevel(volume, left, 15 * i, left + 15, 15 * i + 12, shade);
    p = static_cast<float>(static_cast<double>(p) + 1.89);
  }

  // The slider bars are pasted unshaded over whatever the emboss pass left there.
  eq.PaintPicture(templates[TemplateId::EqualizerSliders].GetPicture(), 13, 164, 209, 129, 0, 0);
}

}  // namespace tarvel
