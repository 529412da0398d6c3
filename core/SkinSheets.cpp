/*
 * Builds one canvas per table row in SheetId order, and shortens the equalizer sheet when its
 * sliders are hidden.
 */
#include "core/SkinSheets.h"


namespace tarvel {

SkinSheets::SkinSheets(EqualizerSliders sliders) {
  sheets_.reserve(kSheetCount);
  for (const SheetRow& s : kSheetTable) {
    // Scratch rows have no file name, so they get a placeholder.
    sheets_.emplace_back(s.file ? s.file : "scratch", s.width, s.height, s.background, s.autoSize);
  }
  if (sliders == EqualizerSliders::Hidden) {
    Canvas& eq = (*this)[SheetId::Equalizer];
    eq.SetOuterSize(eq.Width() + 4, kEqualizerRowsWithoutSliders + 4);
  }
}

}  // namespace tarvel
