#include <array>
#include <cstdint>

#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

constexpr const SpriteSpec& kPrevious = SpriteOf(Sprite::PreviousButton);
constexpr const SpriteSpec& kNext = SpriteOf(Sprite::NextButton);
constexpr const SpriteSpec& kEject = SpriteOf(Sprite::EjectButton);

// The copy of the main background, from where the window shows the button, onto a run of
// faces, from the first face's corner to the last face's right edge.
constexpr CopyRect FaceRun(Sprite shown, Sprite first, Sprite last) {
  const SpriteSpec& a = SpriteOf(first);
  const SpriteSpec& b = SpriteOf(last);
  return layout::FromPlaceOf(shown, b.x + b.w - a.x, a.h, a.x, a.y);
}

// Both faces of a button start from the same background, where the buttons sit in the main
// window; only the template makes them differ. The eject face is cut one row lower than the
// transport buttons.
constexpr CopyRect kFaces[] = {
    FaceRun(Sprite::PreviousButton, Sprite::PreviousButton, Sprite::NextButton),
    FaceRun(Sprite::PreviousButton, Sprite::PreviousButtonPressed, Sprite::NextButtonPressed),
    FaceRun(Sprite::EjectButton, Sprite::EjectButton, Sprite::EjectButton),
    FaceRun(Sprite::EjectButton, Sprite::EjectButtonPressed, Sprite::EjectButtonPressed),
};
static_assert(kPrevious.x == 0 && kNext.x + kNext.w == kEject.x, "the transport faces run up to the eject face");
static_assert(PlaceOf(Sprite::NextButton).x + kNext.w - PlaceOf(Sprite::PreviousButton).x == kNext.x + kNext.w,
              "the transport buttons lie side by side in the window as in the sheet");

// The faces the legible style draws its glyphs on, normal then pressed.
constexpr std::array<GlyphFace, 12> MakeGlyphFaces() {
  std::array<GlyphFace, 12> faces{};
  for (std::size_t i = 0; i < 6; ++i) {
    const SpriteSpec& normal = SpriteOf(kTransportButtons[i]);
    const SpriteSpec& pressed = SpriteOf(kTransportButtonsPressed[i]);
    faces[i] = {{normal.x, normal.y, normal.w, normal.h}, false};
    faces[i + 6] = {{pressed.x, pressed.y, pressed.w, pressed.h}, true};
  }
  return faces;
}
constexpr auto kGlyphFaces = MakeGlyphFaces();

}  // namespace

void DrawControlButtons(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::ControlButtons];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  if (request.legible) {
    DrawAdaptiveGlyphs(templates[TemplateId::ControlButtons], sheet, kGlyphFaces, LegiblePaletteOf(request));
    return;
  }
  Emboss(templates[TemplateId::ControlButtons], sheet, shade);
}

}  // namespace tarvel
