#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "core/Shade.h"
#include "core/Templates.h"
#include "core/Contrast.h"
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

// The legible style's position knob, raised and sunken, over the track it travels.
constexpr layout::Area kPositionTrack = {0, 0, 247, 9};
constexpr layout::Area kPositionKnobAreas[] = {{248, 0, 276, 9}, {278, 0, 306, 9}};

// The legible style's slider knob, raised and sunken; players draw it over the slider bars.
constexpr layout::Area kSliderKnobs[] = {{0, 164, 10, 174}, {0, 176, 10, 186}};
constexpr layout::Area kSliderBars = {13, 164, 221, 292};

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
    eq.SetPixel(kCurveColumn, kCurveTop + static_cast<int>(i), palette.curve[i]);
  }
  FillArea(eq, kPreampLine, palette.dimText);
}

// The legible style's adaptive faces: ON and AUTO (off, on, off pressed, on pressed; each
// with its frame and a lamp three columns in), the presets button normal and pressed, the
// close button normal and pressed, and the shade and close glyphs on both title bars.
constexpr layout::Area OnAutoLamp(int x) { return {x + 2, 121, x + 7, 128}; }
constexpr int kOnAutoX[] = {10, 69, 128, 187};
constexpr GlyphFace kAdaptiveFaces[] = {
    {{10, 119, 26, 12}, false, true, OnAutoLamp(10)},   {{36, 119, 32, 12}, false, true, OnAutoLamp(36)},
    {{69, 119, 26, 12}, false, true, OnAutoLamp(69)},   {{95, 119, 32, 12}, false, true, OnAutoLamp(95)},
    {{128, 119, 26, 12}, true, true, OnAutoLamp(128)},  {{154, 119, 32, 12}, true, true, OnAutoLamp(154)},
    {{187, 119, 26, 12}, true, true, OnAutoLamp(187)},  {{213, 119, 32, 12}, true, true, OnAutoLamp(213)},
    {{224, 164, 44, 12}, false, true},                  {{224, 176, 44, 12}, true, true},
    {{0, 116, 9, 9}, false},                            {{0, 125, 9, 9}, true},
    {{254, 137, 9, 9}, false},                          {{264, 137, 9, 9}, false},
    {{254, 152, 9, 9}, false},                          {{264, 152, 9, 9}, false},
};

}  // namespace

void DrawEqualizerBackground(const SkinRequest& request, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& eq = sheets[SheetId::Equalizer];
  eq.CopyFrom(request.picture, 0, 0, layout::kWindowWidth, layout::kMainHeight, request.cropX,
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
  posbar.CopyFrom(background, 0, 0, 248, 10, 16, 72);
  posbar.Commit();
  CopyRects(posbar.GetPicture(), posbar, kPositionKnobs);
  if (request.legible) {
    // One knob travels the whole track, so no single colour stands out from every part of a
    // track that runs from dark to light: each row of the track takes its mean colour (the
    // groove's rows stay), and the knob stands out from the whole track's mean.
    for (int y = kPositionTrack.y1; y <= kPositionTrack.y2; ++y) {
      const layout::Area row = {kPositionTrack.x1, y, kPositionTrack.x2, y};
      FillArea(posbar, row, MeanOfArea(posbar, row));
    }
    const Color track = MeanOfArea(posbar, kPositionTrack);
    DrawKnob(posbar, kPositionKnobAreas[0], track, false);
    DrawKnob(posbar, kPositionKnobAreas[1], track, true);
  } else {
    DrawBevel(posbar, 248, 0, 276, 9, shade);
    DrawBevel(posbar, 278, 0, 306, 9, -shade);
  }

  CopyRects(eq.GetPicture(), eq, kSpriteFaces);
  report(BuildStep::EqualizerSprites);
  // Rows 0 to 115 of the template are key green; on the 163-row sheet the rows below 162
  // fall outside and change nothing.
  const Canvas& tmpl = templates[TemplateId::Equalizer];
  if (request.legible) {
    Emboss(TemplateWithout(tmpl, kAdaptiveFaces), eq, shade);
    DrawAdaptiveGlyphs(tmpl, eq, kAdaptiveFaces, shade);
    const LegiblePalette palette = LegiblePaletteOf(request);
    for (int i = 0; i < 4; ++i) {
      const bool on = kOnAutoX[i] == 69 || kOnAutoX[i] == 187;
      DrawLamp(tmpl, eq, OnAutoLamp(kOnAutoX[i]), on, palette);
      DrawLamp(tmpl, eq, OnAutoLamp(kOnAutoX[i] + 26), on, palette);
    }
    DrawLegibleGraph(request, eq);
  } else {
    Emboss(tmpl, eq, shade);
  }

  Canvas& volume = sheets[SheetId::Volume];
  for (int i = 0; i < kVolumeFrames; ++i) {
    const int rows = std::min(14, kVolumeFrameRows - 15 * i);
    volume.CopyFrom(background, 0, 15 * i, 68, rows, 107, 57);
  }
  // The box's left column advances by 1.89 per frame, accumulated in single precision and
  // rounded to the nearest integer, ties to even: 0, 2, 4, 6, 8, 9, 11, ... 51.
  const LegiblePalette palette = request.legible ? LegiblePaletteOf(request) : LegiblePalette{};
  float p = 0.0f;
  for (int i = 0; i < kVolumeFrames; ++i) {
    const int left = static_cast<int>(RoundHalfEven(p));
    // The legible style fills the track up to the box, so the level reads at a glance.
    if (request.legible && left > 3) DrawLevelFill(volume, {0, 15 * i, 67, 15 * i + 12}, 2, left - 2, palette);
    if (request.legible) {
      // The box is a knob that stands out from the track beside it.
      // Its surround: the four columns of track on either side of it.
      const int top = 15 * i, bottom = top + 12;
      Color beside = left >= 4 ? MeanOfArea(volume, {left - 4, top, left - 1, bottom}) : kNoColor;
      const Color after = left + 19 <= 67 ? MeanOfArea(volume, {left + 16, top, left + 19, bottom}) : kNoColor;
      if (beside == kNoColor) beside = after;
      const Color track = after == kNoColor ? beside : Mix(beside, after, 128);
      DrawKnob(volume, {left, top, left + 15, bottom}, track, false);
    } else {
      DrawBevel(volume, left, 15 * i, left + 15, 15 * i + 12, shade);
    }
    p = static_cast<float>(static_cast<double>(p) + 1.89);
  }

  // The slider bars are pasted unshaded over whatever the emboss pass left there.
  eq.CopyFrom(templates[TemplateId::EqualizerSliders].GetPicture(), 13, 164, 209, 129, 0, 0);
  if (request.legible) {
    // The knobs stand out from the bars they slide along.
    const Color bars = MeanOfArea(eq, kSliderBars);
    DrawKnob(eq, kSliderKnobs[0], bars, false);
    DrawKnob(eq, kSliderKnobs[1], bars, true);
  }
}

}  // namespace tarvel
