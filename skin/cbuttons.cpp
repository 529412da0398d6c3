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

// The legible style's keys, normal then pressed. The five transport keys share one plate
// size, the narrowest face's width (the next key is a column narrower than the others) and
// the full height, from each face's left edge, so that one column of the picture parts two
// keys in the window; the eject key's plate is its whole face.
constexpr int kTransportPlateWidth = kNext.w;
constexpr Key KeyOf(Sprite sprite, bool pressed) {
  const SpriteSpec& s = SpriteOf(sprite);
  const int width = sprite == Sprite::EjectButton || sprite == Sprite::EjectButtonPressed ? s.w : kTransportPlateWidth;
  return {{{s.x, s.y, s.w, s.h}, pressed}, {s.x, s.y, s.x + width - 1, s.y + s.h - 1}};
}
constexpr std::array<Key, 12> MakeKeys() {
  std::array<Key, 12> keys{};
  for (std::size_t i = 0; i < 6; ++i) {
    keys[i] = KeyOf(kTransportButtons[i], false);
    keys[i + 6] = KeyOf(kTransportButtonsPressed[i], true);
  }
  return keys;
}
constexpr auto kKeys = MakeKeys();

}  // namespace

void DrawControlButtons(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::ControlButtons];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  if (request.legible) {
    DrawKeys(templates[TemplateId::ControlButtons], sheet, kKeys, LegiblePaletteOf(request));
    return;
  }
  Emboss(templates[TemplateId::ControlButtons], sheet, shade);
}

}  // namespace tarvel
