/*
 * Paints the scrolling-title font sheet from the TextFont template in two colours: in the legible
 * style the palette's inset and accent, otherwise the background and contrasting colour measured
 * inside the song-title display of the main sheet.
 */
#include <stdexcept>

#include "core/Templates.h"
#include "core/TextFont.h"
#include "skin/DigitColors.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

void DrawTextFont(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  // A missing template throws rather than leaving the text sheet unpainted.
  if (!templates.Has(TemplateId::TextFont)) {
    throw std::runtime_error("the TextFont template, the scrolling-title font, is missing");
  }
  const layout::Area title = layout::Inside(layout::kSongTitleDisplay);
  SheetColors colors;
  if (request.legible) {
    const LegiblePalette palette = LegiblePaletteOf(request);
    colors = {palette.inset, palette.accent};
  } else {
    colors = SheetColorsOf(sheets[SheetId::Main], title.x1, title.y1, title.x2, title.y2);
  }
  PaintTextFont(templates[TemplateId::TextFont], colors.background, colors.foreground, sheets[SheetId::Text]);
}

}  // namespace tarvel
