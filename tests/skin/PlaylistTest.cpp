#include <gtest/gtest.h>

#include "core/SkinSheets.h"
#include "skin/Generators.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// pledit.bmp at several offsets, including the largest vertical one where the bottom-bar
// pieces reach two rows below the picture (those rows keep the sheet's grey before the
// template), with the three groups of pieces reported as they are cut.
TEST(Playlist, ComposesTheSheetFromThePicture) {
  struct Case {
    int width, height, h, v;
  } cases[] = {{480, 460, 0, 0}, {480, 460, 203, 114}, {278, 347, 1, 1}, {278, 347, 0, 1}, {400, 420, 45, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.h) + "," +
                 std::to_string(c.v));
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    SkinSheets sheets;
    std::vector<BuildStep> steps;
    DrawPlaylist(test::RequestFor(pic, c.h, c.v), sheets, StandardTemplates(), [&](BuildStep s) { steps.push_back(s); });
    const test::RefImage want = test::RefPlaylist(*pic, c.h, c.v);
    EXPECT_EQ(test::FirstDifference(*sheets[SheetId::Playlist].Image(), want), "");
    EXPECT_EQ(steps, (std::vector<BuildStep>{BuildStep::PlaylistFrame, BuildStep::PlaylistTiles, BuildStep::PlaylistMenus}));
  }
}

// The parts no copy reaches (the pressed menu items) keep the grey where the template keeps it.
TEST(Playlist, UncoveredPartsKeepTheSheetsGrey) {
  SkinSheets sheets;
  DrawPlaylist(test::RequestFor(test::PatternPicture(480, 460), 9, 4), sheets, StandardTemplates(), [](BuildStep) {});
  const PicturePtr tmpl = LoadTemplate(TemplateId::Playlist);
  ASSERT_EQ(tmpl->At(23 + 10, 111 + 1), kKeyGreen);
  EXPECT_EQ(sheets[SheetId::Playlist].PixelAt(23 + 10, 111 + 1), kLightGrey);
}

}  // namespace
}  // namespace tarvel
