// The main-window sheets as a whole build writes them, over several builds in one process.
#include <gtest/gtest.h>

#include "core/PictureFile.h"
#include "core/Templates.h"
#include "skin/BuildSkin.h"
#include "tests/TestSupport.h"
#include "tests/skin/SpriteSupport.h"

namespace tarvel {
namespace {

using test::Sheet;

// Loads the named file from the built folder and compares it with the expected sheet. It returns
// an empty string on a match, otherwise the file name followed by the first difference, so each
// EXPECT_EQ against "" reports which sheet differs and where.
std::string Check(const std::filesystem::path& folder, const char* file, const Sheet& want) {
  const std::string diff = test::FirstDifference(*LoadPicture(folder / file), want);
  return diff.empty() ? "" : std::string(file) + " " + diff;
}

TEST(BuildSheets, FilesMatchTheLayoutsBuildAfterBuild) {
  struct Case {
    const char* name;
    PicturePtr picture;
    // Offsets passed to test::RequestFor and test::MainBackground with the picture; the expected
    // sheets are derived from that same background.
    int h, v;
  };
  const Case cases[] = {
      {"pattern", test::PatternPicture(), 150, 3},
      {"noise", test::NoisePicture(11), 0, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir skins;
    test::RecordingObserver ui;
    SkinRequest request = test::RequestFor(c.picture, c.h, c.v);
    request.skinsFolder = skins.Path().string();
    const auto bg = test::MainBackground(*c.picture, c.h, c.v);
    // The digit colours are read from the background inside the box x 36..98, y 26..38. The loop
    // at the end checks main.bmp over this same box.
    const test::RefColors digits = test::RefSheetColors(bg, 36, 26, 98, 38);
    const test::RefColors indicator = test::RefSheetColors(bg, 24, 28, 34, 36);
    const Sheet monoster = test::ExpectedMonoster(bg, *LoadTemplate(TemplateId::MonoStereo));
    const Sheet balance = test::ExpectedBalance(bg, Sheet(47, 433, kControlFace));
    const Sheet numbers = test::ExpectedTwoColour(*LoadTemplate(TemplateId::Numbers), digits);
    const Sheet playpaus = test::ExpectedTwoColour(*LoadTemplate(TemplateId::PlayPause), indicator);

    // Style 1, then style 2, then style 1 again: every build starts from fresh sheets, so
    // nothing carries over from the build before.
    const ShuffleStyle styles[] = {ShuffleStyle::One, ShuffleStyle::Two, ShuffleStyle::One};
    // The expected sheets other than shufrep depend only on the picture and offsets, so they are
    // computed once and must match in every build.
    for (int build = 0; build < 3; ++build) {
      SCOPED_TRACE(build);
      request.shuffleStyle = styles[build];
      request.name = request.folderName = "skin" + std::to_string(build);
      ui.steps.clear();
      const BuildOutcome out = BuildSkin(request, ui);
      ASSERT_TRUE(out.Built()) << (ui.messages.empty() ? "" : ui.messages[0].text);
      // Recomputed on each build because its template follows the shuffle style of that build.
      const Sheet shufrep = test::ExpectedShufrep(bg, *LoadTemplate(ShuffleTemplate(styles[build])), Sheet(92, 85, kControlFace));
      EXPECT_EQ(Check(out.folder, "shufrep.bmp", shufrep), "");
      EXPECT_EQ(Check(out.folder, "monoster.bmp", monoster), "");
      EXPECT_EQ(Check(out.folder, "balance.bmp", balance), "");
      EXPECT_EQ(Check(out.folder, "numbers.bmp", numbers), "");
      EXPECT_EQ(Check(out.folder, "playpaus.bmp", playpaus), "");
      const PicturePtr main = LoadPicture(out.folder / "main.bmp");
      // main.bmp on disk must hold exactly the pixels of the background the outcome returns.
      EXPECT_EQ(main->Pixels(), out.mainBackground->Pixels());
      for (int y = 26; y <= 38; ++y) {
        for (int x = 36; x <= 98; ++x) {
          // Only four pixels, (73,30), (74,30), (73,34) and (74,34), take the digit foreground;
          // everything else in the box must stay background. ASSERT stops at the first stray pixel
          // rather than reporting hundreds.
          const bool colon = (x == 73 || x == 74) && (y == 30 || y == 34);
          ASSERT_EQ(main->At(x, y), colon ? digits.foreground : bg(x, y)) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvel
