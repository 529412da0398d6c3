// Whole builds: the files the title-bar, equalizer, shade-mode and playlist generators
// contribute, read back from the skin folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/PictureFile.h"
#include "skin/BuildSkin.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// Each test builds into its own temporary skins folder and records the build's progress through
// ui; Request points the request's skinsFolder there so the written files can be read back.
struct SheetsFixture : ::testing::Test {
  test::TempDir skins;
  test::RecordingObserver ui;

  SkinRequest Request(const PicturePtr& pic, int h, int v) {
    SkinRequest request = test::RequestFor(pic, h, v);
    request.skinsFolder = skins.Path().string();
    return request;
  }
};

// The six sheets and the name strip of main.bmp, at both ends of the offset ranges, with
// both equalizer heights.
TEST_F(SheetsFixture, TheSixSheetsAreWhatTheLayoutsDefine) {
  struct Case {
    int width, height, h, v;
    bool tall, groove;
    std::string name;
  } cases[] = {
      {480, 460, 0, 0, true, false, ""},
      {480, 460, 203, 114, true, true, ""},
      {480, 460, 203, 114, false, false, "Tarvel"},
      {278, 347, 1, 1, false, true, "我的皮肤"},
      {300, 400, 13, 54, true, false, "Gyp"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own folder, skin0 to skin4, inside the one temporary skins folder, so no
    // build reads or overwrites another case's files.
    const std::string folder = "skin" + std::to_string(n++);
    SCOPED_TRACE(folder + " " + c.name);
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    SkinRequest request = Request(pic, c.h, c.v);
    // tall picks whether the equalizer sliders are shown; groove switches the position bar to the
    // sunken style.
    request.equalizerSliders = c.tall ? EqualizerSliders::Shown : EqualizerSliders::Hidden;
    if (c.groove) request.positionBarStyle = PositionBarStyle::Sunken;
    request.name = c.name;
    request.folderName = folder;
    // ASSERT ends the case when the build fails, since there would be no files to load.
    ASSERT_TRUE(BuildSkin(request, ui).Built());
    const auto dir = skins.Path() / folder;
    // The reference equalizer result is built over blank control-face sheets and supplies the
    // expected titlebar, eqmain, posbar and volume sheets and the main sheet's rows.
    const test::RefEqualizerResult eq =
        test::RefEqualizer(*pic, c.h, c.v, c.tall, c.groove, c.name, test::RefImage(307, 10, kControlFace),
                           test::RefImage(68, 418, kControlFace));
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "titlebar.bmp"), eq.titlebar), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "eqmain.bmp"), eq.eqmain), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "posbar.bmp"), eq.posbar), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "volume.bmp"), eq.volume), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "eq_ex.bmp"),
                                    test::RefEqualizerShade(*pic, c.h, c.v, test::RefImage(275, 82, kControlFace))),
              "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "pledit.bmp"), test::RefPlaylist(*pic, c.h, c.v)), "");
    const PicturePtr main = LoadPicture(dir / "main.bmp");
    // Only rows 0..13 of main.bmp, across its 275 columns, are compared: the name strip.
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 275; ++x) ASSERT_EQ(main->At(x, y), eq.main.At(x, y)) << x << "," << y;
  }
}

// The steps of the generators sit between those of the build driver, in the order the
// progress bar has always moved.
TEST_F(SheetsFixture, StepsAreReportedInOrder) {
  SkinRequest request = Request(test::PatternPicture(480, 460), 0, 0);
  request.name = request.folderName = "steps";
  ASSERT_TRUE(BuildSkin(request, ui).Built());
  using S = BuildStep;
  // The three playlist steps come before the driver's own Playlist step, and FirstSheetsSaved and
  // Finished close the list.
  const std::vector<BuildStep> expected = {
      S::MainBackground, S::EqualizerSprites, S::Equalizer,     S::ControlButtons, S::ShuffleRepeat,
      S::MonoStereo,     S::Balance,          S::PlaylistFrame, S::PlaylistTiles,  S::PlaylistMenus,
      S::Playlist,       S::Numbers,          S::PlayPause,     S::FirstSheetsSaved, S::Finished};
  EXPECT_EQ(ui.steps, expected);
}

}  // namespace
}  // namespace tarvel
