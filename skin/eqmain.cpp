#include "core/Shade.h"
#include "core/SpriteTable.h"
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
constexpr GlyphFace kTitleGlyphFaces[] = {
    {{0, 116, 9, 9}, false},   {{0, 125, 9, 9}, true},    {{254, 137, 9, 9}, false},
    {{264, 137, 9, 9}, false}, {{254, 152, 9, 9}, false}, {{264, 152, 9, 9}, false},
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
  CopyRects(eq.GetPicture(), eq, kTitleFaces);
  CopyRects(eq.GetPicture(), eq, kSpriteFaces);
  report(BuildStep::EqualizerSprites);
  // Rows 0 to 115 of the template are key green; on the 163-row sheet the rows below 162
  // fall outside and change nothing.
  const Canvas& tmpl = templates[TemplateId::Equalizer];
  if (request.legible) {
    const LegiblePalette palette = LegiblePaletteOf(request);
    Emboss(TemplateWithout(TemplateWithout(tmpl, kButtonFaces), kTitleGlyphFaces), eq, shade);
    for (const GlyphFace& face : kButtonFaces)
      if (IsOn(face)) LightFace(eq, face.piece, palette);
    DrawAdaptiveGlyphs(tmpl, eq, kButtonFaces, shade);
    DrawAdaptiveGlyphs(tmpl, eq, kTitleGlyphFaces, shade);
    for (int i = 0; i < 4; ++i) {
      const bool on = kOnAutoX[i] == 69 || kOnAutoX[i] == 187;
      DrawLamp(tmpl, eq, OnAutoLamp(kOnAutoX[i]), on, palette);
      DrawLamp(tmpl, eq, OnAutoLamp(kOnAutoX[i] + 26), on, palette);
    }
    DrawLegibleGraph(request, eq);
  } else {
    Emboss(tmpl, eq, shade);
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
