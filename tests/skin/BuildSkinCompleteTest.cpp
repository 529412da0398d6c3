/*
 * Checks what the completeSkin option adds to a build: the thirteen sheets alone, or those plus
 * pledit.txt, text.bmp and viscolor.txt. It also checks that a requested .wsz archive holds
 * exactly the folder's files byte for byte, and that failing to write the archive or a further
 * file leaves neither a skin folder nor an archive. The fixture keeps one request and one observer
 * for the whole test, with builds going into a "skins" folder and archives into "out". Build
 * clears the observer's records first, so every check sees only the latest build.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Errors.h"
#include "core/SkinArchive.h"
#include "skin/BuildSkin.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// The names of a complete skin: the thirteen sheet files plus three further files, sorted so their
// order does not depend on where the extras were appended.
std::vector<std::string> Sixteen() {
  std::vector<std::string> names = test::kThirteenSheetFiles;
  for (const char* extra : {"pledit.txt", "text.bmp", "viscolor.txt"}) names.push_back(extra);
  std::sort(names.begin(), names.end());
  return names;
}

struct CompleteFixture : ::testing::Test {
  test::TempDir dir;
  test::DisturbingObserver ui;
  SkinRequest request = test::RequestFor(test::PatternPicture());

  // Both folders must exist before any build; "out" has to be there for the archive paths and for
  // the busy.wsz case.
  void SetUp() override {
    fs::create_directory(dir.Path() / "skins");
    fs::create_directory(dir.Path() / "out");
    request.skinsFolder = (dir.Path() / "skins").string();
  }
  // Resets every record and counter of the observer, so messages, failures and counts belong to
  // this build alone.
  BuildOutcome Build(const std::string& folder) {
    request.folderName = folder;
    ui.messages.clear();
    ui.failures.clear();
    ui.steps.clear();
    ui.abandoned = 0;
    ui.succeeded = 0;
    return BuildSkin(request, ui);
  }
};

TEST_F(CompleteFixture, TheFurtherFilesAreWrittenOnlyForACompleteSkin) {
  ASSERT_TRUE(Build("plain").Built());
  EXPECT_EQ(test::FileNames(dir.Path() / "skins" / "plain"), test::kThirteenSheetFiles);

  // The same request with the option switched on, built into a second folder beside the first.
  request.completeSkin = true;
  ASSERT_TRUE(Build("whole").Built());
  EXPECT_EQ(test::FileNames(dir.Path() / "skins" / "whole"), Sixteen());
  // Finished comes last, after the further files are written.
  EXPECT_EQ(ui.steps.back(), BuildStep::Finished);
}

TEST_F(CompleteFixture, TheArchiveHoldsExactlyTheFilesOfTheFolder) {
  for (bool complete : {false, true}) {
    request.completeSkin = complete;
    const std::string name = complete ? "whole" : "plain";
    const fs::path archive = dir.Path() / "out" / (name + ".wsz");
    request.archivePath = archive.string();
    ASSERT_TRUE(Build(name).Built());
    const fs::path folder = dir.Path() / "skins" / name;
    const std::vector<ArchiveEntry> entries = ReadSkinArchive(archive);
    std::vector<std::string> names;
    for (const ArchiveEntry& e : entries) {
      names.push_back(e.name);
      // Each archive entry must hold the same bytes as the file of that name in the folder.
      EXPECT_EQ(e.bytes, test::ReadBytes(folder / e.name)) << e.name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, test::FileNames(folder));
    // Thirteen entries without the option, sixteen with it.
    EXPECT_EQ(names.size(), complete ? 16u : 13u);
  }
}

TEST_F(CompleteFixture, AnArchiveThatCannotBeWrittenFailsTheBuildAndLeavesNothing) {
  request.completeSkin = true;
  // A directory at the archive path, so writing the archive file there fails.
  fs::create_directory(dir.Path() / "out" / "busy.wsz");
  const fs::path cases[] = {
      dir.Path() / "missing" / "x.wsz",
      dir.Path() / "out" / "busy.wsz",
      dir.Path() / "skins" / "Inside" / "x.wsz",  // inside the skin folder being built
  };
  for (const fs::path& archive : cases) {
    SCOPED_TRACE(archive.string());
    request.archivePath = archive.string();
    const BuildOutcome out = Build("Inside");
    EXPECT_EQ(out.failure, BuildFailure::ArchiveFailed);
    ASSERT_EQ(ui.failures.size(), 1u);
    // Refused by the build itself, or by the system with its reason.
    const bool inside = archive.parent_path() == dir.Path() / "skins" / "Inside";
    // Only the path inside the skin folder is refused by the build with its own cause and no
    // reason. The other two fail in the system, which gives its reason and no cause.
    EXPECT_EQ(ui.failures[0].Cause(), inside ? BuildCause::ArchiveInsideSkinFolder : BuildCause::None);
    EXPECT_EQ(ui.failures[0].Reason().empty(), inside);
    ASSERT_EQ(ui.messages.size(), 1u);
    // rfind at position 0 is a starts-with test: the message begins with the archive path as
    // given.
    EXPECT_EQ(ui.messages[0].text.rfind("无法写入皮肤包\"" + archive.string() + "\"：", 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("皮肤没有生成"), std::string::npos);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].title, "错误");
    EXPECT_EQ(ui.abandoned, 1);
    EXPECT_EQ(ui.succeeded, 0);
    // The skin folder is removed as well, and "out" keeps only the directory placed there, so no
    // partial archive remains.
    EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
    EXPECT_EQ(test::FileNames(dir.Path() / "out"), std::vector<std::string>{"busy.wsz"});
  }
  EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

TEST_F(CompleteFixture, AFurtherFileThatCannotBeWrittenRemovesTheWholeSkin) {
  request.completeSkin = true;
  const fs::path folder = dir.Path() / "skins" / "Blocked";
  // The observer runs the action when FirstSheetsSaved is reported. It creates a directory named
  // text.bmp in the staging folder, so writing that further file fails.
  ui.when = BuildStep::FirstSheetsSaved;
  // A folder in the way, in the folder the skin is composed in.
  ui.action = [&] { fs::create_directory(test::StagingFolderIn(dir.Path() / "skins") / "text.bmp"); };
  const BuildOutcome out = Build("Blocked");
  EXPECT_EQ(out.failure, BuildFailure::CannotWrite);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("无法在\"" + folder.string() + "\"中创建或写入皮肤：text.bmp: ", 0), 0u)
      << ui.messages[0].text;
  // The thirteen sheets already written are removed along with the staging folder.
  EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
}

}  // namespace
}  // namespace tarvel
