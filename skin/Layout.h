// Places of the classic layout that several generators cut from or measure. Every sheet is
// cut from the picture as the player's windows would lie over it: the main window at the crop
// offset, the equalizer 116 rows below it and the playlist 232 rows below it, all 275 wide.
#pragma once

#include <cstdint>

#include "core/SpriteTable.h"
#include "core/Templates.h"

namespace tarvel::layout {

inline constexpr int kWindowWidth = 275;
inline constexpr int kMainHeight = 116;
inline constexpr int kEqualizerTop = 116;  // rows below the crop offset
inline constexpr int kPlaylistTop = 232;

// A rectangle of a window: its top-left corner and size.
struct Piece {
  int x, y, w, h;
};

// The title strip along the top of the main window and the equalizer.
inline constexpr Piece kTitleStrip = {0, 0, 275, 14};
// The close button at the right end of the title strip.
inline constexpr Piece kCloseButton = {264, 3, 9, 9};

// The copy of a piece, taken rowOffset rows lower, to (dx, dy).
constexpr CopyRect Cut(Piece p, int dx, int dy, int rowOffset = 0) {
  return {static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y + rowOffset),
          static_cast<std::int16_t>(p.w), static_cast<std::int16_t>(p.h),
          static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
}

// An area of the main background, both corners included.
struct Area {
  int x1, y1, x2, y2;
};

// A sprite's place in its sheet (core/SpriteTable.h), as a piece and as an area.
constexpr Piece PieceOf(Sprite sprite) {
  const SpriteSpec& s = SpriteOf(sprite);
  return {s.x, s.y, s.w, s.h};
}
constexpr Area AreaOf(Sprite sprite) {
  const SpriteSpec& s = SpriteOf(sprite);
  return {s.x, s.y, s.x + s.w - 1, s.y + s.h - 1};
}
// The copy of w x h pixels of the main background, from where the main window shows the
// sprite (PlaceOf), to (dx, dy).
constexpr CopyRect FromPlaceOf(Sprite shown, int w, int h, int dx, int dy) {
  const SpritePlace p = PlaceOf(shown);
  return {static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), static_cast<std::int16_t>(w),
          static_cast<std::int16_t>(h), static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
}

// The copy of the piece at (sx, sy), the sprite's size, onto the sprite's place.
constexpr CopyRect CutTo(int sx, int sy, Sprite sprite) {
  const SpriteSpec& s = SpriteOf(sprite);
  return {static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy), static_cast<std::int16_t>(s.w),
          static_cast<std::int16_t>(s.h), static_cast<std::int16_t>(s.x), static_cast<std::int16_t>(s.y)};
}
constexpr Area Inside(Area a) { return {a.x1 + 1, a.y1 + 1, a.x2 - 1, a.y2 - 1}; }

// The bevelled displays of the main background.
inline constexpr Area kSongTitleDisplay = {110, 25, 265, 34};  // raised
inline constexpr Area kVisualisation = {23, 42, 100, 59};      // sunken
inline constexpr Area kPositionGroove = {15, 71, 264, 82};     // sunken, in the sunken style

// The legible style's further insets: the time digits (drawn at x 36..98, y 26..38) with the
// play indicator (24..34, 28..36), the bit rate (111..125, 43..48), the sample rate
// (156..165, 43..48) and the mono/stereo lamps (212..268, 41..52).
inline constexpr Area kTimeInset = {21, 24, 101, 40};
inline constexpr Area kBitRateInset = {109, 41, 127, 50};
inline constexpr Area kSampleRateInset = {154, 41, 167, 50};
inline constexpr Area kMonoStereoInset = {210, 39, 270, 54};
// The equalizer's graph (drawn at 86..198, 17..35) as an inset of the equalizer window.
inline constexpr Area kGraphInset = {85, 16, 199, 36};

}  // namespace tarvel::layout
