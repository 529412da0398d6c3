#include "skin/MainBackground.h"

#include "core/Shade.h"
#include "skin/Generators.h"
#include "skin/Layout.h"

namespace tarvel {

namespace {

struct Frame {
  layout::Area area;
  int delta;
};
constexpr Frame kFrames[] = {
    {{0, 0, 274, 115}, +64},           // outer edge of the window
    {{1, 1, 273, 114}, +64},           // inner ring of the same edge
    {layout::kSongTitleDisplay, +64},  // raised
    {layout::kVisualisation, -64},     // sunken
};

void Draw(Canvas& main, const PicturePtr& picture, int cropX, int cropY, PositionBarStyle style) {
  main.PaintPicture(picture, 0, 0, layout::kWindowWidth, layout::kMainHeight, cropX, cropY);
  for (const Frame& f : kFrames) DrawBevel(main, f.area.x1, f.area.y1, f.area.x2, f.area.y2, f.delta);
  if (style == PositionBarStyle::Sunken) {
    const layout::Area g = layout::kPositionGroove;
    DrawBevel(main, g.x1, g.y1, g.x2, g.y2, -64);
  }
  main.Commit();
}

}  // namespace

void DrawMainBackground(const SkinRequest& request, SkinSheets& sheets) {
  Draw(sheets[SheetId::Main], request.picture, request.cropX, request.cropY, request.positionBarStyle);
}

PicturePtr ComposeMainBackground(const PicturePtr& picture, int cropX, int cropY, PositionBarStyle style) {
  const SheetSpec& row = SpecOf(SheetId::Main);
  Canvas main(row.file, row.width, row.height, row.background, row.autoSize);
  Draw(main, picture, cropX, cropY, style);
  return main.GetPicture();
}

}  // namespace tarvel
