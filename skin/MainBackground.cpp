#include "skin/MainBackground.h"

#include "core/Shade.h"
#include "skin/Legible.h"
#include "skin/Generators.h"
#include "skin/Layout.h"

namespace tarvel {

namespace {

struct Frame {
  layout::Area area;
  int delta;
  bool legible;  // drawn in the legible style too
};
constexpr Frame kFrames[] = {
    {{0, 0, 274, 115}, +64, true},            // outer edge of the window
    {{1, 1, 273, 114}, +64, true},            // inner ring of the same edge
    {layout::kSongTitleDisplay, +64, false},  // raised; an inset in the legible style
    {layout::kVisualisation, -64, true},      // sunken
};

// The legible style's displays, sunken and filled with the inset colour. The visualisation
// area keeps the sunken edge it has in both styles and is only filled.
constexpr layout::Area kInsets[] = {
    layout::kTimeInset,    layout::kSongTitleDisplay, layout::kBitRateInset,
    layout::kSampleRateInset, layout::kMonoStereoInset,
};

void Draw(Canvas& main, const PicturePtr& picture, int cropX, int cropY, PositionBarStyle style, bool legible,
          const LegiblePalette& palette) {
  main.CopyFrom(picture, 0, 0, layout::kWindowWidth, layout::kMainHeight, cropX, cropY);
  for (const Frame& f : kFrames) {
    if (!legible) {
      DrawBevel(main, f.area.x1, f.area.y1, f.area.x2, f.area.y2, f.delta);
    } else if (f.legible) {
      // The palette's bevel: light on the top left of what is raised, shadow on what is sunken.
      const bool raised = f.delta > 0;
      DrawRelief(main, f.area, raised ? palette.bevelLight : palette.bevelShadow, raised ? palette.bevelShadow : palette.bevelLight);
    }
  }
  if (style == PositionBarStyle::Sunken) {
    const layout::Area g = layout::kPositionGroove;
    if (legible) DrawRelief(main, g, palette.bevelShadow, palette.bevelLight);
    else DrawBevel(main, g.x1, g.y1, g.x2, g.y2, -64);
  }
  if (legible) {
    for (const layout::Area& a : kInsets) DrawInset(main, a, palette);
    FillArea(main, layout::Inside(layout::kVisualisation), palette.inset);
  }
  main.Commit();
}

}  // namespace

void DrawMainBackground(const SkinRequest& request, SkinSheets& sheets) {
  Draw(sheets[SheetId::Main], request.picture, request.cropX, request.cropY, request.positionBarStyle,
       request.legible, request.legible ? LegiblePaletteOf(request) : LegiblePalette{});
}

PicturePtr ComposeMainBackground(const PicturePtr& picture, int cropX, int cropY, PositionBarStyle style,
                                 bool legible) {
  const SheetRow& row = SheetRowOf(SheetId::Main);
  Canvas main(row.file, row.width, row.height, row.background, row.autoSize);
  Draw(main, picture, cropX, cropY, style, legible, legible ? LegiblePaletteOf(picture, cropX, cropY) : LegiblePalette{});
  return main.GetPicture();
}

}  // namespace tarvel
