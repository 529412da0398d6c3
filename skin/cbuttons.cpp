#include "skin/Generators.h"
#include "core/Templates.h"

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

}  // namespace

void DrawControlButtons(const SkinRequest&, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::ControlButtons];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  Emboss(templates[TemplateId::ControlButtons], sheet, shade);
}

}  // namespace tarvel
