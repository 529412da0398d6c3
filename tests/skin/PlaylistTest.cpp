#include <gtest/gtest.h>

#include "core/Workbench.h"
#include "eqpl/playlist.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// pledit.bmp at several offsets, including the largest vertical one where the bottom-bar
// pieces reach two rows below the picture (those rows keep the sheet's grey before the
// template); committed, with the progress bar at 100, 110 and 120.
TEST(Playlist, ComposesTheSheetFromThePicture) {
  struct Case {
    int width, height, h, v;
  } cases[] = {{480, 460, 0, 0}, {480, 460, 203, 114}, {278, 347, 1, 1}, {278, 347, 0, 1}, {400, 420, 45, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.h) + "," +
                 std::to_string(c.v));
    Workbench bench;
    test::RecordingObserver ui;
    bench.Observer = &ui;
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    test::PrepareBench(bench, pic);
    bench.HScroll1.Value = c.h;
    bench.VScroll1.Value = c.v;
    bench.Picture17.Cls();
    DrawPlaylist(bench);
    const test::RefImage want = test::RefPlaylist(*pic, c.h, c.v);
    EXPECT_EQ(test::FirstDifference(*bench.Picture17.Image(), want), "");
    EXPECT_EQ(test::FirstDifference(*bench.Picture17.GetPicture(), want), "") << "not committed";
    EXPECT_EQ(ui.progress, (std::vector<int>{100, 110, 120}));
  }
}

// Each call starts from a fresh grey sheet, whatever an earlier build left committed on the
// canvas, so the parts no copy reaches (the pressed menu items) are shaded only once.
TEST(Playlist, EveryCallStartsFromAFreshSheet) {
  Workbench bench;
  const PicturePtr pic = test::PatternPicture(480, 460);
  test::PrepareBench(bench, pic);
  bench.HScroll1.Value = 9;
  bench.VScroll1.Value = 4;
  const test::RefImage want = test::RefPlaylist(*pic, 9, 4);
  for (int build = 0; build < 3; ++build) {
    bench.Picture17.Cls();  // as the build driver does before every build
    DrawPlaylist(bench);
    EXPECT_EQ(test::FirstDifference(*bench.Picture17.Image(), want), "") << "build " << build;
  }
  // A pressed menu item keeps the grey where the template keeps it.
  const PicturePtr tmpl = LoadResPicture(105);
  ASSERT_EQ(tmpl->At(23 + 10, 111 + 1), kKeyGreen);
  EXPECT_EQ(bench.Picture17.Point(23 + 10, 111 + 1), kLightGrey);
}

}  // namespace
}  // namespace tarvel
