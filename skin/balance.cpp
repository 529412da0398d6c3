#include <array>

#include "core/Shade.h"
#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "core/Contrast.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

constexpr int kTrackFrames = 28;
constexpr int kFramePitch = 15;  // 14 rows of track and one row left alone
constexpr const SpriteSpec& kFrames = SpriteOf(Sprite::BalanceFrames);

// The track frames, one every 15 rows from the top, then the two knob pieces. The knobs are
// cut from inside the track piece; only the direction of their bevel tells them apart.
constexpr std::array<CopyRect, kTrackFrames + 2> MakePieces() {
  std::array<CopyRect, kTrackFrames + 2> pieces{};
  for (int i = 0; i < kTrackFrames; ++i) {
    pieces[static_cast<std::size_t>(i)] = layout::FromPlaceOf(Sprite::BalanceFrames, kFrames.w, kFramePitch - 1, kFrames.x, kFramePitch * i);
  }
  pieces[kTrackFrames] = {189, 58, 14, 11, 0, 422};       // knob, pressed
  pieces[kTrackFrames + 1] = {189, 58, 14, 11, 15, 422};  // knob, released
  return pieces;
}
constexpr auto kPieces = MakePieces();

struct Bevel {
  int x1, y1, x2, y2, sign;
};
constexpr Bevel kKnobBevels[] = {
    {0, 422, 13, 432, -1},   // pressed: sunken
    {15, 422, 28, 432, +1},  // released: raised
};

// Frame i shows a balance i / 27 of the way to either side; the legible style fills its groove
// from the track's middle (column 28) outwards by as much, both ways.
// Each frame is flattened and has the volume's groove, rows 4..8, two columns in from either
// end.
constexpr int kTrackLeft = 9, kTrackRight = 46, kTrackMiddle = 28;
constexpr int kGrooveTop = 4, kGrooveBottom = 8;

}  // namespace

void DrawBalance(const SkinRequest& request, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& sheet = sheets[SheetId::Balance];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kPieces);
  if (request.legible) {
    const LegiblePalette palette = LegiblePaletteOf(request);
    for (int i = 0; i < kTrackFrames; ++i) {
      const int reach = i * (kTrackMiddle - kTrackLeft - 2) / (kTrackFrames - 1);
      const int top = kFramePitch * i;
      FlattenRows(sheet, {kTrackLeft, top, kTrackRight, top + kFramePitch - 2});
      const layout::Area groove = {kTrackLeft + 2, top + kGrooveTop, kTrackRight - 2, top + kGrooveBottom};
      DrawInset(sheet, groove, palette);
      if (i > 0) DrawLevelFill(sheet, groove, kTrackMiddle - reach, kTrackMiddle + reach, palette);
    }
  }
  if (request.legible) {
    // The knobs stand out from the track right around them when centred, where they rest
    // (columns 21..34, rows 1..11 of the first frame): the two pixels around that place.
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y <= 12; ++y)
      for (int x = kTrackMiddle - 9; x <= kTrackMiddle + 8; ++x) {
        if (x >= kTrackMiddle - 7 && x <= kTrackMiddle + 6 && y >= 1 && y <= 11) continue;
        const Color c = sheet.PixelAt(x, y);
        r += Red(c), g += Green(c), b += Blue(c), ++n;
      }
    const Color track = ColorOf(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    for (const Bevel& b : kKnobBevels) DrawKnob(sheet, {b.x1, b.y1, b.x2, b.y2}, track, b.sign < 0, LegiblePaletteOf(request));
    return;
  }
  for (const Bevel& b : kKnobBevels) DrawBevel(sheet, b.x1, b.y1, b.x2, b.y2, b.sign * shade);
}

}  // namespace tarvel
