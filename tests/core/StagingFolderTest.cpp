// The staging folder: private, written without following links, published in one step that
// never replaces a skin, removed on failure and on SIGINT, SIGTERM and SIGHUP, and removed
// by the next build when a killed build left it behind, but never while its build lives.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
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

// Runs a build in a child process that SIGKILL ends after it has written one file; returns
// the name of the staging folder it left.
std::string LeaveKilledBuild(const fs::path& skins) {
  const pid_t child = fork();
  if (child == 0) {
    StagingFolder staging(skins, "Killed");
    staging.Write("main.bmp", kBytes);
    raise(SIGKILL);
    _exit(99);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  for (const std::string& name : test::FileNames(skins)) {
    if (name.rfind(kStagingPrefix, 0) == 0 && fs::exists(skins / name / "main.bmp") && ReadText(skins / name / "main.bmp") == "skin") {
      return name;
    }
  }
  ADD_FAILURE() << "the killed build left no staging folder";
  return {};
}

// Only what a killed build of ours left goes: a folder whose marker it wrote for that very
// folder, an empty folder, or one holding only an empty marker (killed before writing it). A
// file named like the marker that a build of ours did not write, a marker copied into another
// folder, or a marker still locked by its build keeps its folder.
TEST(StagingFolder, WhatKilledBuildsLeftIsRemovedAndNothingElse) {
  test::TempDir skins;
  // A live build's folder beside them (made first: each build sweeps as it starts).
  StagingFolder live(skins.Path(), "Live");
  live.Write("main.bmp", kBytes);
  const std::string killed = LeaveKilledBuild(skins.Path());
  ASSERT_FALSE(killed.empty());
  const std::string markerText = ReadText(skins.Path() / killed / kStagingMarker);
  enum Kind { Forged, ForgedAndLocked, Copied, Unmarked, Empty, EmptyMarker };
  struct Case {
    const char* name;
    Kind kind;
    bool old;
    bool removed;
  } cases[] = {
      {".tarvel-build-forgedold", Forged, true, false},  // not written by a build of ours
      {".tarvel-build-forgedfresh", Forged, false, false},
      {".tarvel-build-copied", Copied, false, false},  // names another folder
      {".tarvel-build-emptyfresh", Empty, false, true},  // killed between making it and its marker
      {".tarvel-build-emptyold", Empty, true, true},
      {".tarvel-build-emptymarker", EmptyMarker, false, true},  // killed before writing the marker
      {".tarvel-build-lockedold", ForgedAndLocked, true, false},
      {".tarvel-build-nomarker", Unmarked, true, false},  // not known to be ours
      {"Skin", Forged, true, false},
  };
  std::vector<std::unique_ptr<HeldLock>> locks;
  std::vector<std::string> kept = {".tarvel-build-file", ".tarvel-build-link"};
  for (const Case& c : cases) {
    const fs::path d = skins.Path() / c.name;
    fs::create_directory(d);
    if (c.kind != Empty && c.kind != EmptyMarker) std::ofstream(d / "main.bmp") << "x";
    if (c.kind == Forged || c.kind == ForgedAndLocked) std::ofstream(d / kStagingMarker) << "x";
    if (c.kind == Copied) std::ofstream(d / kStagingMarker) << markerText;
    if (c.kind == EmptyMarker) std::ofstream(d / kStagingMarker).flush();
    if (c.kind == ForgedAndLocked) locks.push_back(std::make_unique<HeldLock>(d / kStagingMarker));
    if (c.old) MakeOld(d);
    if (!c.removed) kept.push_back(c.name);
  }
  std::ofstream(skins.Path() / ".tarvel-build-file") << "x";
  fs::create_directory_symlink(skins.Path() / "Skin", skins.Path() / ".tarvel-build-link");
  kept.push_back(live.StagingPath().filename().string());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(RemoveStaleStagingFolders(skins.Path()), 4);
  EXPECT_EQ(test::FileNames(skins.Path()), kept);
  EXPECT_TRUE(fs::exists(skins.Path() / "Skin" / "main.bmp"));
  EXPECT_TRUE(fs::exists(skins.Path() / ".tarvel-build-forgedfresh" / "main.bmp"));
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

// A seccomp filter for a child process: the first call of one of the system calls nrs (whose
// third argument has all the bits of argMask, when given) gets action instead of running.
// Lets a test stop a build between two exact steps.
bool FilterSystemCalls(std::initializer_list<int> nrs, std::uint32_t argMask, std::uint32_t action) {
#if defined(__x86_64__)
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  const auto count = static_cast<unsigned char>(nrs.size());
  unsigned char left = count;
  for (int nr : nrs) {
    --left;
    // Matched: jump over the remaining comparisons and the "allow" to the argument check.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(nr), static_cast<unsigned char>(left + 1), 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
  program.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, argMask));
  program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, argMask, 0, 1));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog fprog{static_cast<unsigned short>(program.size()), program.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &fprog) == 0;
#else
  (void)nrs, (void)argMask, (void)action;
  return false;
#endif
}

int signalAtTrap = 0;
void SendSignalAtTrap(int) { raise(signalAtTrap); }

// A signal that arrives right after the staging folder is made, before the build has opened
// it, still removes it: the handler knows its name from the start.
TEST(StagingFolder, ASignalRightAfterTheFolderIsMadeRemovesIt) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "the system call filter is written for x86-64";
#endif
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    test::TempDir skins;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signalAtTrap = sig;
      struct sigaction act {};
      act.sa_handler = &SendSignalAtTrap;
      sigaction(SIGSYS, &act, nullptr);
      // The build opens its new folder, right after making it, with O_DIRECTORY | O_NOFOLLOW;
      // that call sends the signal instead.
      if (!FilterSystemCalls({__NR_openat, __NR_open}, O_DIRECTORY | O_NOFOLLOW, SECCOMP_RET_TRAP)) _exit(97);
      StagingFolder staging(skins.Path(), "Skin");
      _exit(99);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{});
  }
}

// SIGKILL right after the folder is renamed to its name, before anything else: the published
// skin holds only its files (never the marker), the archive it replaces is not left beside
// it, and the next build's sweep removes what is left aside.
TEST(StagingFolder, SigkillRightAfterPublishingLeavesTheSkinWholeAndNoOlderArchive) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "the system call filter is written for x86-64";
#endif
  test::TempDir skins, archives;
  std::ofstream(archives.Path() / "skin.wsz") << "the archive of an older skin";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StagingFolder staging(skins.Path(), "Skin");
    staging.Write("main.bmp", kBytes);
    staging.StageArchive(kBytes, archives.Path() / "skin.wsz");
    // Publishing removes nothing before the folder has its name; the first removal after it
    // ends the process.
    if (!FilterSystemCalls({__NR_unlinkat, __NR_unlink, __NR_rmdir}, 0, SECCOMP_RET_KILL_PROCESS)) _exit(97);
    staging.Publish();
    _exit(99);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  ASSERT_TRUE(fs::is_directory(skins.Path() / "Skin")) << "the build was killed before it published";
  EXPECT_EQ(test::FileNames(skins.Path() / "Skin"), std::vector<std::string>{"main.bmp"});
  if (fs::exists(archives.Path() / "skin.wsz")) {
    EXPECT_EQ(ReadText(archives.Path() / "skin.wsz"), "skin");
  }
  RemoveStaleStagingFolders(skins.Path());
  RemoveStaleArchiveParts(archives.Path());
  EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{"Skin"});
  EXPECT_EQ(test::FileNames(skins.Path() / "Skin"), std::vector<std::string>{"main.bmp"});
  for (const std::string& name : test::FileNames(archives.Path())) EXPECT_EQ(name, "skin.wsz");
}

// A build that fails to publish (the name is taken meanwhile) puts back the archive it was to
// replace, and leaves nothing aside.
TEST(StagingFolder, AFailedPublishKeepsTheOlderArchive) {
  test::TempDir skins, archives;
  std::ofstream(archives.Path() / "skin.wsz") << "old";
  {
    StagingFolder staging(skins.Path(), "Skin");
    staging.Write("main.bmp", kBytes);
    staging.StageArchive(kBytes, archives.Path() / "skin.wsz");
    fs::create_directory(skins.Path() / "Skin");
    EXPECT_THROW(staging.Publish(), BuildError);
  }
  EXPECT_EQ(test::FileNames(archives.Path()), std::vector<std::string>{"skin.wsz"});
  EXPECT_EQ(ReadText(archives.Path() / "skin.wsz"), "old");
  EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{"Skin"});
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
      EXPECT_EQ(e.Missing(), c.path == dir.Path() / "missing");
    }
  }
}

// Picture files are read into a buffer that is not cleared first, mapped in huge pages from
// 2 MiB on: every size around those edges must come back byte for byte.
TEST(SafeFile, PictureBytesComeBackWhole) {
  test::TempDir dir;
  const std::size_t huge = std::size_t{2} << 20;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, huge - 1, huge, huge + 1, 3 * huge + 12345}) {
    SCOPED_TRACE(size);
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    const fs::path file = dir.Path() / ("f" + std::to_string(size));
    std::ofstream(file, std::ios::binary) << text;
    FileBytes bytes = ReadRegularFileBytes(file, 8 * huge);
    ASSERT_EQ(bytes.size(), size);
    EXPECT_TRUE(std::equal(bytes.data(), bytes.data() + size, text.data(),
                           [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }));
    // Moving hands the buffer over; the moved-from one is empty and can go on its own.
    FileBytes moved = std::move(bytes);
    EXPECT_EQ(moved.size(), size);
    EXPECT_TRUE(bytes.empty());
  }
  EXPECT_THROW(ReadRegularFileBytes(dir.Path() / ("f" + std::to_string(huge)), huge - 1), FileReadError);
}

}  // namespace
}  // namespace tarvel
