/*
 * Checks that the main-window background comes out the same in two places: the standalone preview
 * from ComposeMainBackground and the Main sheet written by DrawMainBackground. Both are compared
 * with a reference from the test support, for the flat and sunken position-bar styles at three
 * offsets.
 */
#include <gtest/gtest.h>

#include "core/SkinSheets.h"
#include "skin/Generators.h"
#include "skin/MainBackground.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

TEST(MainBackground, CutsAtTheOffsetAndBevels) {
  const PicturePtr pic = test::PatternPicture(480, 460);
  for (bool groove : {false, true}) {
    const PositionBarStyle style = groove ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
    // Offsets run from zero to 203, 114, the largest the 480 x 460 picture allows.
    for (auto [h, v] : {std::pair{0, 0}, {5, 17}, {203, 114}}) {
      SCOPED_TRACE(std::to_string(h) + "," + std::to_string(v));
      const std::vector<Color> want = test::RefMainBackground(*pic, h, v, groove);
      // The preview alone.
      EXPECT_EQ(ComposeMainBackground(pic, h, v, style)->Pixels(), want);
      // The build's sheet, committed: a copy from it reads the bevelled background.
      SkinRequest request = test::RequestFor(pic, h, v);
      request.positionBarStyle = style;
      SkinSheets sheets;
      DrawMainBackground(request, sheets);
      EXPECT_EQ(sheets[SheetId::Main].Image()->Pixels(), want);
      EXPECT_EQ(sheets[SheetId::Main].GetPicture()->Pixels(), want);
    }
  }
}

}  // namespace
}  // namespace tarvel
