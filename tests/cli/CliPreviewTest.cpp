/*
 * Checks the preview command and build --preview, which render a skin to a PNG from a built folder
 * or from its .wsz archive. It covers the image sizes given by the scale, shade and focus options,
 * and the exit statuses for usage errors, unreadable skins, refused outputs and unwritable
 * outputs. Each test builds its skins with RunCli into a fresh temporary skins folder. It reads
 * the PNGs back with QImage so that sizes and pixels can be compared. Afterwards the outputs are
 * checked on disk to show that refused commands wrote or changed nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>
#include <QString>

#include "cli/Cli.h"
#include "core/PictureFile.h"
#include "core/Templates.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel {
namespace {

using test::Cli;

// A missing or undecodable file gives a null QImage, so the size checks fail instead of the test
// stopping.
QImage ReadPng(const std::filesystem::path& file) { return QImage(QString::fromStdString(file.string())); }

struct CliPreviewFixture : ::testing::Test {
  test::TempDir dir;
  // Members are initialised in declaration order, so dir must stay declared before skins, which is
  // built from it.
  std::filesystem::path skins = dir.Path() / "skins";
  void SetUp() override { std::filesystem::create_directory(skins); }
};

// build --preview draws the skin it wrote; preview draws it again from the folder, at both
// scales and shaded, and reads the archive of the same build alike.
TEST_F(CliPreviewFixture, BuildAndPreviewDrawTheSameWindows) {
  const auto built = dir.Path() / "built.png";
  const auto wsz = dir.Path() / "s.wsz";
  // One build writes the skin folder, the archive and a preview. Its 275 x 348 image is what every
  // later run without options must reproduce.
  ASSERT_EQ(Cli({"build", "--skins-dir", skins.string(), "--name", "s", "--complete", "--wsz", wsz.string(),
                 "--preview", built.string()})
                .status,
            0);
  const QImage fromBuild = ReadPng(built);
  ASSERT_EQ(fromBuild.size(), QSize(275, 348));

  // --scale 2 doubles both sides (275 x 348 becomes 550 x 696). --shade cuts the height to 42, or
  // to 84 at scale 2. --focus playlist leaves the size as it is.
  const struct {
    std::vector<std::string> options;
    QSize size;
  } cases[] = {
      {{}, {275, 348}},
      {{"--scale", "2"}, {550, 696}},
      {{"--shade"}, {275, 42}},
      {{"--shade", "--scale", "2", "--focus", "playlist"}, {550, 84}},
  };
  for (const auto& c : cases) {
    // Each case runs once from the folder and once from the archive. Both runs write the same
    // out.png, which an existing regular file may be.
    for (const std::filesystem::path& skin : {skins / "s", wsz}) {
      const auto out = dir.Path() / "out.png";
      std::vector<std::string> args = {"preview", skin.string(), "--out", out.string()};
      args.insert(args.end(), c.options.begin(), c.options.end());
      const test::CliRun run = Cli(args);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, out.string() + "\n");
      const QImage image = ReadPng(out);
      EXPECT_EQ(image.size(), c.size) << skin;
      // Only the run with no options is compared pixel for pixel with the build's own preview.
      if (c.options.empty()) {
        EXPECT_EQ(image, fromBuild) << skin;
      }
    }
  }
}

TEST_F(CliPreviewFixture, UsageErrorsAndUnreadableSkinsExit2) {
  // This skin is built without --complete.
  ASSERT_EQ(Cli({"build", "--skins-dir", skins.string(), "--name", "s"}).status, 0);
  const std::string skin = (skins / "s").string(), out = (dir.Path() / "o.png").string();
  const std::filesystem::path notAnArchive = dir.Path() / "x.wsz";
  // Two bytes that are not an archive, under a .wsz name.
  WriteFileBytes(std::vector<unsigned char>{'n', 'o'}, notAnArchive);
  std::filesystem::create_directory(dir.Path() / "empty");
  // The last entry is build with an empty --preview path. It must be refused as a usage error
  // before the skin t is made.
  const std::vector<std::string> bad[] = {
      {"preview", skin},                                    // no --out
      {"preview", "--out", out},                            // no skin
      {"preview", skin, "--out", out, "--scale", "3"},      // bad scale
      {"preview", skin, "--out", out, "--focus", "eq"},     // bad window
      {"preview", skin, "--out", out, "--bogus"},           // unknown option
      {"preview", skin, skin, "--out", out},                // two skins
      {"preview", (dir.Path() / "absent").string(), "--out", out},
      {"preview", notAnArchive.string(), "--out", out},
      {"preview", (dir.Path() / "empty").string(), "--out", out},  // a folder without sheets
      {"build", "--skins-dir", skins.string(), "--name", "t", "--preview", ""},
  };
  // Every case must exit 2 with a message. args[1] tells the failing case apart in the output.
  for (const auto& args : bad) {
    const test::CliRun run = Cli(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_FALSE(run.err.empty());
  }
  // No refused run has created o.png or the folder t.
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(skins / "t"));
}

// preview --out writes only a regular file or a new name, never through a link, into a FIFO,
// over the archive it reads or into the skin folder it reads; nothing is left changed.
TEST_F(CliPreviewFixture, OutputsThatAreNotOursAreRefused) {
  namespace fs = std::filesystem;
  // The targets to refuse are a link to an existing file, a link to a file that does not exist and
  // a named pipe made with mkfifo. The bytes of the archive and of main.bmp are kept so the test
  // can show later that they did not change.
  const fs::path wsz = dir.Path() / "s.wsz";
  ASSERT_EQ(Cli({"build", "--skins-dir", skins.string(), "--name", "s", "--wsz", wsz.string()}).status, 0);
  const fs::path kept = dir.Path() / "kept.txt";
  WriteFileBytes(std::vector<unsigned char>{'k'}, kept);
  fs::create_symlink(kept, dir.Path() / "link.png");
  fs::create_symlink(dir.Path() / "nowhere.png", dir.Path() / "dangling.png");
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo.png").c_str(), 0600), 0);
  const auto wszBefore = test::ReadBytes(wsz);
  const auto sheetBefore = test::ReadBytes(skins / "s" / "main.bmp");
  // The refused outputs are both links, the pipe, an existing sheet of the skin being read, a new
  // file inside that skin's folder, and the archive being read given as its own output.
  const struct {
    fs::path skin, out;
  } cases[] = {
      {skins / "s", dir.Path() / "link.png"},
      {skins / "s", dir.Path() / "dangling.png"},
      {skins / "s", dir.Path() / "fifo.png"},
      {skins / "s", skins / "s" / "main.bmp"},
      {skins / "s", skins / "s" / "new.png"},
      {wsz, wsz},
  };
  for (const auto& c : cases) {
    const test::CliRun run = Cli({"preview", c.skin.string(), "--out", c.out.string()});
    EXPECT_EQ(run.status, 1) << c.out;
    EXPECT_NE(run.err.find(c.out.string()), std::string::npos) << run.err;
  }
  // The linked file keeps its single byte, and the dangling link's target was never created.
  EXPECT_EQ(test::ReadBytes(kept), std::vector<unsigned char>{'k'});
  EXPECT_FALSE(fs::exists(dir.Path() / "nowhere.png"));
  EXPECT_FALSE(fs::exists(skins / "s" / "new.png"));
  EXPECT_EQ(test::ReadBytes(wsz), wszBefore);
  EXPECT_EQ(test::ReadBytes(skins / "s" / "main.bmp"), sheetBefore);
}

// A preview that cannot be written fails the command with 1, and the built skin stays.
TEST_F(CliPreviewFixture, AnUnwritablePictureExits1) {
  // The parent folder "missing" does not exist. build still exits 1, yet main.bmp is there, so the
  // skin is written before the preview step fails. preview to the same path fails with 1 as well.
  const std::string nowhere = (dir.Path() / "missing" / "p.png").string();
  const test::CliRun build = Cli({"build", "--skins-dir", skins.string(), "--name", "s", "--preview", nowhere});
  EXPECT_EQ(build.status, 1);
  EXPECT_TRUE(std::filesystem::exists(skins / "s" / "main.bmp"));
  EXPECT_EQ(Cli({"preview", (skins / "s").string(), "--out", nowhere}).status, 1);
}

}  // namespace
}  // namespace tarvel
