#include "core/Shade.h"
#include "core/SpriteTable.h"
#include "skin/Generators.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

using layout::AreaOf;

// The track is cut from where the position bar lies in the main window; the knob is the
// track's own first 29 columns, raised and sunken.
constexpr SpritePlace kTrackPlace = PlaceOf(Sprite::PositionBackground);
constexpr layout::Area kTrack = AreaOf(Sprite::PositionBackground);
constexpr CopyRect kKnobs[] = {
    layout::CutTo(0, 0, Sprite::PositionThumb),
    layout::CutTo(0, 0, Sprite::PositionThumbPressed),
};
// The legible style's groove: four rows through the middle of the track's ten, two columns in
// from either end.
constexpr layout::Area kGroove = {kTrack.x1 + 2, kTrack.y1 + 3, kTrack.x2 - 2, kTrack.y1 + 6};
constexpr layout::Area kKnobAreas[] = {AreaOf(Sprite::PositionThumb), AreaOf(Sprite::PositionThumbPressed)};

}  // namespace

void DrawPositionBar(const SkinRequest& request, SkinSheets& sheets) {
  const int shade = 64;
  Canvas& posbar = sheets[SheetId::PositionBar];
  const layout::Piece track = layout::PieceOf(Sprite::PositionBackground);
  posbar.CopyFrom(sheets[SheetId::Main].GetPicture(), track.x, track.y, track.w, track.h, kTrackPlace.x, kTrackPlace.y);
  posbar.Commit();
  CopyRects(posbar.GetPicture(), posbar, kKnobs);
  if (request.legible) {
    // One knob travels the whole track, so no single colour stands out from every part of a
    // track that runs from dark to light: each row of the track takes its mean colour, a
    // sunken groove runs along its middle, and the knob stands out from the whole track's mean.
    FlattenRows(posbar, kTrack);
    const LegiblePalette palette = LegiblePaletteOf(request);
    DrawInset(posbar, kGroove, palette);
    const Color mean = MeanOfArea(posbar, kTrack);
    DrawKnob(posbar, kKnobAreas[0], mean, false, palette);
    DrawKnob(posbar, kKnobAreas[1], mean, true, palette);
  } else {
    DrawBevel(posbar, kKnobAreas[0].x1, kKnobAreas[0].y1, kKnobAreas[0].x2, kKnobAreas[0].y2, shade);
    DrawBevel(posbar, kKnobAreas[1].x1, kKnobAreas[1].y1, kKnobAreas[1].x2, kKnobAreas[1].y2, -shade);
  }
}

}  // namespace tarvel
