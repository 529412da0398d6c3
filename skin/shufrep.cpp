#include <array>
#include <iterator>

#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// Every face of a button starts from the same background piece; only the template makes the
// faces differ. The repeat piece (columns 210..237) and the shuffle piece (164..210) share
// column 210. The 17 x 60 block at (75, 0) and row 60 are covered by no copy: they keep the
// sheet's background colour and take the template's shading.
using layout::FromPlaceOf;
constexpr CopyRect kFaces[] = {
    FromPlaceOf(Sprite::EqualizerToggleOn, 46, 12, 0, 61),   // EQ/PL pair, first face
    FromPlaceOf(Sprite::EqualizerToggleOn, 46, 12, 0, 73),   // third face
    FromPlaceOf(Sprite::EqualizerToggleOn, 46, 12, 46, 61),  // second face
    FromPlaceOf(Sprite::EqualizerToggleOn, 46, 12, 46, 73),  // fourth face
    FromPlaceOf(Sprite::RepeatButton, 28, 15, 0, 0),
    FromPlaceOf(Sprite::ShuffleButton, 47, 15, 28, 0),
    FromPlaceOf(Sprite::RepeatButton, 28, 15, 0, 15),
    FromPlaceOf(Sprite::ShuffleButton, 47, 15, 28, 15),
    FromPlaceOf(Sprite::RepeatButton, 28, 15, 0, 30),
    FromPlaceOf(Sprite::ShuffleButton, 47, 15, 28, 30),
    FromPlaceOf(Sprite::RepeatButton, 28, 15, 0, 45),
    FromPlaceOf(Sprite::ShuffleButton, 47, 15, 28, 45),
};

// The lamps, the small square left of each button's symbol: repeat and shuffle are off in
// rows 0 and 15 and on in rows 30 and 45; EQ and PL are off in row 61 and on in row 73.
struct Lamp {
  layout::Area area;
  bool lit;
};
constexpr Lamp kLamps[] = {
    {{2, 2, 7, 12}, false},   {{2, 17, 7, 27}, false},  {{2, 32, 7, 42}, true},   {{2, 47, 7, 57}, true},
    {{30, 2, 35, 12}, false}, {{30, 17, 35, 27}, false}, {{30, 32, 35, 42}, true}, {{30, 47, 35, 57}, true},
    {{1, 63, 6, 70}, false},  {{24, 63, 29, 70}, false}, {{47, 63, 52, 70}, false}, {{70, 63, 75, 70}, false},
    {{1, 75, 6, 82}, true},   {{24, 75, 29, 82}, true},  {{47, 75, 52, 82}, true},  {{70, 75, 75, 82}, true},
};

// The legible style's faces: repeat and shuffle in rows 0 (off), 15 (off, pressed), 30 (on) and
// 45 (on, pressed); EQ and PL off in row 61 and on in row 73, the pressed pair right of the
// released one. Each has its frame, its lamp (left alone by the glyph) and its symbol.
constexpr GlyphFace Face(int x, int y, int w, int h, bool pressed, layout::Area lamp) {
  return {{x, y, w, h}, pressed, true, lamp};
}
constexpr GlyphFace kToggleFaces[] = {
    Face(0, 0, 28, 15, false, kLamps[0].area),   Face(0, 15, 28, 15, true, kLamps[1].area),
    Face(0, 30, 28, 15, false, kLamps[2].area),  Face(0, 45, 28, 15, true, kLamps[3].area),
    Face(28, 0, 47, 15, false, kLamps[4].area),  Face(28, 15, 47, 15, true, kLamps[5].area),
    Face(28, 30, 47, 15, false, kLamps[6].area), Face(28, 45, 47, 15, true, kLamps[7].area),
    Face(0, 61, 23, 12, false, kLamps[8].area),  Face(23, 61, 23, 12, false, kLamps[9].area),
    Face(46, 61, 23, 12, true, kLamps[10].area), Face(69, 61, 23, 12, true, kLamps[11].area),
    Face(0, 73, 23, 12, false, kLamps[12].area), Face(23, 73, 23, 12, false, kLamps[13].area),
    Face(46, 73, 23, 12, true, kLamps[14].area), Face(69, 73, 23, 12, true, kLamps[15].area),
};

// Repeat and shuffle are on in rows 30 and 45, EQ and PL in row 73.
constexpr bool IsOn(const GlyphFace& face) { return face.piece.y == 30 || face.piece.y == 45 || face.piece.y == 73; }

// Each face is a key whose plate is the whole face: the template's one-pixel frame is where
// the plate's outer ring lies.
constexpr std::array<Key, std::size(kToggleFaces)> MakeKeys() {
  std::array<Key, std::size(kToggleFaces)> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = WholeFaceKey(kToggleFaces[i], IsOn(kToggleFaces[i]));
  return keys;
}
constexpr auto kKeys = MakeKeys();

}  // namespace

void DrawShuffleRepeat(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates) {
  const int shade = 96;
  Canvas& sheet = sheets[SheetId::ShuffleRepeat];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kFaces);
  const Canvas& tmpl = templates[ShuffleTemplate(request.shuffleStyle)];
  if (!request.legible) {
    Emboss(tmpl, sheet, shade);
    return;
  }
  const LegiblePalette palette = LegiblePaletteOf(request);
  DrawKeys(tmpl, sheet, kKeys, palette);
  for (const Lamp& lamp : kLamps) DrawLamp(tmpl, sheet, lamp.area, lamp.lit, palette);
}

}  // namespace tarvel
