#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
    // Links to the skin before it is made, directly and through a relative link.
    fs::create_symlink(skins / "Sunset", dir.Path() / "to-skin");
    fs::create_symlink("skins/Sunset/../Sunset", dir.Path() / "to-skin-relative");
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
  using enum OutputRefusal;
  const struct {
    fs::path file;
    std::optional<OutputRefusal> refusal;  // none: allowed
  } cases[] = {
      {d / "new.png", std::nullopt},
      {d / "old.png", std::nullopt},
      {d / "fifo", NotRegular},
      {d / "link", SymbolicLink},
      {d / "dangling", SymbolicLink},
      {d / "folder", Folder},
      {s.photo, ReadThisRun},
      {d / "folder" / ".." / "photo.png", ReadThisRun},  // the photo under another spelling
      {d / "skin.wsz", OtherOutput},                      // the run's archive
      {s.skins / "Sunset" / "main.bmp", InsideSkin},      // inside the skin being made
      {s.skins / "Sunset", InsideSkin},
      {s.readSkin / "main.bmp", InsideRead},              // inside the skin being read
      {s.skins / "Sunset.png", std::nullopt},
      {d / "to-skin" / "x.png", InsideSkin},  // through a link to the skin not yet made
      {d / "to-skin-relative" / "x.png", InsideSkin},
      {d / "to-skin" / ".." / "x.png", std::nullopt},  // the skins folder itself, beside the skin
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    std::optional<OutputRefusal> refusal;
    try {
      CheckOutputFile(c.file, s.Guard());
    } catch (const OutputRefused& e) {
      refusal = e.Refusal();
    }
    EXPECT_EQ(refusal, c.refusal);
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

// The place is checked again through the folder's handle just before the rename: a link that
// leads into the skin being made (or a skin being read), made before or after the first
// check, never lands the file there.
TEST(OutputFile, NeverLandsInTheSkinThroughALink) {
  Scene s;
  const std::vector<unsigned char> bytes = {'p', 'n', 'g'};
  const fs::path d = s.dir.Path();
  fs::create_directories(s.skins / "Sunset" / "sub");
  fs::create_directory(d / "later");
  const struct {
    fs::path file;
    fs::path watched;  // the folder that must stay free of it
  } cases[] = {
      {d / "to-skin" / "x.png", s.skins / "Sunset"},
      {d / "to-skin-relative" / "sub" / "x.png", s.skins / "Sunset" / "sub"},
      {d / "later" / "x.png", s.skins / "Sunset" / "sub"},  // a link put in place after the check
      {d / "in-read-skin" / "x.png", s.readSkin},
  };
  fs::create_symlink(s.readSkin, d / "in-read-skin");
  EXPECT_NO_THROW(CheckOutputFile(d / "later" / "x.png", s.Guard()));
  fs::remove(d / "later");
  fs::create_symlink(s.skins / "Sunset" / "sub", d / "later");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    EXPECT_THROW(ReplaceFile(c.file, bytes, s.Guard()), OutputRefused);
    EXPECT_FALSE(fs::exists(c.watched / "x.png"));
    for (const auto& entry : fs::directory_iterator(c.watched)) {
      EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
  }
  ReplaceFile(d / "to-skin" / ".." / "x.png", bytes, s.Guard());
  EXPECT_EQ(ReadText(s.skins / "x.png"), "png");
}

// A run killed while it writes its output (here by the file size limit, SIGXFSZ) leaves its
// temporary file; the next output written into that folder removes it, but never the
// temporary file of a run still writing.
TEST(OutputFile, TheNextRunRemovesWhatAKilledOneLeft) {
  Scene s;
  const fs::path d = s.dir.Path();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore{0, 0}, small{4096, 4096};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    ReplaceFile(d / "S.png", std::vector<unsigned char>(1 << 20, 'x'));
    _exit(99);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  auto parts = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(d)) {
      if (entry.path().extension() == ".part") names.push_back(entry.path().filename().string());
    }
    return names;
  };
  ASSERT_EQ(parts().size(), 1u) << "the killed run left no temporary file";
  // A live writer's part, locked as a writer holds it.
  const fs::path live = d / ".T.png.tarvel-abcdefghij.part";
  WriteText(live, "being written");
  const int liveFd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);
  ReplaceFile(d / "other.png", std::vector<unsigned char>{'o'});
  EXPECT_EQ(parts(), std::vector<std::string>{live.filename().string()});
  ::close(liveFd);
  EXPECT_FALSE(fs::exists(d / "S.png"));
}

}  // namespace
}  // namespace tarvel
