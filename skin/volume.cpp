#include <algorithm>

#include "core/Contrast.h"
#include "core/Rounding.h"
#include "core/Shade.h"
#include "core/SpriteTable.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// The 28 volume frames cover the sheet's 418 rows on a 15-row pitch, 14 rows each; the last
// frame has 13 (the sheet ends), and the row between two frames is left alone. Each is cut
// from where the volume slider lies in the main window. The box that moves with the level is
// the knob players show.
constexpr int kFrames = 28, kFramePitch = 15, kFrameRows = 14, kSheetRows = 418;
constexpr SpritePlace kSlider = PlaceOf(Sprite::VolumeFrames);

}  // namespace

void DrawVolume(const SkinRequest& request, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& volume = sheets[SheetId::Volume];
  const PicturePtr& background = sheets[SheetId::Main].GetPicture();
  const int width = SpriteOf(Sprite::VolumeFrames).w;
  for (int i = 0; i < kFrames; ++i) {
    const int rows = std::min(kFrameRows, kSheetRows - kFramePitch * i);
    volume.CopyFrom(background, 0, kFramePitch * i, width, rows, kSlider.x, kSlider.y);
  }
  // The box's left column advances by 1.89 per frame, accumulated in single precision and
  // rounded to the nearest integer, ties to even: 0, 2, 4, 6, 8, 9, 11, ... 51.
  const LegiblePalette palette = request.legible ? LegiblePaletteOf(request) : LegiblePalette{};
  float p = 0.0f;
  for (int i = 0; i < kFrames; ++i) {
    const int left = static_cast<int>(RoundHalfEven(p));
    const int top = kFramePitch * i, bottom = top + 12;
    // The legible style fills the track up to the box, so the level reads at a glance.
    if (request.legible && left > 3) DrawLevelFill(volume, {0, top, width - 1, bottom}, 2, left - 2, palette);
    if (request.legible) {
      // The box is a knob that stands out from the track beside it.
      // Its surround: the four columns of track on either side of it.
      Color beside = left >= 4 ? MeanOfArea(volume, {left - 4, top, left - 1, bottom}) : kNoColor;
      const Color after = left + 19 <= width - 1 ? MeanOfArea(volume, {left + 16, top, left + 19, bottom}) : kNoColor;
      if (beside == kNoColor) beside = after;
      const Color track = after == kNoColor ? beside : Mix(beside, after, 128);
      DrawKnob(volume, {left, top, left + 15, bottom}, track, false, palette);
    } else {
      DrawBevel(volume, left, top, left + 15, bottom, shade);
    }
    p = static_cast<float>(static_cast<double>(p) + 1.89);
  }
}

}  // namespace tarvel
