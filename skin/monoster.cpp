#include "skin/Generators.h"
#include "core/Templates.h"

namespace tarvel {

namespace {

// Stereo faces come from the piece at (239, 41), mono faces from (212, 41); the two pieces
// overlap in columns 239 and 240. The copies cover the whole sheet.
constexpr CopyRect kFaces[] = {
    {239, 41, 29, 12, 0, 0},    // stereo, lit
    {212, 41, 29, 12, 29, 0},   // mono, lit
    {239, 41, 29, 12, 0, 12},   // stereo, unlit
    {212, 41, 29, 12, 29, 12},  // mono, unlit
};

}  // namespace

void DrawMonoStereo(const SkinRequest&, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::MonoStereo];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  Emboss(templates[TemplateId::MonoStereo], sheet, shade);
}

}  // namespace tarvel
