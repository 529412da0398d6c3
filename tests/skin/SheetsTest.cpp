// The main-window sheets, each generator on its own, against sheets expected from the layouts.
#include <gtest/gtest.h>

#include "core/Templates.h"
#include "sprites/balance.h"
#include "sprites/monost.h"
#include "sprites/number.h"
#include "sprites/shufrep.h"
#include "tests/TestSupport.h"
#include "tests/sprites/SpriteSupport.h"

namespace tarvel {
namespace {

using test::Sheet;
using test::Style;

struct Scene {
  const char* name;
  PicturePtr picture;
  int h, v;
};

// Pictures with saturated and dark channels at the smallest, a middle and the largest offsets.
std::vector<Scene> Scenes() {
  const PicturePtr pattern = test::PatternPicture();  // 480 x 460: offsets up to 203, 114
  const PicturePtr noise = test::NoisePicture(7);     // 420 x 400: offsets up to 143, 54
  return {{"pattern 0,0", pattern, 0, 0},     {"pattern 37,51", pattern, 37, 51},
          {"pattern max", pattern, 203, 114}, {"noise 0,0", noise, 0, 0},
          {"noise max", noise, 143, 54}};
}

TEST(DrawShuffleRepeat, BothStylesOnFreshAndRepeatedBuilds) {
  for (const Scene& s : Scenes()) {
    for (Style style : {Style::One, Style::Two}) {
      SCOPED_TRACE(std::string(s.name) + (style == Style::One ? " style 1" : " style 2"));
      Workbench bench;
      test::PrepareSprites(bench, s.picture, s.h, s.v, style);
      const auto bg = test::MainBackground(*s.picture, s.h, s.v);
      const PicturePtr tmpl = LoadResPicture(static_cast<int>(style));

      DrawShuffleRepeat(bench);
      const Sheet first = test::ExpectedShufrep(bg, *tmpl, Sheet(92, 85, kControlFace));
      ASSERT_EQ(test::FirstDifference(*bench.Picture10.Image(), first), "");
      // The canvas is neither cleared nor committed: a second run shades the uncopied parts again.
      DrawShuffleRepeat(bench);
      ASSERT_EQ(test::FirstDifference(*bench.Picture10.Image(), test::ExpectedShufrep(bg, *tmpl, first)), "");
      EXPECT_EQ(bench.Picture10.GetPicture(), nullptr);
    }
  }
}

TEST(DrawShuffleRepeat, StyleChangeSwapsOnlyTheGlyphs) {
  const PicturePtr picture = test::PatternPicture();
  Workbench bench;
  test::PrepareSprites(bench, picture, 11, 22, Style::One);
  const auto bg = test::MainBackground(*picture, 11, 22);
  DrawShuffleRepeat(bench);
  const Sheet first = test::ExpectedShufrep(bg, *LoadResPicture(102), Sheet(92, 85, kControlFace));
  bench.SelectOption2();
  DrawShuffleRepeat(bench);
  const Sheet second = test::ExpectedShufrep(bg, *LoadResPicture(110), first);
  ASSERT_EQ(test::FirstDifference(*bench.Picture10.Image(), second), "");
  // Template 110 leaves the block at (75, 0) alone; row 60 is darkened again.
  EXPECT_EQ(bench.Picture10.Point(80, 30), test::RefShade(kControlFace, -96));
  EXPECT_EQ(bench.Picture10.Point(80, 60), test::RefShade(kControlFace, -192));
}

TEST(DrawMonoStereo, LitFacesEmbossedUnlitFacesPlainAndRepeatable) {
  for (const Scene& s : Scenes()) {
    SCOPED_TRACE(s.name);
    Workbench bench;
    test::PrepareSprites(bench, s.picture, s.h, s.v);
    const Sheet want = test::ExpectedMonoster(test::MainBackground(*s.picture, s.h, s.v), *LoadResPicture(104));
    DrawMonoStereo(bench);
    ASSERT_EQ(test::FirstDifference(*bench.Picture14.Image(), want), "");
    DrawMonoStereo(bench);
    ASSERT_EQ(test::FirstDifference(*bench.Picture14.Image(), want), "");
  }
}

TEST(DrawBalance, TrackFramesAndBevelledKnobsAndRepeatable) {
  for (const Scene& s : Scenes()) {
    SCOPED_TRACE(s.name);
    Workbench bench;
    test::PrepareSprites(bench, s.picture, s.h, s.v);
    const Sheet want = test::ExpectedBalance(test::MainBackground(*s.picture, s.h, s.v), Sheet(47, 433, kControlFace));
    DrawBalance(bench);
    ASSERT_EQ(test::FirstDifference(*bench.Picture15.Image(), want), "");
    DrawBalance(bench);
    ASSERT_EQ(test::FirstDifference(*bench.Picture15.Image(), want), "");
  }
}

// Checks numbers.bmp, playpaus.bmp, the colon and that nothing else of the main background
// changed.
void ExpectNumbers(Workbench& bench, const test::Background& bg, const std::string& trace) {
  SCOPED_TRACE(trace);
  const test::RefColors digits = test::RefSheetColors(bg, 36, 26, 98, 38);
  const test::RefColors indicator = test::RefSheetColors(bg, 24, 28, 34, 36);
  ASSERT_EQ(test::FirstDifference(*bench.Picture20.Image(), test::ExpectedTwoColour(*LoadResPicture(107), digits)), "");
  ASSERT_EQ(test::FirstDifference(*bench.Picture22.Image(), test::ExpectedTwoColour(*LoadResPicture(108), indicator)), "");
  const PicturePtr before = bench.Picture3.GetPicture();
  for (int y = 0; y < 116; ++y) {
    for (int x = 0; x < 275; ++x) {
      const bool colon = (x == 73 || x == 74) && (y == 30 || y == 34);
      ASSERT_EQ(bench.Picture3.Point(x, y), colon ? digits.foreground : before->At(x, y)) << x << "," << y;
    }
  }
}

TEST(DrawNumbers, SheetsAndColonFromTheSampledColours) {
  for (const Scene& s : Scenes()) {
    Workbench bench;
    test::RecordingObserver ui;
    bench.Observer = &ui;
    test::PrepareSprites(bench, s.picture, s.h, s.v);
    DrawNumbers(bench);
    ExpectNumbers(bench, test::MainBackground(*s.picture, s.h, s.v), s.name);
    EXPECT_EQ(ui.progress, std::vector<int>{130});
  }
}

// Uniform pictures: the sample areas average to the picture's colour. The colon is painted
// after the digits are measured; measured afterwards, it would shift the average of a
// uniform area (four pixels of 819).
TEST(DrawNumbers, WorkedColoursOnUniformBackgrounds) {
  struct Case {
    Color picture, foreground;
  };
  const Case cases[] = {
      {ColorOf(0, 0, 0), ColorOf(241, 241, 241)},
      {ColorOf(255, 255, 255), ColorOf(18, 18, 18)},
      {ColorOf(200, 100, 50), ColorOf(21, 166, 239)},
      {ColorOf(127, 127, 127), ColorOf(255, 255, 255)},
  };
  const PicturePtr digits = LoadResPicture(107), indicator = LoadResPicture(108);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Workbench bench;
    test::PrepareSprites(bench, SolidPicture(300, 360, c.picture), 10, 10);
    for (int run = 0; run < 2; ++run) {
      DrawNumbers(bench);
      for (const auto& [tmpl, sheet] : {std::pair{digits, &bench.Picture20}, std::pair{indicator, &bench.Picture22}}) {
        for (int y = 0; y < tmpl->Height(); ++y)
          for (int x = 0; x < tmpl->Width(); ++x)
            ASSERT_EQ(sheet->Point(x, y), tmpl->At(x, y) == kKeyGreen ? c.picture : c.foreground) << x << "," << y;
      }
      EXPECT_EQ(bench.Picture22.Point(0, 4), c.foreground);   // the black column
      EXPECT_EQ(bench.Picture22.Point(32, 4), c.foreground);  // the black block
      EXPECT_EQ(bench.Picture3.Point(74, 34), c.foreground);
      bench.Picture3.Cls();  // as a new build would start from the committed background
    }
  }
}

}  // namespace
}  // namespace tarvel
