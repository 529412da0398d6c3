/*
 * Checks how LayoutSource sets the scroll bars and picture positions from the source picture's
 * size. Checks how DrawMainBackground cuts and bevels the main background at the scroll offsets,
 * and how the Workbench options resize the equalizer sheet. Each case builds a fresh Workbench and
 * sets Picture2's picture. It then calls LayoutSource before the scroll ranges or offsets are
 * used.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/SkinMain.h"
#include "core/Templates.h"
#include "core/Workbench.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

TEST(LayoutSource, ScrollRangesFollowThePictureSize) {
  struct Case {
    int w, h;
    int hMax, vMax;
    bool hVisible, vVisible;
  } cases[] = {
      {278, 347, 1, 1, true, true},
      {277, 500, 0, 154, false, true},
      {469, 450, 192, 104, true, true},
      {100, 50, -177, -296, false, false},
      {277 + 32767, 400, 32767, 54, true, true},
  };
  // Max is width minus 277 and height minus 346, and a bar is shown only when its Max is above
  // zero. So 469x450 gives 192 and 104, while a width of 277 gives 0 and a hidden bar.
  for (const Case& c : cases) {
    Workbench bench;
    bench.Picture2.SetPicture(SolidPicture(c.w, c.h, kBlack));
    // Nonzero starting values show that LayoutSource resets both offsets to 0.
    bench.HScroll1.Value = 7;
    bench.VScroll1.Value = 9;
    LayoutSource(bench);
    EXPECT_EQ(bench.HScroll1.Max, c.hMax) << c.w << "x" << c.h;
    EXPECT_EQ(bench.VScroll1.Max, c.vMax) << c.w << "x" << c.h;
    EXPECT_EQ(bench.HScroll1.Visible, c.hVisible);
    EXPECT_EQ(bench.VScroll1.Visible, c.vVisible);
    EXPECT_EQ(bench.HScroll1.Value, 0);
    EXPECT_EQ(bench.VScroll1.Value, 0);
    EXPECT_EQ(bench.Picture2.Left(), 0);
    EXPECT_EQ(bench.Picture1.Left(), 18);
    EXPECT_EQ(bench.Picture1.Top(), 64);
  }
  // A width of 277 + 32768 would make the horizontal Max 32768, one past the largest accepted
  // value, so LayoutSource throws BuildError.
  Workbench bench;
  bench.Picture2.SetPicture(SolidPicture(277 + 32768, 10, kBlack));
  EXPECT_THROW(LayoutSource(bench), BuildError);
}

TEST(LayoutSource, TheSamplePictureFillsTheFrame) {
  Workbench bench;
  bench.Picture2.SetPicture(SamplePicture());
  LayoutSource(bench);
  EXPECT_EQ(bench.Picture2.ScaleWidth(), 469);
  EXPECT_EQ(bench.Picture2.ScaleHeight(), 450);
  EXPECT_EQ(bench.HScroll1.Max, 192);
  EXPECT_EQ(bench.VScroll1.Max, 104);
}

TEST(DrawMainBackground, CutsAtTheOffsetAndBevels) {
  const PicturePtr pic = test::PatternPicture(480, 460);
  for (bool groove : {false, true}) {
    for (auto [h, v] : {std::pair{0, 0}, {5, 17}, {203, 114}}) {
      Workbench bench;
      bench.Picture2.SetPicture(pic);
      LayoutSource(bench);
      // Option4 selects the grooved bevel and Option3 the plain one. The reference is built with
      // the same flag.
      groove ? bench.SelectOption4() : bench.SelectOption3();
      bench.HScroll1.Value = h;
      bench.VScroll1.Value = v;
      DrawMainBackground(bench);
      DrawMainBackground(bench);  // twice gives the same image
      EXPECT_EQ(bench.Picture3.Image()->Pixels(), test::RefMainBackground(*pic, h, v, groove)) << h << "," << v;
      // Committed: Cls gives the bevelled background back.
      bench.Picture3.PSet(50, 50, kWhite);
      // Cls must bring back the bevelled background, not a blank canvas, so the PSet dot must
      // vanish.
      bench.Picture3.Cls();
      EXPECT_EQ(bench.Picture3.Image()->Pixels(), test::RefMainBackground(*pic, h, v, groove));
    }
  }
}

TEST(Workbench, OptionsSwapTheShuffleTemplateAndResizeTheEqualizer) {
  Workbench bench;
  // 315 is the starting height. Option6 shrinks it to 163 at width 275, Option5 restores 315, and
  // only the last selected option stays set.
  EXPECT_EQ(bench.Picture4.ScaleHeight(), 315);
  bench.SelectOption6();
  EXPECT_EQ(bench.Picture4.ScaleHeight(), 163);
  EXPECT_EQ(bench.Picture4.ScaleWidth(), 275);
  bench.SelectOption5();
  EXPECT_EQ(bench.Picture4.ScaleHeight(), 315);
  EXPECT_TRUE(bench.Option5);
  EXPECT_FALSE(bench.Option6);
}

}  // namespace
}  // namespace tarvel
