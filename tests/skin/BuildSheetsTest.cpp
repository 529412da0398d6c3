// The main-window sheets as a whole build writes them, over repeated builds in one process.
#include <gtest/gtest.h>

#include "core/PictureFile.h"
#include "core/Templates.h"
#include "eqpl/SkinBuild.h"
#include "tests/TestSupport.h"
#include "tests/sprites/SpriteSupport.h"

namespace tarvel {
namespace {

using test::Sheet;

std::string Check(const std::filesystem::path& folder, const char* file, const Sheet& want) {
  const std::string diff = test::FirstDifference(*LoadPicture(folder / file), want);
  return diff.empty() ? "" : std::string(file) + " " + diff;
}

TEST(BuildSheets, FilesMatchTheLayoutsBuildAfterBuild) {
  struct Case {
    const char* name;
    PicturePtr picture;
    int h, v;
  };
  const Case cases[] = {
      {"pattern", test::PatternPicture(), 150, 3},
      {"noise", test::NoisePicture(11), 0, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir skins;
    Workbench bench;
    test::RecordingObserver ui;
    test::PrepareSprites(bench, c.picture, c.h, c.v);
    bench.SkinsDir = skins.Path().string();
    bench.Observer = &ui;
    const auto bg = test::MainBackground(*c.picture, c.h, c.v);
    const test::RefColors digits = test::RefSheetColors(bg, 36, 26, 98, 38);
    const test::RefColors indicator = test::RefSheetColors(bg, 24, 28, 34, 36);
    const Sheet monoster = test::ExpectedMonoster(bg, *LoadResPicture(104));
    const Sheet balance = test::ExpectedBalance(bg, Sheet(47, 433, kControlFace));
    const Sheet numbers = test::ExpectedTwoColour(*LoadResPicture(107), digits);
    const Sheet playpaus = test::ExpectedTwoColour(*LoadResPicture(108), indicator);

    // Style 1, then style 2, then style 1 again: the shuffle/repeat sheet carries over what no
    // copy paints; every other sheet is the same each time.
    Sheet shufrep(92, 85, kControlFace);
    const int styles[] = {102, 110, 102};
    for (int build = 0; build < 3; ++build) {
      SCOPED_TRACE(build);
      styles[build] == 102 ? bench.SelectOption1() : bench.SelectOption2();
      bench.Text1 = bench.Text2 = "skin" + std::to_string(build);
      ui.progress.clear();
      const BuildOutcome out = BuildSkin(bench);
      ASSERT_EQ(out.kind, BuildOutcome::Kind::Built) << (ui.messages.empty() ? "" : ui.messages[0].text);
      shufrep = test::ExpectedShufrep(bg, *LoadResPicture(styles[build]), shufrep);
      EXPECT_EQ(Check(out.folder, "shufrep.bmp", shufrep), "");
      EXPECT_EQ(Check(out.folder, "monoster.bmp", monoster), "");
      EXPECT_EQ(Check(out.folder, "balance.bmp", balance), "");
      EXPECT_EQ(Check(out.folder, "numbers.bmp", numbers), "");
      EXPECT_EQ(Check(out.folder, "playpaus.bmp", playpaus), "");
      const PicturePtr main = LoadPicture(out.folder / "main.bmp");
      for (int y = 26; y <= 38; ++y) {
        for (int x = 36; x <= 98; ++x) {
          const bool colon = (x == 73 || x == 74) && (y == 30 || y == 34);
          ASSERT_EQ(main->At(x, y), colon ? digits.foreground : bg(x, y)) << x << "," << y;
        }
      }
      // The digits step the bar back from 140 to 130 before the driver sets 150.
      const auto at140 = std::find(ui.progress.begin(), ui.progress.end(), 140);
      ASSERT_NE(at140, ui.progress.end());
      EXPECT_EQ(std::vector<int>(at140, at140 + 3), (std::vector<int>{140, 130, 150}));
    }
    // Three builds darkened row 60 three times; the block at (75, 0) only under template 102.
    EXPECT_EQ(shufrep.At(10, 60), test::RefShade(test::RefShade(test::RefShade(kControlFace, -96), -96), -96));
    EXPECT_EQ(shufrep.At(80, 30), test::RefShade(test::RefShade(kControlFace, -96), -96));
  }
}

}  // namespace
}  // namespace tarvel
