// The main-window sheets, each generator on its own, against sheets expected from the layouts.
#include <gtest/gtest.h>

#include "core/Templates.h"
#include "skin/Generators.h"
#include "tests/TestSupport.h"
#include "tests/skin/SpriteSupport.h"

namespace tarvel {
namespace {

using test::Sheet;
using test::Style;

// A picture and the main window's offset in it, named for SCOPED_TRACE.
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

// Every generator here draws from the standard templates; the expected sheets load the same
// templates by id.
const SkinTemplates& Templates() { return StandardTemplates(); }

TEST(DrawShuffleRepeat, BothStyles) {
  for (const Scene& s : Scenes()) {
    for (Style style : {Style::One, Style::Two}) {
      SCOPED_TRACE(std::string(s.name) + (style == Style::One ? " style 1" : " style 2"));
      // p carries the request and the sheets that DrawShuffleRepeat reads and writes.
      test::Prepared p = test::PrepareSprites(s.picture, s.h, s.v, style);
      const auto bg = test::MainBackground(*s.picture, s.h, s.v);
      DrawShuffleRepeat(p.request, p.sheets, Templates());
      // The expected sheet starts as a 92 x 85 control-face sheet and takes the template that
      // matches the style.
      const Sheet want = test::ExpectedShufrep(bg, *LoadTemplate(ShuffleTemplate(style)), Sheet(92, 85, kControlFace));
      ASSERT_EQ(test::FirstDifference(*p.sheets[SheetId::ShuffleRepeat].Image(), want), "");
    }
  }
}

TEST(DrawShuffleRepeat, UncoveredPartsAreShadedOnceFromTheBackgroundColour) {
  for (Style style : {Style::One, Style::Two}) {
    test::Prepared p = test::PrepareSprites(test::PatternPicture(), 11, 22, style);
    DrawShuffleRepeat(p.request, p.sheets, Templates());
    const Canvas& sheet = p.sheets[SheetId::ShuffleRepeat];
    // Row 60 is darkened by both templates; the block at (75, 0) by the ShuffleRepeatOne template only.
    EXPECT_EQ(sheet.PixelAt(10, 60), test::RefShade(kControlFace, -96));
    // Style two leaves that block at the plain control face, since only the first template darkens
    // it; a pixel darkened twice would not equal RefShade(kControlFace, -96).
    EXPECT_EQ(sheet.PixelAt(80, 30), style == Style::One ? test::RefShade(kControlFace, -96) : kControlFace);
  }
}

TEST(DrawMonoStereo, LitFacesEmbossedUnlitFacesPlain) {
  for (const Scene& s : Scenes()) {
    SCOPED_TRACE(s.name);
    test::Prepared p = test::PrepareSprites(s.picture, s.h, s.v);
    const Sheet want = test::ExpectedMonoster(test::MainBackground(*s.picture, s.h, s.v), *LoadTemplate(TemplateId::MonoStereo));
    DrawMonoStereo(p.request, p.sheets, Templates());
    ASSERT_EQ(test::FirstDifference(*p.sheets[SheetId::MonoStereo].Image(), want), "");
  }
}

TEST(DrawBalance, TrackFramesAndBevelledKnobs) {
  for (const Scene& s : Scenes()) {
    SCOPED_TRACE(s.name);
    test::Prepared p = test::PrepareSprites(s.picture, s.h, s.v);
    // DrawBalance takes no templates; its expected sheet starts from a 47 x 433 control-face
    // sheet.
    const Sheet want = test::ExpectedBalance(test::MainBackground(*s.picture, s.h, s.v), Sheet(47, 433, kControlFace));
    DrawBalance(p.request, p.sheets);
    ASSERT_EQ(test::FirstDifference(*p.sheets[SheetId::Balance].Image(), want), "");
  }
}

// Checks numbers.bmp, playpaus.bmp, the colon and that nothing else of the main background
// changed.
void ExpectNumbers(const SkinSheets& sheets, const test::Background& bg, const std::string& trace) {
  SCOPED_TRACE(trace);
  // Digits are coloured from the background area from (36, 26) to (98, 38) and the play/pause
  // indicator from (24, 28) to (34, 36); each area yields a background and a foreground.
  const test::RefColors digits = test::RefSheetColors(bg, 36, 26, 98, 38);
  const test::RefColors indicator = test::RefSheetColors(bg, 24, 28, 34, 36);
  ASSERT_EQ(test::FirstDifference(*sheets[SheetId::Numbers].Image(), test::ExpectedTwoColour(*LoadTemplate(TemplateId::Numbers), digits)), "");
  ASSERT_EQ(test::FirstDifference(*sheets[SheetId::PlayPause].Image(), test::ExpectedTwoColour(*LoadTemplate(TemplateId::PlayPause), indicator)), "");
  const Canvas& main = sheets[SheetId::Main];
  // The main sheet is compared with its picture from GetPicture: over the 275 x 116 area only the
  // four colon pixels, columns 73 and 74 on rows 30 and 34, may differ, and they take the digits'
  // foreground.
  const PicturePtr before = main.GetPicture();
  for (int y = 0; y < 116; ++y) {
    for (int x = 0; x < 275; ++x) {
      const bool colon = (x == 73 || x == 74) && (y == 30 || y == 34);
      ASSERT_EQ(main.PixelAt(x, y), colon ? digits.foreground : before->At(x, y)) << x << "," << y;
    }
  }
}

TEST(DrawNumbers, SheetsAndColonFromTheSampledColours) {
  for (const Scene& s : Scenes()) {
    test::Prepared p = test::PrepareSprites(s.picture, s.h, s.v);
    // DrawNumbers runs before DrawPlayPause, the order in which the build driver reports them.
    DrawNumbers(p.request, p.sheets, Templates());
    DrawPlayPause(p.request, p.sheets, Templates());
    ExpectNumbers(p.sheets, test::MainBackground(*s.picture, s.h, s.v), s.name);
  }
}

// Uniform pictures: the sample areas average to the picture's colour. The colon is painted
// after the digits are measured; measured afterwards, it would shift the average of a
// uniform area (four pixels of 819).
TEST(DrawNumbers, WorkedColoursOnUniformBackgrounds) {
  struct Case {
    Color picture, foreground;
  };
  // On one colour both sample areas average to that colour, so each sheet's background is the
  // picture's colour and the foreground follows from it alone; for mid-grey 127 it is white.
  const Case cases[] = {
      {ColorOf(0, 0, 0), ColorOf(241, 241, 241)},
      {ColorOf(255, 255, 255), ColorOf(18, 18, 18)},
      {ColorOf(200, 100, 50), ColorOf(21, 166, 239)},
      {ColorOf(127, 127, 127), ColorOf(255, 255, 255)},
  };
  const PicturePtr digits = LoadTemplate(TemplateId::Numbers), indicator = LoadTemplate(TemplateId::PlayPause);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // A solid 300 x 360 picture at offset 10, 10 keeps every sample area uniform.
    test::Prepared p = test::PrepareSprites(SolidPicture(300, 360, c.picture), 10, 10);
    DrawNumbers(p.request, p.sheets, Templates());
    DrawPlayPause(p.request, p.sheets, Templates());
    for (const auto& [tmpl, id] : {std::pair{digits, SheetId::Numbers}, std::pair{indicator, SheetId::PlayPause}}) {
      const Canvas& sheet = p.sheets[id];
      for (int y = 0; y < tmpl->Height(); ++y)
        for (int x = 0; x < tmpl->Width(); ++x)
          ASSERT_EQ(sheet.PixelAt(x, y), tmpl->At(x, y) == kKeyGreen ? c.picture : c.foreground) << x << "," << y;
    }
    EXPECT_EQ(p.sheets[SheetId::PlayPause].PixelAt(0, 4), c.foreground);   // the black column
    EXPECT_EQ(p.sheets[SheetId::PlayPause].PixelAt(32, 4), c.foreground);  // the black block
    // (74, 34) is one of the four colon pixels on the main sheet.
    EXPECT_EQ(p.sheets[SheetId::Main].PixelAt(74, 34), c.foreground);
  }
}

}  // namespace
}  // namespace tarvel
