#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/PictureFile.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel {
namespace {

using test::Cli;
using test::CliRun;

struct CliLintFixture : ::testing::Test {
  test::TempDir dir;
  std::string Build(const std::string& folder, Color colour, const std::vector<std::string>& extra = {}) {
    const auto picture = dir.Path() / (folder + ".bmp");
    SavePicture(*test::MakePicture(480, 460, [&](int, int) { return colour; }), picture);
    std::filesystem::create_directories(dir.Path() / "skins");
    std::vector<std::string> args = {"build", "--skins-dir", (dir.Path() / "skins").string(),
                                     "--picture", picture.string(), "--name", folder, "--complete"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return (dir.Path() / "skins" / folder).string();
  }
};

// A classic skin on a pale picture loses its button glyphs: the table says which and the
// status is 1; the same picture in the legible style holds every floor, status 0. A path
// that is not a skin is status 2 with a message and no table.
TEST_F(CliLintFixture, StatusAndTableFollowTheFloors) {
  const CliRun pale = Cli({"lint", Build("Pale", ColorOf(245, 245, 240))});
  EXPECT_EQ(pale.status, 1) << pale.out;
  EXPECT_EQ(pale.out.rfind("check", 0), 0u) << pale.out;
  EXPECT_NE(pale.out.find("play button glyph"), std::string::npos) << pale.out;
  EXPECT_NE(pale.out.find("FAIL"), std::string::npos) << pale.out;

  const CliRun legible = Cli({"lint", Build("PaleLegible", ColorOf(245, 245, 240), {"--legible"})});
  EXPECT_EQ(legible.status, 0) << legible.out;
  EXPECT_EQ(legible.out.find("FAIL"), std::string::npos) << legible.out;

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"lint", (dir.Path() / "nowhere").string()}, {"lint"}, {"lint", "a", "b"}}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

// A path that holds no readable skin is status 2 with one line naming it, no table: an empty
// folder, a folder of other files, a folder whose sheets cannot be decoded.
TEST_F(CliLintFixture, AnUnreadableSkinIsOneLine) {
  const auto empty = dir.Path() / "empty";
  const auto others = dir.Path() / "others";
  const auto broken = dir.Path() / "broken";
  for (const auto& folder : {empty, others, broken}) std::filesystem::create_directory(folder);
  std::ofstream(others / "readme.txt") << "not a skin";
  std::ofstream(broken / "main.bmp") << "BM not a bitmap";
  for (const auto& folder : {empty, others, broken}) {
    const CliRun r = Cli({"lint", folder.string()});
    EXPECT_EQ(r.status, 2) << folder;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(folder.string()), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tarvel
