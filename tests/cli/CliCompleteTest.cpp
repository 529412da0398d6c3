/*
 * Drives the build command through RunCli to check what --complete and --wsz add to a built skin.
 * Each test gets a fresh temporary folder in which SetUp has already made an empty skins folder
 * and an out folder. The tests compare a complete build with a plain one file by file. They read
 * the archive back with ReadSkinArchive and match it against the folder. They also check that a
 * failed archive write or a usage error leaves no skin folder behind.
 */
#include <gtest/gtest.h>


#include "cli/Cli.h"
#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

using test::Cli;
using test::CliRun;

struct CliCompleteFixture : ::testing::Test {
  test::TempDir dir;
  // Runs before each test body, so every --skins-dir given below already exists and starts empty.
  void SetUp() override {
    fs::create_directory(dir.Path() / "skins");
    fs::create_directory(dir.Path() / "out");
  }
  std::string Skins() const { return (dir.Path() / "skins").string(); }
};

TEST_F(CliCompleteFixture, CompleteAddsTheThreeFilesAndWithoutItThereAreThirteen) {
  // The plain build is the baseline of 13 files. Both builds use the skin name Same but different
  // folders, and the second build still succeeds.
  ASSERT_EQ(Cli({"build", "--skins-dir", Skins(), "--name", "Same", "--folder", "Plain"}).status, 0);
  EXPECT_EQ(test::FileNames(dir.Path() / "skins" / "Plain").size(), 13u);
  const CliRun r = Cli({"build", "--complete", "--skins-dir", Skins(), "--name", "Same", "--folder", "Whole"});
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path skin = dir.Path() / "skins" / "Whole";
  // On success build prints the skin folder's path and a newline, and nothing else.
  EXPECT_EQ(r.out, skin.string() + "\n");
  const std::vector<std::string> files = test::FileNames(skin);
  // 16 is the 13 baseline files plus text.bmp, pledit.txt and viscolor.txt.
  EXPECT_EQ(files.size(), 16u);
  for (const char* name : {"text.bmp", "pledit.txt", "viscolor.txt"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
  }
  const PicturePtr text = LoadPicture(skin / "text.bmp");
  EXPECT_EQ(text->Width(), 155);
  EXPECT_EQ(text->Height(), 18);
  // The same sheets as without --complete.
  for (const std::string& sheet : test::FileNames(dir.Path() / "skins" / "Plain")) {
    // Each baseline file is byte-identical in both folders, so --complete only adds files and
    // changes none.
    EXPECT_EQ(test::ReadBytes(skin / sheet), test::ReadBytes(dir.Path() / "skins" / "Plain" / sheet)) << sheet;
  }
}

TEST_F(CliCompleteFixture, WszWritesTheFolderAsAnArchive) {
  // The archive goes into out so that the last check can show it is the only file written there.
  const fs::path archive = dir.Path() / "out" / "Whole.wsz";
  const CliRun r = Cli({"build", "--skins-dir", Skins(), "--name", "Whole", "--wsz", archive.string(), "--complete"});
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path skin = dir.Path() / "skins" / "Whole";
  std::vector<std::string> names;
  // Each entry must hold the same bytes as the folder's file of that name. After sorting, the
  // names must equal the folder's listing, so the archive has exactly its 16 files.
  for (const ArchiveEntry& e : ReadSkinArchive(archive)) {
    names.push_back(e.name);
    EXPECT_EQ(e.bytes, test::ReadBytes(skin / e.name)) << e.name;
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, test::FileNames(skin));
  EXPECT_EQ(names.size(), 16u);
  EXPECT_EQ(test::FileNames(dir.Path() / "out"), std::vector<std::string>{"Whole.wsz"});
}

TEST_F(CliCompleteFixture, AnArchiveThatCannotBeWrittenFailsAndLeavesNothing) {
  // The parent folder "missing" does not exist, so the archive cannot be created. The run must
  // exit 1 and name the path, print nothing to stdout, create no skin and not create "missing".
  const fs::path archive = dir.Path() / "missing" / "x.wsz";
  const CliRun r = Cli({"build", "--skins-dir", Skins(), "--name", "X", "--complete", "--wsz", archive.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("无法写入皮肤包\"" + archive.string() + "\""), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
  EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

TEST_F(CliCompleteFixture, UsageAndHelp) {
  // --wsz with no word after it is a usage error (2) naming the option, and so is an empty path.
  // Neither run creates a skin.
  const CliRun missing = Cli({"build", "--skins-dir", Skins(), "--name", "X", "--wsz"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("--wsz"), std::string::npos);
  EXPECT_EQ(Cli({"build", "--skins-dir", Skins(), "--name", "X", "--wsz", ""}).status, 2);
  EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
  const CliRun help = Cli({"--help"});
  for (const char* word : {"--complete", "--wsz FILE", "text.bmp", "pledit.txt", "viscolor.txt"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace tarvel
