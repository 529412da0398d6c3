/*
 * Drives BuildSkin end to end against a temporary skins folder, a workbench prepared with a
 * pattern picture, and an observer that records what the build reports. Each test sets the bench's
 * option, scroll or name fields. It then calls BuildSkin with the stock generators or a replaced
 * set. Finally it checks the returned outcome, the files on disk, and the recorded messages,
 * progress, show and close counts. The failure tests also check that the skins folder holds
 * nothing beyond what was there before the build.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/BuildSkin.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinMain.h"
#include "core/Workbench.h"
#include "eqpl/SkinBuild.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// The listing the tests expect in a built skin folder, compared as one whole vector, so both the
// entries and their order must match what test::FileNames returns.
const std::vector<std::string> kThirteen = {
    "balance.bmp", "cbuttons.bmp", "eq_ex.bmp",    "eqmain.bmp",   "main.bmp",
    "monoster.bmp", "numbers.bmp", "playpaus.bmp", "pledit.bmp",   "posbar.bmp",
    "shufrep.bmp",  "titlebar.bmp", "volume.bmp",
};

struct BuildFixture : ::testing::Test {
  test::TempDir skins;
  Workbench bench;
  test::RecordingObserver ui;

  void SetUp() override {
    test::PrepareBench(bench, test::PatternPicture());
    bench.SkinsDir = skins.Path().string();
    bench.Observer = &ui;
  }
  // Puts the same name in both text fields before building; the tests that call BuildSkin directly
  // set only Text2, and that is enough for their name checks.
  BuildOutcome Build(const std::string& folder) {
    bench.Text1 = folder;
    bench.Text2 = folder;
    return BuildSkin(bench);
  }
};

TEST_F(BuildFixture, WritesExactlyTheThirteenSheetsAtTheirSizes) {
  for (bool shortEqualizer : {false, true}) {
    // SelectOption6 gives the short equalizer sheet, 163 rows high, and SelectOption5 the tall
    // one, 315 rows, as the size table below checks.
    shortEqualizer ? bench.SelectOption6() : bench.SelectOption5();
    const std::string name = shortEqualizer ? "short" : "tall";
    // The name is padded with spaces so the folder check shows them trimmed: "  tall " builds into
    // skins/tall.
    const BuildOutcome out = Build("  " + name + " ");
    ASSERT_EQ(out.kind, BuildOutcome::Kind::Built);
    EXPECT_EQ(out.folder, skins.Path() / name);
    EXPECT_EQ(test::FileNames(out.folder), kThirteen);
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"main.bmp", {275, 116}},    {"eqmain.bmp", {275, shortEqualizer ? 163 : 315}},
        {"posbar.bmp", {307, 10}},   {"cbuttons.bmp", {136, 36}},
        {"shufrep.bmp", {92, 85}},   {"titlebar.bmp", {344, 87}},
        {"monoster.bmp", {58, 24}},  {"balance.bmp", {47, 433}},
        {"pledit.bmp", {280, 190}},  {"numbers.bmp", {99, 13}},
        {"playpaus.bmp", {42, 9}},   {"eq_ex.bmp", {275, 82}},
    };
    for (const auto& [file, size] : sizes) {
      const PicturePtr p = LoadPicture(out.folder / file);
      EXPECT_EQ(p->Width(), size.first) << file;
      EXPECT_EQ(p->Height(), size.second) << file;
    }
    // Only the width of volume.bmp is fixed here; its height is not checked.
    EXPECT_EQ(LoadPicture(out.folder / "volume.bmp")->Width(), 68);
  }
  // These run once after both builds, so neither build may close the window or raise a message.
  EXPECT_EQ(ui.success, "保存皮肤成功！");
  EXPECT_EQ(ui.closed, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BuildFixture, ReportsProgressInOrder) {
  ASSERT_EQ(Build("p").kind, BuildOutcome::Kind::Built);
  // The driver's values with those the equalizer (20), playlist (100, 110, 120) and digits
  // (130, a step back) generators set themselves.
  const std::vector<int> expected = {10, 20, 30, 40, 60, 80, 90, 100, 110, 120, 140, 130, 150, 160, 180};
  EXPECT_EQ(ui.progress, expected);
}

TEST_F(BuildFixture, FailuresShowTheirMessageAndLeaveNothingBehind) {
  ASSERT_EQ(Build("Existing").kind, BuildOutcome::Kind::Built);
  ui.messages.clear();
  struct Case {
    std::string skinsDir;  // empty: the fixture's folder
    std::string folder;
    int code;
    std::string text;
  } cases[] = {
      {"", "", kErrPathFileAccess, "请输入皮肤名称！"},
      {"", "    ", kErrPathFileAccess, "请输入皮肤名称！"},
      {"", "Existing", kErrPathFileAccess, "已经有一个名为\"Existing\" 的皮肤存在！"},
      {"", " Existing ", kErrPathFileAccess, "已经有一个名为\"Existing\" 的皮肤存在！"},
      {(skins.Path() / "gone").string(), "x", kErrPathNotFound, "请先定位Winamp的皮肤目录！"},
      {"-", "x", kErrPathNotFound, "请先定位Winamp的皮肤目录！"},
      {"", "../escape", kErrBadFileName, msg::BadFolderName("../escape")},
      {"", "a/b", kErrBadFileName, msg::BadFolderName("a/b")},
      {"", "a\\b", kErrBadFileName, msg::BadFolderName("a\\b")},
      {"", "..", kErrBadFileName, msg::BadFolderName("..")},
      {"", ".", kErrBadFileName, msg::BadFolderName(".")},
      {"", "C:skin", kErrBadFileName, msg::BadFolderName("C:skin")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // An empty skinsDir keeps the fixture's folder, "-" stands for an unset skins folder, and any
    // other value is used as given, such as a folder that does not exist.
    bench.SkinsDir = c.skinsDir.empty() ? skins.Path().string() : (c.skinsDir == "-" ? "" : c.skinsDir);
    // The recorder is reset per case, so each case must raise exactly one warning and close once
    // by itself.
    ui = {};
    const BuildOutcome out = Build(c.folder);
    EXPECT_EQ(out.kind, BuildOutcome::Kind::Failed);
    EXPECT_EQ(out.code, c.code);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.text);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.closed, 1);
    // After every refusal the skins folder still holds only the first build, with all thirteen
    // sheets.
    EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{"Existing"});
    EXPECT_EQ(test::FileNames(skins.Path() / "Existing"), kThirteen);
  }
  // The escaping name must not have made a folder beside the temporary one either.
  EXPECT_FALSE(std::filesystem::exists(skins.Path().parent_path() / "escape"));
}

TEST_F(BuildFixture, AFailingStepRemovesWhatTheBuildCreated) {
  // A generator that fails midway, and one that blocks the writing of a sheet.
  Generators failing;
  // Throwing from DrawControlButtons stops the build partway with that generator's own code.
  failing.DrawControlButtons = [](Workbench&) { throw BuildError(kErrInvalidPicture, "boom"); };
  Generators blocking;
  // Making a folder where pledit.bmp is to be written makes writing that sheet fail, which the
  // build reports as kErrDeviceIo.
  blocking.DrawEqualizerShade = [](Workbench& b) {
    std::filesystem::create_directory(std::filesystem::path(b.SkinsDir) / "Blocked" / "pledit.bmp");
  };
  for (const auto& [gens, code] : {std::pair{failing, int(kErrInvalidPicture)}, {blocking, int(kErrDeviceIo)}}) {
    ui = {};
    bench.Text2 = "Blocked";
    const BuildOutcome out = BuildSkin(bench, gens);
    EXPECT_EQ(out.code, code);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "在生成皮肤时产生错误 " + std::to_string(code) + " !");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].title, "错误");
    // If the build left Blocked holding only this folder, removing it would still leave Blocked,
    // so the check below passes only when the build's own cleanup took the whole folder away.
    std::filesystem::remove(skins.Path() / "Blocked" / "pledit.bmp");
    EXPECT_FALSE(std::filesystem::exists(skins.Path() / "Blocked"));
  }
}

TEST_F(BuildFixture, APictureThatDoesNotFillTheFrameIsRefusedBeforeAnything) {
  // Width 277 and height 346 are each refused while the other side is ample, and 278 x 347 builds.
  for (auto [w, h, ok] : {std::tuple{277, 400, false}, {400, 346, false}, {278, 347, true}}) {
    test::PrepareBench(bench, test::PatternPicture(w, h));
    ui = {};
    const std::string name = std::to_string(w) + "x" + std::to_string(h);
    const BuildOutcome out = Build(name);
    if (ok) {
      EXPECT_EQ(out.kind, BuildOutcome::Kind::Built);
      continue;
    }
    EXPECT_EQ(out.kind, BuildOutcome::Kind::TooSmall);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "您调入的图片太小，图片尺寸必须大于275*330像素！");
    // A refused picture is never shown and no folder is created for it.
    EXPECT_EQ(ui.shown, 0);
    EXPECT_FALSE(std::filesystem::exists(skins.Path() / name));
  }
}

TEST_F(BuildFixture, TheEqualizerBackgroundIsCutBelowTheMainOne) {
  // The scroll values offset the cut: eqmain pixel (x, y) must equal the pattern at (11 + x, 13 +
  // 116 + y), so its top-left is pattern (11, 129), 116 rows below the scroll offset.
  bench.HScroll1.Value = 11;
  bench.VScroll1.Value = 13;
  // Even with an empty Generators set, the build writes eqmain.bmp cut from the picture, and that
  // sheet is all this test reads.
  Generators none;
  ASSERT_EQ(BuildSkin(bench, none).kind, BuildOutcome::Kind::Failed);  // no name yet
  bench.Text2 = "eq";
  ASSERT_EQ(BuildSkin(bench, none).kind, BuildOutcome::Kind::Built);
  const PicturePtr eq = LoadPicture(skins.Path() / "eq" / "eqmain.bmp");
  // Every seventh column of every fifth row within the first 116 rows is sampled.
  for (int y = 0; y < 116; y += 5)
    for (int x = 0; x < 275; x += 7) ASSERT_EQ(eq->At(x, y), test::PatternColor(11 + x, 13 + 116 + y));
}

}  // namespace
}  // namespace tarvel
