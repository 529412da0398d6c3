/*
 * Builds skins through BuildSkin with a stub generator for a complete skin's further files, then
 * checks which files land in the skin folder and in the archive. The fixture prepares a workbench
 * on a pattern picture, with empty skins and out folders under a temporary directory. Build names
 * the target folder and clears the recorder before each run. The failing cases check that the
 * error reaches the observer exactly once and that the build leaves none of its files behind.
 */
#include <gtest/gtest.h>


#include "core/BuildSkin.h"
#include "core/Errors.h"
#include "core/SkinArchive.h"
#include "core/Workbench.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// File names of a plain build in sorted order, the order the folder listing is compared in.
const std::vector<std::string> kThirteen = {
    "balance.bmp", "cbuttons.bmp", "eq_ex.bmp",    "eqmain.bmp",   "main.bmp",
    "monoster.bmp", "numbers.bmp", "playpaus.bmp", "pledit.bmp",   "posbar.bmp",
    "shufrep.bmp",  "titlebar.bmp", "volume.bmp",
};

// Two further files whose contents tell the builds apart.
std::vector<SkinFile> TwoExtras(Workbench& bench) {
  // The second byte is the length of Text2, which Build sets to the folder name, so the folder
  // "whole" yields {'a', 5}.
  return {{"a.txt", {'a', static_cast<unsigned char>(bench.Text2.size())}}, {"b.bmp", {'b'}}};
}

struct CompleteFixture : ::testing::Test {
  test::TempDir dir;
  Workbench bench;
  test::RecordingObserver ui;
  Generators gens;

  void SetUp() override {
    test::PrepareBench(bench, test::PatternPicture());
    fs::create_directory(dir.Path() / "skins");
    fs::create_directory(dir.Path() / "out");
    bench.SkinsDir = (dir.Path() / "skins").string();
    bench.Observer = &ui;
    gens.DrawCompleteSkin = &TwoExtras;
  }
  BuildOutcome Build(const std::string& folder) {
    bench.Text2 = folder;
    // Clears messages and progress from any earlier build, so each check sees only this build's
    // reports.
    ui = {};
    return BuildSkin(bench, gens);
  }
};

TEST_F(CompleteFixture, TheFurtherFilesAreWrittenOnlyForACompleteSkin) {
  ASSERT_EQ(Build("plain").kind, BuildOutcome::Kind::Built);
  EXPECT_EQ(test::FileNames(dir.Path() / "skins" / "plain"), kThirteen);

  bench.CompleteSkin = true;
  ASSERT_EQ(Build("whole").kind, BuildOutcome::Kind::Built);
  std::vector<std::string> fifteen = kThirteen;
  // Both extras sort first: "a.txt" comes before "balance.bmp", and so does "b.bmp", because '.'
  // sorts below 'a'.
  fifteen.insert(fifteen.begin(), {"a.txt", "b.bmp"});
  EXPECT_EQ(test::FileNames(dir.Path() / "skins" / "whole"), fifteen);
  EXPECT_EQ(test::ReadBytes(dir.Path() / "skins" / "whole" / "a.txt"), (std::vector<unsigned char>{'a', 5}));
  EXPECT_EQ(ui.progress.back(), 180);
}

TEST_F(CompleteFixture, TheArchiveHoldsExactlyTheFilesOfTheFolder) {
  for (bool complete : {false, true}) {
    bench.CompleteSkin = complete;
    const std::string name = complete ? "whole" : "plain";
    const fs::path archive = dir.Path() / "out" / (name + ".wsz");
    bench.ArchiveFile = archive.string();
    ASSERT_EQ(Build(name).kind, BuildOutcome::Kind::Built);
    const fs::path folder = dir.Path() / "skins" / name;
    const std::vector<ArchiveEntry> entries = ReadSkinArchive(archive);
    std::vector<std::string> names;
    for (const ArchiveEntry& e : entries) {
      names.push_back(e.name);
      EXPECT_EQ(e.bytes, test::ReadBytes(folder / e.name)) << e.name;
    }
    // Sorting compares the entries as a set, so their order inside the archive does not matter.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, test::FileNames(folder));
    EXPECT_EQ(names.size(), complete ? 15u : 13u);
  }
}

TEST_F(CompleteFixture, AnArchiveThatCannotBeWrittenFailsTheBuildAndLeavesNothing) {
  bench.CompleteSkin = true;
  // A folder at the archive path makes the write fail while keeping the name taken, which the last
  // check in the loop relies on.
  fs::create_directory(dir.Path() / "out" / "busy.wsz");
  struct Case {
    fs::path archive;
  } cases[] = {
      {dir.Path() / "missing" / "x.wsz"},
      {dir.Path() / "out" / "busy.wsz"},
      {dir.Path() / "skins" / "Inside" / "x.wsz"},  // inside the skin folder being built
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive.string());
    bench.ArchiveFile = c.archive.string();
    const BuildOutcome out = Build("Inside");
    EXPECT_EQ(out.kind, BuildOutcome::Kind::Failed);
    EXPECT_EQ(out.code, kErrDeviceIo);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("无法写入皮肤包\"" + c.archive.string() + "\"：", 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("皮肤没有生成"), std::string::npos);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].title, "错误");
    EXPECT_EQ(ui.closed, 1);
    EXPECT_TRUE(ui.success.empty());
    EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
    EXPECT_EQ(test::FileNames(dir.Path() / "out"), std::vector<std::string>{"busy.wsz"});
  }
  // The build does not create a missing parent folder for the archive.
  EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

TEST_F(CompleteFixture, AFurtherFileThatCannotBeWrittenRemovesTheWholeSkin) {
  bench.CompleteSkin = true;
  gens.DrawCompleteSkin = [](Workbench& b) {
    fs::create_directory(fs::path(b.SkinsDir) / "Blocked" / "b.bmp");  // a folder in the way
    return TwoExtras(b);
  };
  const BuildOutcome out = Build("Blocked");
  EXPECT_EQ(out.code, kErrDeviceIo);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "在生成皮肤时产生错误 57 !");
  // The test made this blocking folder, not the build, so it is cleared before checking that the
  // build left nothing else in the skins folder.
  fs::remove(dir.Path() / "skins" / "Blocked" / "b.bmp");
  EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
}

}  // namespace
}  // namespace tarvel
