#include <array>

#include "core/Shade.h"
#include "core/Templates.h"
#include "skin/Generators.h"

namespace tarvel {

namespace {

constexpr int kTrackFrames = 28;
constexpr int kFramePitch = 15;  // 14 rows of track and one row left alone

// The track frames, one every 15 rows from the top, then the two knob pieces. The knobs are
// cut from inside the track piece; only the direction of their bevel tells them apart.
constexpr std::array<CopyRect, kTrackFrames + 2> MakePieces() {
  std::array<CopyRect, kTrackFrames + 2> pieces{};
  for (int i = 0; i < kTrackFrames; ++i) {
    pieces[static_cast<std::size_t>(i)] = {177, 57, 38, 14, 9, static_cast<std::int16_t>(kFramePitch * i)};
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

}  // namespace

void DrawBalance(const SkinRequest&, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& sheet = sheets[SheetId::Balance];
  CopyRects(sheets[SheetId::Main].GetPicture(), sheet, kPieces);
  for (const Bevel& b : kKnobBevels) DrawBevel(sheet, b.x1, b.y1, b.x2, b.y2, b.sign * shade);
}

}  // namespace tarvel
