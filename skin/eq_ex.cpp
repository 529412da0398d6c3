#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

using layout::Cut;
using layout::kEqualizerTop;

// Pieces of the picture relative to the crop offset: the equalizer's region starts 116 rows
// below it. The button faces come from (255, 3), the piece left of the close button, and
// from the close button itself.
constexpr layout::Piece kMinimizeButton = {255, 3, 9, 9};
constexpr CopyRect kPieces[] = {
    Cut(layout::kTitleStrip, 0, 0, kEqualizerTop),   // title bar, active
    Cut(layout::kTitleStrip, 0, 15, kEqualizerTop),  // title bar, inactive
    Cut(kMinimizeButton, 1, 38, kEqualizerTop),
    Cut(kMinimizeButton, 1, 47, kEqualizerTop),
    Cut(layout::kCloseButton, 11, 38, kEqualizerTop),
    Cut(layout::kCloseButton, 11, 47, kEqualizerTop),
};

// The legible style's adaptive faces: the minimize and close buttons, normal and pressed,
// and the same glyphs on both title bars.
constexpr GlyphFace kAdaptiveFaces[] = {
    {{1, 38, 9, 9}, false},  {{11, 38, 9, 9}, false}, {{1, 47, 9, 9}, true},   {{11, 47, 9, 9}, true},
    {{254, 3, 9, 9}, false}, {{264, 3, 9, 9}, false}, {{254, 18, 9, 9}, false}, {{264, 18, 9, 9}, false},
};

}  // namespace

void DrawEqualizerShade(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 64;
  Canvas& sheet = sheets[SheetId::EqualizerShade];
  for (const CopyRect& r : kPieces) {
    sheet.CopyFrom(request.picture, r.dx, r.dy, r.w, r.h, request.cropX + r.sx, request.cropY + r.sy);
  }
  const Canvas& tmpl = templates[TemplateId::EqualizerShade];
  if (!request.legible) {
    Emboss(tmpl, sheet, shade, 0, 0, EmbossExtra{kPureRed, kBlack});
    return;
  }
  Emboss(tmpl, sheet, shade, 0, 0, EmbossExtra{kPureRed, kBlack});
  DrawAdaptiveGlyphs(tmpl, sheet, kAdaptiveFaces, LegiblePaletteOf(request));
}

}  // namespace tarvel
