#include <gtest/gtest.h>

#include "core/Workbench.h"
#include "eqpl/eqmin.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

Color Before(int x, int y) { return ColorOf((x * 3 + 40) % 256, (y * 9) % 256, 200); }

// eq_ex.bmp from the picture at the top of the equalizer's region: the copies, template 111
// with its pure red marks painted black, and the earlier content of the canvas shaded
// where no copy paints; committed.
TEST(EqualizerShade, ComposesTheSheetFromThePicture) {
  struct Case {
    int width, height, h, v;
  } cases[] = {{480, 460, 0, 0}, {480, 460, 203, 114}, {278, 347, 1, 1}, {400, 420, 77, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
    Workbench bench;
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    test::PrepareBench(bench, pic);
    bench.HScroll1.Value = c.h;
    bench.VScroll1.Value = c.v;
    bench.Picture26.SetPicture(test::MakePicture(275, 82, Before));
    DrawEqualizerShade(bench);
    const test::RefImage want =
        test::RefEqualizerShade(*pic, c.h, c.v, test::RefImage(*test::MakePicture(275, 82, Before)));
    EXPECT_EQ(test::FirstDifference(*bench.Picture26.Image(), want), "");
    EXPECT_EQ(test::FirstDifference(*bench.Picture26.GetPicture(), want), "") << "not committed";
  }
}

// Every pure red pixel of template 111 comes out pure black, whatever lay under it, and the
// template has such marks only in rows 30 to 36 of columns 1 to 19.
TEST(EqualizerShade, PureRedMarksComeOutBlack) {
  Workbench bench;
  test::PrepareBench(bench, test::PatternPicture(480, 460));
  bench.Picture26.SetPicture(SolidPicture(275, 82, kWhite));
  DrawEqualizerShade(bench);
  const PicturePtr tmpl = LoadResPicture(111);
  int red = 0;
  for (int y = 0; y < 82; ++y)
    for (int x = 0; x < 275; ++x)
      if (tmpl->At(x, y) == kPureRed) {
        ++red;
        EXPECT_TRUE(y >= 30 && y <= 36 && x >= 1 && x <= 19) << x << "," << y;
        EXPECT_EQ(bench.Picture26.Point(x, y), kBlack) << x << "," << y;
      }
  EXPECT_GT(red, 0);
}

}  // namespace
}  // namespace tarvel
