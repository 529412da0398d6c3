// The staging folder: private, written without following links, published in one step that
// never replaces a skin, removed on failure and on SIGINT, SIGTERM and SIGHUP, and removed
// by the next build when a killed build left it behind, but never while its build lives.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

#include "core/Errors.h"
#include "core/FolderName.h"
#include "core/SafeFile.h"
#include "core/StagingFolder.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

const std::vector<unsigned char> kBytes = {'s', 'k', 'i', 'n'};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StagingFolder, IsPrivateUntilPublishedWhole) {
  test::TempDir skins;
  StagingFolder staging(skins.Path(), "Skin");
  struct stat st {};
  ASSERT_EQ(stat(staging.StagingPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(staging.StagingPath().filename().string().rfind(kStagingPrefix, 0), 0u);
  EXPECT_TRUE(fs::is_regular_file(staging.StagingPath() / kStagingMarker));
  staging.Write("main.bmp", kBytes);
  EXPECT_FALSE(fs::exists(skins.Path() / "Skin"));
  staging.Publish();
  staging.Commit();
  EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{"Skin"});
  EXPECT_EQ(test::FileNames(skins.Path() / "Skin"), std::vector<std::string>{"main.bmp"});
  ASSERT_EQ(stat((skins.Path() / "Skin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0700, 0700u);
  EXPECT_NE(st.st_mode & 0777, 0700u) << "the published folder keeps the owner-only mode";
}

TEST(StagingFolder, NeverWritesThroughAnEntryPlantedInItsWay) {
  test::TempDir root;
  const fs::path skins = root.Path() / "skins";
  fs::create_directory(skins);
  const fs::path outside = root.Path() / "outside.txt";
  std::ofstream(outside) << "keep";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  } cases[] = {
      {"a link to a file outside", [&](const fs::path& d) { fs::create_symlink(outside, d / "main.bmp"); }},
      {"a dangling link", [&](const fs::path& d) { fs::create_symlink(root.Path() / "new.txt", d / "main.bmp"); }},
      {"a folder", [&](const fs::path& d) { fs::create_directory(d / "main.bmp"); }},
      {"a file", [&](const fs::path& d) { std::ofstream(d / "main.bmp") << "x"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      StagingFolder staging(skins, "Skin");
      c.plant(staging.StagingPath());
      EXPECT_THROW(staging.Write("main.bmp", kBytes), BuildError);
    }
    EXPECT_EQ(ReadText(outside), "keep");
    EXPECT_FALSE(fs::exists(root.Path() / "new.txt"));
    EXPECT_EQ(test::FileNames(skins), std::vector<std::string>{});
  }
}

TEST(StagingFolder, AStagingFolderMovedAsideIsNotPublished) {
  test::TempDir root;
  const fs::path skins = root.Path() / "skins";
  fs::create_directory(skins);
  fs::create_directory(root.Path() / "elsewhere");
  StagingFolder staging(skins, "Skin");
  staging.Write("main.bmp", kBytes);
  // Swapped for a link to a folder outside: the build's files stay in its own folder, and
  // the link is not published as the skin.
  fs::rename(staging.StagingPath(), skins / "moved");
  fs::create_directory_symlink(root.Path() / "elsewhere", staging.StagingPath());
  staging.Write("eqmain.bmp", kBytes);
  EXPECT_THROW(staging.Publish(), BuildError);
  EXPECT_TRUE(test::FileNames(root.Path() / "elsewhere").empty());
  EXPECT_EQ(test::FileNames(skins / "moved"), (std::vector<std::string>{".tarvel-build", "eqmain.bmp", "main.bmp"}));
  EXPECT_FALSE(fs::exists(skins / "Skin"));
}

TEST(StagingFolder, OfTwoBuildsOfOneNameExactlyOneWins) {
  test::TempDir skins;
  constexpr int kBuilds = 6;
  std::vector<std::thread> threads;
  std::atomic<int> won{0}, lost{0};
  for (int i = 0; i < kBuilds; ++i) {
    threads.emplace_back([&, i] {
      StagingFolder staging(skins.Path(), "Same");
      staging.Write("main.bmp", std::vector<unsigned char>(1000, static_cast<unsigned char>(i)));
      try {
        staging.Publish();
        staging.Commit();
        ++won;
      } catch (const BuildError& e) {
        if (e.Failure() == BuildFailure::FolderExists) ++lost;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(won, 1);
  EXPECT_EQ(lost, kBuilds - 1);
  EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{"Same"});
  EXPECT_EQ(fs::file_size(skins.Path() / "Same" / "main.bmp"), 1000u);
}

// Holds an flock on a file the way a live build holds its marker or archive part.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& file) : fd_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) { flock(fd_, LOCK_EX); }
  ~HeldLock() { close(fd_); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  int fd_;
};

void MakeOld(const fs::path& p) {
  const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
  utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

TEST(StagingFolder, WhatKilledBuildsLeftIsRemovedAndNothingElse) {
  test::TempDir skins;
  enum Kind { Marked, MarkedAndLocked, Unmarked, Empty };
  struct Case {
    const char* name;
    Kind kind;
    bool old;
    bool removed;
  } cases[] = {
      {".tarvel-build-old", Marked, true, true},
      {".tarvel-build-fresh", Marked, false, true},  // unlocked: its build is dead, however young
      {".tarvel-build-emptyfresh", Empty, false, true},  // killed between making it and its marker
      {".tarvel-build-emptyold", Empty, true, true},
      {".tarvel-build-lockedold", MarkedAndLocked, true, false},  // a live build, maybe stopped
      {".tarvel-build-lockedfresh", MarkedAndLocked, false, false},
      {".tarvel-build-nomarker", Unmarked, true, false},  // not known to be ours
      {"Skin", Marked, true, false},
  };
  std::vector<std::unique_ptr<HeldLock>> locks;
  std::vector<std::string> kept = {".tarvel-build-file", ".tarvel-build-link"};
  for (const Case& c : cases) {
    const fs::path d = skins.Path() / c.name;
    fs::create_directory(d);
    if (c.kind != Empty) std::ofstream(d / "main.bmp") << "x";
    if (c.kind == Marked || c.kind == MarkedAndLocked) std::ofstream(d / kStagingMarker) << "x";
    if (c.kind == MarkedAndLocked) locks.push_back(std::make_unique<HeldLock>(d / kStagingMarker));
    if (c.old) MakeOld(d);
    if (!c.removed) kept.push_back(c.name);
  }
  std::ofstream(skins.Path() / ".tarvel-build-file") << "x";
  fs::create_directory_symlink(skins.Path() / "Skin", skins.Path() / ".tarvel-build-link");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(RemoveStaleStagingFolders(skins.Path()), 4);
  EXPECT_EQ(test::FileNames(skins.Path()), kept);
  EXPECT_TRUE(fs::exists(skins.Path() / "Skin" / "main.bmp"));
  EXPECT_TRUE(fs::exists(skins.Path() / ".tarvel-build-lockedold" / "main.bmp"));
}

TEST(StagingFolder, OnlyUnlockedArchivePartsOfOursAreRemoved) {
  test::TempDir dir;
  struct Case {
    const char* name;
    bool removed;
  } cases[] = {
      {".skin.wsz.tarvel-abcdefghij.part", true},
      {".Other Skin.wsz.tarvel-0123456789.part", true},  // any archive name: left by any build
      {".skin.wsz.tarvel-abcdefghi1.part", false},       // locked below: being written
      {".skin.wsz.abcdefghij.part", false},
      {".skin.wsz.tarvel-ABCDEFGHIJ.part", false},
      {".skin.wsz.tarvel-abcdefghi.part", false},
      {"skin.wsz.tarvel-abcdefghij.part", false},
      {".skin.wsz.tarvel-abcdefghij.part~", false},
      {"skin.wsz", false},
  };
  std::vector<std::string> kept;
  for (const Case& c : cases) {
    std::ofstream(dir.Path() / c.name) << "PK";
    if (!c.removed) kept.push_back(c.name);
  }
  fs::create_directory(dir.Path() / ".folder.wsz.tarvel-abcdefghij.part");
  fs::create_symlink(dir.Path() / "skin.wsz", dir.Path() / ".link.wsz.tarvel-abcdefghij.part");
  kept.insert(kept.end(), {".folder.wsz.tarvel-abcdefghij.part", ".link.wsz.tarvel-abcdefghij.part"});
  std::sort(kept.begin(), kept.end());
  const HeldLock lock(dir.Path() / ".skin.wsz.tarvel-abcdefghi1.part");
  EXPECT_EQ(RemoveStaleArchiveParts(dir.Path()), 2);
  EXPECT_EQ(test::FileNames(dir.Path()), kept);
  EXPECT_TRUE(fs::exists(dir.Path() / "skin.wsz"));
}

TEST(StagingFolder, ALiveBuildKeepsItsArchivePartWhileAnotherSweeps) {
  test::TempDir skins, archives;
  StagingFolder first(skins.Path(), "First");
  first.Write("main.bmp", kBytes);
  first.StageArchive(kBytes, archives.Path() / "first.wsz");
  {
    StagingFolder second(skins.Path(), "Second");
    second.Write("main.bmp", kBytes);
    second.StageArchive(kBytes, archives.Path() / "second.wsz");
    second.Publish();
    second.Commit();
  }
  first.Publish();
  first.Commit();
  EXPECT_EQ(test::FileNames(skins.Path()), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(test::FileNames(archives.Path()), (std::vector<std::string>{"first.wsz", "second.wsz"}));
  EXPECT_EQ(ReadText(archives.Path() / "first.wsz"), "skin");
}

// A build stopped (SIGSTOP) for longer than any age keeps its folder while other builds run,
// and finishes its skin once continued.
TEST(StagingFolder, AStoppedBuildKeepsItsFolder) {
  test::TempDir skins, archives;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    StagingFolder staging(skins.Path(), "Paused");
    staging.Write("main.bmp", kBytes);
    staging.StageArchive(kBytes, archives.Path() / "paused.wsz");
    if (write(ready[1], "x", 1) != 1) _exit(98);
    raise(SIGSTOP);
    staging.Write("eqmain.bmp", kBytes);
    staging.Publish();
    staging.Commit();
    _exit(0);
  }
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  for (const fs::path& folder : {skins.Path(), archives.Path()}) {
    for (const std::string& name : test::FileNames(folder)) MakeOld(folder / name);
  }
  {
    StagingFolder other(skins.Path(), "Other");
    other.Write("main.bmp", kBytes);
    other.StageArchive(kBytes, archives.Path() / "other.wsz");
    other.Publish();
    other.Commit();
  }
  kill(child, SIGCONT);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(test::FileNames(skins.Path()), (std::vector<std::string>{"Other", "Paused"}));
  EXPECT_EQ(test::FileNames(skins.Path() / "Paused"), (std::vector<std::string>{"eqmain.bmp", "main.bmp"}));
  EXPECT_EQ(test::FileNames(archives.Path()), (std::vector<std::string>{"other.wsz", "paused.wsz"}));
}

// SIGKILL at each moment of a build, then another build into the same folders: what is left
// is the next build's skin, and the killed one's only if it was published, never a staging
// folder or an archive part.
TEST(StagingFolder, TheNextBuildRemovesWhatSigkillLeft) {
  enum Moment { AfterCreating, AfterWriting, AfterStagingArchive, AfterPublishing };
  for (Moment moment : {AfterCreating, AfterWriting, AfterStagingArchive, AfterPublishing}) {
    SCOPED_TRACE("SIGKILL at moment " + std::to_string(moment));
    test::TempDir skins, archives;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StagingFolder staging(skins.Path(), "Killed");
      if (moment >= AfterWriting) staging.Write("main.bmp", kBytes);
      if (moment >= AfterStagingArchive) staging.StageArchive(kBytes, archives.Path() / "killed.wsz");
      if (moment >= AfterPublishing) staging.Publish();
      raise(SIGKILL);
      _exit(99);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_FALSE(test::FileNames(skins.Path()).empty()) << "the kill left nothing to remove";
    {
      StagingFolder next(skins.Path(), "Next");
      next.Write("main.bmp", kBytes);
      next.StageArchive(kBytes, archives.Path() / "next.wsz");
      next.Publish();
      next.Commit();
    }
    const std::vector<std::string> skinsWanted =
        moment == AfterPublishing ? std::vector<std::string>{"Killed", "Next"} : std::vector<std::string>{"Next"};
    EXPECT_EQ(test::FileNames(skins.Path()), skinsWanted);
    if (moment == AfterPublishing) {
      EXPECT_EQ(test::FileNames(skins.Path() / "Killed"), std::vector<std::string>{"main.bmp"});
    }
    EXPECT_EQ(test::FileNames(archives.Path()), std::vector<std::string>{"next.wsz"});
  }
}

// Each signal at each moment of a build, in a child process: afterwards the skins folder and
// the archive's folder hold nothing of the build, and the child ended by that signal.
TEST(StagingFolder, SignalsRemoveWhatTheBuildMade) {
  enum Moment { AfterCreating, AfterWriting, AfterStagingArchive, AfterPublishing };
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    for (Moment moment : {AfterCreating, AfterWriting, AfterStagingArchive, AfterPublishing}) {
      SCOPED_TRACE(std::to_string(sig) + " at moment " + std::to_string(moment));
      test::TempDir skins, archives;
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        StagingFolder staging(skins.Path(), "Skin");
        if (moment >= AfterWriting) staging.Write("main.bmp", kBytes);
        if (moment >= AfterStagingArchive) staging.StageArchive(kBytes, archives.Path() / "skin.wsz");
        if (moment >= AfterPublishing) staging.Publish();
        raise(sig);
        _exit(99);  // not reached: the signal ends the process
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
      EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{});
      EXPECT_EQ(test::FileNames(archives.Path()), std::vector<std::string>{});
    }
  }
}

TEST(StagingFolder, ACommittedBuildOutlivesASignal) {
  test::TempDir skins, archives;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      StagingFolder staging(skins.Path(), "Skin");
      staging.Write("main.bmp", kBytes);
      staging.StageArchive(kBytes, archives.Path() / "skin.wsz");
      staging.Publish();
      staging.Commit();
    }
    raise(SIGTERM);
    _exit(99);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(test::FileNames(skins.Path() / "Skin"), std::vector<std::string>{"main.bmp"});
  EXPECT_EQ(test::FileNames(archives.Path()), std::vector<std::string>{"skin.wsz"});
}

TEST(StagingFolder, AnArchiveTargetThatIsNotARegularFileIsRefused) {
  test::TempDir skins, root;
  const fs::path outside = root.Path() / "outside";
  std::ofstream(outside) << "keep";
  struct Case {
    const char* what;
    fs::path target;
    bool refused;
  } cases[] = {
      {"a link", root.Path() / "link.wsz", true},
      {"a folder", root.Path() / "folder.wsz", true},
      {"a device", "/dev/null", true},
      {"a FIFO", root.Path() / "fifo.wsz", true},
      {"a regular file", root.Path() / "old.wsz", false},
  };
  fs::create_symlink(outside, root.Path() / "link.wsz");
  fs::create_directory(root.Path() / "folder.wsz");
  mkfifo((root.Path() / "fifo.wsz").c_str(), 0600);
  std::ofstream(root.Path() / "old.wsz") << "old";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StagingFolder staging(skins.Path(), "Skin");
    staging.Write("main.bmp", kBytes);
    if (c.refused) {
      EXPECT_THROW(staging.StageArchive(kBytes, c.target), BuildError);
      continue;
    }
    staging.StageArchive(kBytes, c.target);
    staging.Publish();
    staging.Commit();
    EXPECT_EQ(ReadText(c.target), "skin");
  }
  EXPECT_EQ(ReadText(outside), "keep");
  EXPECT_TRUE(fs::is_symlink(root.Path() / "link.wsz"));
  EXPECT_TRUE(fs::is_directory(root.Path() / "folder.wsz"));
}

TEST(FolderName, WindowsRulesAreNamed) {
  struct Case {
    std::string name;
    FolderNameRule rule;
  } cases[] = {
      {"My Skin", FolderNameRule::Valid},
      {"皮肤 2.0", FolderNameRule::Valid},
      {"console", FolderNameRule::Valid},
      {"COM10", FolderNameRule::Valid},
      {".hidden", FolderNameRule::Valid},
      {std::string(255, 'a'), FolderNameRule::Valid},
      {"a/b", FolderNameRule::PathComponent},
      {"..", FolderNameRule::PathComponent},
      {"d:x", FolderNameRule::PathComponent},
      {"CON", FolderNameRule::ReservedName},
      {"nul.wsz", FolderNameRule::ReservedName},
      {"Com1", FolderNameRule::ReservedName},
      {"LPT9.tar.gz", FolderNameRule::ReservedName},
      {"aux .txt", FolderNameRule::ReservedName},
      {"COM\xC2\xB9", FolderNameRule::ReservedName},
      {"a<b", FolderNameRule::ForbiddenCharacter},
      {"ab:c", FolderNameRule::ForbiddenCharacter},
      {"\"q\"", FolderNameRule::ForbiddenCharacter},
      {"a|b", FolderNameRule::ForbiddenCharacter},
      {"why?", FolderNameRule::ForbiddenCharacter},
      {"a*", FolderNameRule::ForbiddenCharacter},
      {"a\nb", FolderNameRule::ControlCharacter},
      {"tab\t", FolderNameRule::ControlCharacter},
      {"del\x7F", FolderNameRule::ControlCharacter},
      {"skin.", FolderNameRule::TrailingDotOrSpace},
      {"skin ", FolderNameRule::TrailingDotOrSpace},
      {"\xFF", FolderNameRule::InvalidUtf8},
      {"\xC0\xAF", FolderNameRule::InvalidUtf8},      // an overlong "/"
      {"\xED\xA0\x80", FolderNameRule::InvalidUtf8},  // a surrogate
      {"\xE4\xBD", FolderNameRule::InvalidUtf8},      // cut inside a character
      {std::string(256, 'a'), FolderNameRule::TooLong},
      {[] { std::string s; for (int i = 0; i < 85; ++i) s += "皮"; return s; }(), FolderNameRule::Valid},
      {[] { std::string s; for (int i = 0; i < 86; ++i) s += "皮"; return s; }(), FolderNameRule::TooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckFolderName(c.name), c.rule) << PrintableName(c.name);
    EXPECT_EQ(FolderNameRuleText(c.rule).empty(), c.rule == FolderNameRule::Valid);
  }
  EXPECT_EQ(PrintableName("a\nb\tc\x01\xFF皮"), "a\\nb\\tc\\x01\\xFF皮");
}

TEST(SafeFile, OnlyRegularFilesWithinTheCapAreRead) {
  test::TempDir dir;
  const fs::path fifo = dir.Path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path big = dir.Path() / "big";
  { std::ofstream(big) << "x"; }
  fs::resize_file(big, 10u << 20);  // sparse: 10 MiB without writing them
  const fs::path small = dir.Path() / "small";
  std::ofstream(small) << "hello";
  fs::create_symlink(small, dir.Path() / "link");
  struct Case {
    fs::path path;
    std::size_t cap;
    const char* reason;  // empty: read
  } cases[] = {
      {fifo, 1024, "not a regular file"},
      {"/dev/zero", 1024, "not a regular file"},
      {dir.Path(), 1024, "is a folder, not a file"},
      {dir.Path() / "missing", 1024, "file does not exist"},
      {big, 1u << 20, "file too large (more than 1 MiB)"},
      {small, 5, ""},
      {dir.Path() / "link", 5, ""},
      {small, 4, "file too large (more than 4 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    try {
      const std::vector<unsigned char> bytes = ReadRegularFile(c.path, c.cap);
      EXPECT_STREQ(c.reason, "");
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hello");
    } catch (const FileReadError& e) {
      EXPECT_STREQ(e.what(), c.reason);
    }
  }
}

}  // namespace
}  // namespace tarvel
