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
// The legible style's groove, rows 4..8 of a frame, two columns in from either end, and its
// knob, 14 columns wide and a row short of the frame's 13 at either end.
constexpr int kGrooveInset = 2, kGrooveTop = 4, kGrooveBottom = 8, kKnobWidth = 14;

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
    if (request.legible) {
      // The frame's rows flattened as the position bar's, a groove along it filled in the
      // accent up to the knob, so the level reads at a glance; the knob stands out from the
      // track beside it, the four columns of track on either side of it.
      FlattenRows(volume, {0, top, width - 1, std::min(top + kFrameRows, kSheetRows) - 1});
      const layout::Area groove = {kGrooveInset, top + kGrooveTop, width - 1 - kGrooveInset, top + kGrooveBottom};
      DrawInset(volume, groove, palette);
      DrawLevelFill(volume, groove, groove.x1, left + kKnobWidth / 2, palette);
      const layout::Area knob = {left + 1, top + 1, left + kKnobWidth, bottom - 1};
      Color beside = knob.x1 >= 4 ? MeanOfArea(volume, {knob.x1 - 4, top, knob.x1 - 1, bottom}) : kNoColor;
      const Color after = knob.x2 + 4 <= width - 1 ? MeanOfArea(volume, {knob.x2 + 1, top, knob.x2 + 4, bottom}) : kNoColor;
      if (beside == kNoColor) beside = after;
      const Color track = after == kNoColor ? beside : Mix(beside, after, 128);
      DrawKnob(volume, knob, track, false, palette);
    } else {
      DrawBevel(volume, left, top, left + 15, bottom, shade);
    }
    p = static_cast<float>(static_cast<double>(p) + 1.89);
  }
}

}  // namespace tarvel
