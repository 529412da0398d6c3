#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// Both faces of a button start from the same background; only the template makes them
// differ. The eject face is cut one row lower than the transport buttons.
constexpr CopyRect kFaces[] = {
    {16, 88, 114, 18, 0, 0},     // transport buttons, normal
    {16, 88, 114, 18, 0, 18},    // transport buttons, pressed
    {136, 89, 22, 16, 114, 0},   // eject, normal
    {136, 89, 22, 16, 114, 16},  // eject, pressed
};

// The faces the legible style draws its glyphs on: previous, play, pause, stop, next and
// eject, normal then pressed.
constexpr GlyphFace kGlyphFaces[] = {
    {{0, 0, 23, 18}, false},   {{23, 0, 23, 18}, false},  {{46, 0, 23, 18}, false},
    {{69, 0, 23, 18}, false},  {{92, 0, 22, 18}, false},  {{114, 0, 22, 16}, false},
    {{0, 18, 23, 18}, true},   {{23, 18, 23, 18}, true},  {{46, 18, 23, 18}, true},
    {{69, 18, 23, 18}, true},  {{92, 18, 22, 18}, true},  {{114, 16, 22, 16}, true},
};

}  // namespace

void DrawControlButtons(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::ControlButtons];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  if (request.legible) {
    DrawAdaptiveGlyphs(templates[TemplateId::ControlButtons], sheet, kGlyphFaces);
    return;
  }
  Emboss(templates[TemplateId::ControlButtons], sheet, shade);
}

}  // namespace tarvel
