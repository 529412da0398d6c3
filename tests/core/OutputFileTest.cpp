#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/OutputFile.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder holding what users point outputs at by mistake: their photo, a FIFO, links, a
// folder, a skins folder with a skin being made, and a skin read by `preview`.
struct Scene {
  test::TempDir dir;
  fs::path photo = dir.Path() / "photo.png";
  fs::path skins = dir.Path() / "skins";
  fs::path readSkin = dir.Path() / "Downloaded";
  Scene() {
    WriteText(photo, "the user's photo");
    fs::create_directories(skins);
    fs::create_directories(readSkin);
    WriteText(readSkin / "main.bmp", "sheet");
    ::mkfifo((dir.Path() / "fifo").c_str(), 0600);
    fs::create_symlink(photo, dir.Path() / "link");
    fs::create_symlink(dir.Path() / "nowhere", dir.Path() / "dangling");
    fs::create_directories(dir.Path() / "folder");
    WriteText(dir.Path() / "old.png", "old");
  }
  OutputGuard Guard() const {
    return {{photo, readSkin}, {dir.Path() / "skin.wsz"}, skins / "Sunset"};
  }
};

TEST(OutputFile, RefusesWhatIsNotOursToReplace) {
  Scene s;
  const fs::path d = s.dir.Path();
  const struct {
    fs::path file;
    bool allowed;
  } cases[] = {
      {d / "new.png", true},
      {d / "old.png", true},
      {d / "fifo", false},
      {d / "link", false},
      {d / "dangling", false},
      {d / "folder", false},
      {s.photo, false},
      {d / "folder" / ".." / "photo.png", false},  // the photo under another spelling
      {d / "skin.wsz", false},                      // the run's archive
      {s.skins / "Sunset" / "main.bmp", false},     // inside the skin being made
      {s.skins / "Sunset", false},
      {s.readSkin / "main.bmp", false},             // inside the skin being read
      {s.skins / "Sunset.png", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    if (c.allowed) {
      EXPECT_NO_THROW(CheckOutputFile(c.file, s.Guard()));
    } else {
      EXPECT_THROW(CheckOutputFile(c.file, s.Guard()), OutputRefused);
    }
  }
}

TEST(OutputFile, ReplacesByRenameAndLeavesNothingElse) {
  Scene s;
  const std::vector<unsigned char> bytes = {'n', 'e', 'w'};
  ReplaceFile(s.dir.Path() / "old.png", bytes);
  EXPECT_EQ(ReadText(s.dir.Path() / "old.png"), "new");
  ReplaceFile(s.dir.Path() / "fresh.png", bytes);
  EXPECT_EQ(ReadText(s.dir.Path() / "fresh.png"), "new");
  // Links and FIFOs are refused at the moment of writing too, and nothing is left behind.
  EXPECT_THROW(ReplaceFile(s.dir.Path() / "link", bytes), OutputRefused);
  EXPECT_THROW(ReplaceFile(s.dir.Path() / "fifo", bytes), OutputRefused);
  EXPECT_EQ(ReadText(s.photo), "the user's photo");
  for (const auto& entry : fs::directory_iterator(s.dir.Path())) {
    EXPECT_NE(entry.path().extension(), ".part") << "a temporary file was left: " << entry.path();
  }
  EXPECT_THROW(ReplaceFile(s.dir.Path() / "absent-folder" / "x.png", bytes), std::runtime_error);
}

}  // namespace
}  // namespace tarvel
