#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// Stereo and mono faces come from where the window shows the indicators; the two 29-column
// pieces overlap in two columns. The copies cover the whole sheet.
constexpr CopyRect kFaces[] = {
    layout::FromPlaceOf(Sprite::Stereo, 29, 12, 0, 0),    // stereo, lit
    layout::FromPlaceOf(Sprite::Mono, 29, 12, 29, 0),     // mono, lit
    layout::FromPlaceOf(Sprite::Stereo, 29, 12, 0, 12),   // stereo, unlit
    layout::FromPlaceOf(Sprite::Mono, 29, 12, 29, 12),    // mono, unlit
};

// The legible style draws the lamps on the inset: the symbol of the lit row (both its light and
// its dark template pixels) in the accent, the same symbol in the dim colour in the unlit
// row, 12 rows lower.
void DrawLegibleLamps(const SkinRequest& request, Canvas& sheet, const Canvas& tmpl) {
  const LegiblePalette palette = LegiblePaletteOf(request);
  FillArea(sheet, {0, 0, sheet.Width() - 1, sheet.Height() - 1}, palette.inset);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < sheet.Width(); ++x) {
      const Color t = tmpl.PixelAt(x, y);
      if (t != kWhite && t != kBlack) continue;
      sheet.SetPixel(x, y, palette.accent);
      sheet.SetPixel(x, y + 12, palette.dimText);
    }
  }
}

}  // namespace

void DrawMonoStereo(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::MonoStereo];
  if (request.legible) {
    DrawLegibleLamps(request, sheet, templates[TemplateId::MonoStereo]);
    return;
  }
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  Emboss(templates[TemplateId::MonoStereo], sheet, shade);
}

}  // namespace tarvel
