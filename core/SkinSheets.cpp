#include "core/SkinSheets.h"

#include <exception>
#include <iostream>
#include <string>

#include "core/Templates.h"

namespace tarvel {

SkinSheets::SkinSheets(EqualizerSliders sliders) {
  sheets_.reserve(kSheetCount);
  for (const SheetSpec& s : kSheetTable) {
    sheets_.emplace_back(s.file ? s.file : "scratch", s.width, s.height, s.background, s.autoSize);
  }
  if (sliders == EqualizerSliders::Hidden) {
    Canvas& eq = (*this)[SheetId::Equalizer];
    eq.SetOuterSize(eq.ScaleWidth() + 4, kEqualizerRowsWithoutSliders + 4);
  }
}

SkinTemplates::SkinTemplates() {
  canvases_.reserve(kTemplateCount);
  for (const TemplateSpec& t : kTemplateTable) {
    const int number = static_cast<int>(t.id);
    Canvas& canvas = canvases_.emplace_back("template " + std::to_string(number), t.width, t.height,
                                            kControlFace, true);
    try {
      canvas.SetPicture(LoadResPicture(number));
    } catch (const std::exception& e) {
      std::cerr << "tarvel: template " << number << " could not be loaded: " << e.what() << '\n';
    }
  }
}

const SkinTemplates& StandardTemplates() {
  static const SkinTemplates templates;
  return templates;
}

}  // namespace tarvel
