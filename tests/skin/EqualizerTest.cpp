#include <gtest/gtest.h>

#include "core/SkinMain.h"
#include "core/Workbench.h"
#include "eqpl/eqmain.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

Color Before(int x, int y) { return ColorOf((x * 13) % 256, (y * 5) % 256, (x + y) % 256); }

// The workbench as BuildSkin hands it to DrawEqualizer. The position and volume canvases
// hold leftovers, which the parts no copy paints must keep.
struct EqualizerFixture : ::testing::Test {
  Workbench bench;
  test::RecordingObserver ui;

  void Prepare(const PicturePtr& pic, int h, int v, bool tall, bool groove, const std::string& name) {
    test::PrepareBench(bench, pic);
    tall ? bench.SelectOption5() : bench.SelectOption6();
    groove ? bench.SelectOption4() : bench.SelectOption3();
    bench.HScroll1.Value = h;
    bench.VScroll1.Value = v;
    bench.Text1 = name;
    bench.Observer = &ui;
    bench.Picture5.SetPicture(test::MakePicture(307, 10, Before));
    bench.Picture6.SetPicture(test::MakePicture(68, 433, Before));
    bench.Picture3.Cls();
    DrawMainBackground(bench);
    for (Canvas* c : {&bench.Picture23, &bench.Picture12, &bench.Picture4, &bench.Picture16, &bench.Picture17}) c->Cls();
    bench.Picture4.PaintPicture(pic, 0, 0, 275, 116, h, v + 116);
  }
};

// eqmain.bmp (both heights), posbar.bmp and volume.bmp with its knobs, and the name in the
// backgrounds and titlebar.bmp, at the smallest, the largest and other offsets.
TEST_F(EqualizerFixture, ComposesTheThreeSheets) {
  struct Case {
    int width, height, h, v;
    bool tall, groove;
    std::string name;
  } cases[] = {
      {480, 460, 0, 0, true, false, ""},
      {480, 460, 203, 114, false, true, "Tarvel"},
      {480, 460, 203, 114, true, false, ""},
      {278, 347, 1, 1, true, true, "我的皮肤"},
      {278, 347, 0, 1, false, false, ""},
      {400, 420, 61, 37, false, false, "Gyp 皮肤"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.h) +
                 "," + std::to_string(c.v) + (c.tall ? " tall " : " short ") + c.name);
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    Prepare(pic, c.h, c.v, c.tall, c.groove, c.name);
    ui.progress.clear();
    DrawEqualizer(bench);
    const test::RefEqualizerResult want =
        test::RefEqualizer(*pic, c.h, c.v, c.tall, c.groove, c.name, test::RefImage(*test::MakePicture(307, 10, Before)),
                           test::RefImage(*test::MakePicture(68, 433, Before)));
    EXPECT_EQ(test::FirstDifference(*bench.Picture4.Image(), want.eqmain), "");
    EXPECT_EQ(test::FirstDifference(*bench.Picture5.Image(), want.posbar), "");
    EXPECT_EQ(test::FirstDifference(*bench.Picture6.Image(), want.volume), "");
    EXPECT_EQ(test::FirstDifference(*bench.Picture3.Image(), want.main), "");
    EXPECT_EQ(test::FirstDifference(*bench.Picture12.Image(), want.titlebar), "");
    EXPECT_EQ(ui.progress, std::vector<int>{20});
  }
}

// The volume sheet, read as a player reads it: the box of frame i starts at the listed
// column (lightened top row), frame rows are 15 apart, and the knobs are the middle of the
// volume track, sunken at x = 0 and raised at x = 15, with the column between them and the
// rest of rows 418 to 432 untouched.
TEST_F(EqualizerFixture, VolumeFramesAndKnobsWherePlayersReadThem) {
  const PicturePtr pic = test::PatternPicture(480, 460);
  Prepare(pic, 50, 60, true, false, "");
  DrawEqualizer(bench);
  const PicturePtr vol = bench.Picture6.Image();
  ASSERT_EQ(vol->Width(), 68);
  ASSERT_EQ(vol->Height(), 433);
  const std::vector<Color> main = test::RefMainBackground(*pic, 50, 60, false);
  auto bg = [&](int x, int y) { return main[static_cast<std::size_t>(y) * 275 + x]; };
  for (int i = 0; i < 28; ++i) {
    const int left = test::kVolumeBoxLeft[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(vol->At(left, 15 * i), test::RefShade(bg(107 + left, 57), 64));
    EXPECT_EQ(vol->At(left + 15, 15 * i + 12), test::RefShade(bg(107 + left + 15, 57 + 12), -64));
    if (left > 0) {
      EXPECT_EQ(vol->At(left - 1, 15 * i + 5), bg(107 + left - 1, 57 + 5));
    }
    if (i < 27) {
      EXPECT_EQ(vol->At(3, 15 * i + 14), Before(3, 15 * i + 14)) << "gap row painted";
    }
  }
  for (int y = 418; y < 433; ++y) {
    for (int x = 0; x < 68; ++x) {
      const bool pressed = y >= 422 && x <= 13, released = y >= 422 && x >= 15 && x <= 28;
      if (!pressed && !released) {
        ASSERT_EQ(vol->At(x, y), Before(x, y)) << x << "," << y;
        continue;
      }
      const int kx = pressed ? x : x - 15, ky = y - 422;
      Color want = bg(134 + kx, 58 + ky);
      const int edge = pressed ? -64 : 64;
      if (ky == 0 || (kx == 0 && ky < 10)) want = test::RefShade(want, edge);
      else if (ky == 10 || kx == 13) want = test::RefShade(want, -edge);
      ASSERT_EQ(vol->At(x, y), want) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tarvel
