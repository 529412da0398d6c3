#include "skin/Generators.h"
#include "core/Templates.h"

namespace tarvel {

namespace {

// Every face of a button starts from the same background piece; only the template makes the
// faces differ. The repeat piece (columns 210..237) and the shuffle piece (164..210) share
// column 210. The 17 x 60 block at (75, 0) and row 60 are covered by no copy: they keep the
// sheet's background colour and take the template's shading.
constexpr CopyRect kFaces[] = {
    {219, 58, 46, 12, 0, 61},   // EQ/PL pair, first face
    {219, 58, 46, 12, 0, 73},   // third face
    {219, 58, 46, 12, 46, 61},  // second face
    {219, 58, 46, 12, 46, 73},  // fourth face
    {210, 89, 28, 15, 0, 0},    // repeat
    {164, 89, 47, 15, 28, 0},   // shuffle
    {210, 89, 28, 15, 0, 15},
    {164, 89, 47, 15, 28, 15},
    {210, 89, 28, 15, 0, 30},
    {164, 89, 47, 15, 28, 30},
    {210, 89, 28, 15, 0, 45},
    {164, 89, 47, 15, 28, 45},
};

}  // namespace

void DrawShuffleRepeat(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::ShuffleRepeat];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  Emboss(templates[ShuffleTemplate(request.shuffleStyle)], sheet, shade);
}

}  // namespace tarvel
