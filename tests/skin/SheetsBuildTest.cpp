// Whole builds: the files the title-bar, equalizer, shade-mode and playlist generators
// contribute, read back from the skin folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/PictureFile.h"
#include "core/Workbench.h"
#include "eqpl/SkinBuild.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct SheetsFixture : ::testing::Test {
  test::TempDir skins;

  void Prepare(Workbench& bench, const PicturePtr& pic) {
    test::PrepareBench(bench, pic);
    bench.SkinsDir = skins.Path().string();
  }
};

// A fresh workbench per build, as the command line runs it: the six sheets and the name
// strip of main.bmp, at both ends of the offset ranges, with both equalizer heights.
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
    const std::string folder = "skin" + std::to_string(n++);
    SCOPED_TRACE(folder + " " + c.name);
    Workbench bench;
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    Prepare(bench, pic);
    c.tall ? bench.SelectOption5() : bench.SelectOption6();
    if (c.groove) bench.SelectOption4();
    bench.HScroll1.Value = c.h;
    bench.VScroll1.Value = c.v;
    bench.Text1 = c.name;
    bench.Text2 = folder;
    ASSERT_EQ(BuildSkin(bench).kind, BuildOutcome::Kind::Built);
    const auto dir = skins.Path() / folder;

    const test::RefEqualizerResult eq =
        test::RefEqualizer(*pic, c.h, c.v, c.tall, c.groove, c.name, test::RefImage(307, 10, kControlFace),
                           test::RefImage(68, 433, kControlFace));
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "titlebar.bmp"), eq.titlebar), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "eqmain.bmp"), eq.eqmain), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "posbar.bmp"), eq.posbar), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "volume.bmp"), eq.volume), "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "eq_ex.bmp"),
                                    test::RefEqualizerShade(*pic, c.h, c.v, test::RefImage(275, 82, kControlFace))),
              "");
    EXPECT_EQ(test::FirstDifference(*LoadPicture(dir / "pledit.bmp"), test::RefPlaylist(*pic, c.h, c.v)), "");
    const PicturePtr main = LoadPicture(dir / "main.bmp");
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 275; ++x) ASSERT_EQ(main->At(x, y), eq.main.At(x, y)) << x << "," << y;
  }
}

// Repeated builds in one workbench (as in the window) write the same sheets, byte for byte;
// only eq_ex.bmp, whose uncovered parts are shaded again on every build, may differ.
TEST_F(SheetsFixture, RepeatedBuildsWriteTheSameSheets) {
  Workbench bench;
  Prepare(bench, test::PatternPicture(480, 460));
  bench.HScroll1.Value = 120;
  bench.VScroll1.Value = 100;
  bench.Text1 = "同名 Name";
  for (const char* folder : {"first", "second", "third"}) {
    bench.Text2 = folder;
    ASSERT_EQ(BuildSkin(bench).kind, BuildOutcome::Kind::Built);
  }
  for (const char* file : {"main.bmp", "titlebar.bmp", "eqmain.bmp", "posbar.bmp", "volume.bmp", "pledit.bmp"}) {
    SCOPED_TRACE(file);
    const std::string first = Bytes(skins.Path() / "first" / file);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, Bytes(skins.Path() / "second" / file));
    EXPECT_EQ(first, Bytes(skins.Path() / "third" / file));
  }
}

// The progress values of the generators sit between those of the build driver.
TEST_F(SheetsFixture, GeneratorsReportTheirProgressInPlace) {
  Workbench bench;
  test::RecordingObserver ui;
  Prepare(bench, test::PatternPicture(480, 460));
  bench.Observer = &ui;
  bench.Text1 = bench.Text2 = "progress";
  ASSERT_EQ(BuildSkin(bench).kind, BuildOutcome::Kind::Built);
  auto index = [&](int value) {
    const auto it = std::find(ui.progress.begin(), ui.progress.end(), value);
    return it == ui.progress.end() ? -1 : static_cast<int>(it - ui.progress.begin());
  };
  for (auto [before, mine, after] : {std::tuple{10, 20, 30}, {90, 100, 110}, {100, 110, 120}, {110, 120, 140}}) {
    ASSERT_NE(index(mine), -1) << mine;
    EXPECT_LT(index(before), index(mine)) << mine;
    EXPECT_LT(index(mine), index(after)) << mine;
  }
}

}  // namespace
}  // namespace tarvel
