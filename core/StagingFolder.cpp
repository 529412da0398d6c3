#include "core/StagingFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

#include "core/Errors.h"
#include "core/SafeFile.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// ---- What a signal handler removes -------------------------------------------------------
// The handler may only make async-signal-safe calls, so each live build keeps what it made in
// a fixed slot: the folder's handle and inode, its two names and the names of its files, and
// the archive part. Names are stored before the entry is created, so a signal between the two
// finds at most a name that does not exist yet.

constexpr int kSlots = 8;
constexpr int kMaxFiles = 48;
constexpr int kNameBytes = 256;

struct Slot {
  std::atomic<int> used{0};
  std::atomic<int> committed{0};
  int skinsFd = -1;
  int dirFd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  char stagingName[kNameBytes] = {};
  char finalName[kNameBytes] = {};
  std::atomic<int> fileCount{0};
  char files[kMaxFiles][kNameBytes] = {};
  std::atomic<int> hasPart{0};
  int partDirFd = -1;
  char partName[kNameBytes] = {};
  char archiveName[kNameBytes] = {};
  std::atomic<int> partKnown{0};
  dev_t partDev = 0;
  ino_t partIno = 0;
  // The marker moved beside the folder while it is published.
  std::atomic<int> markerAside{0};
  char markerAsideName[kNameBytes] = {};
  // An archive this build replaces, moved aside under a part name until the new one is in place.
  std::atomic<int> hasOldArchive{0};
  char oldArchiveName[kNameBytes] = {};
};

std::array<Slot, kSlots> slots;
std::mutex handlersMutex;
int handlerUsers = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];
bool installed[3] = {};

void CopyName(char* to, const std::string& from) {
  std::snprintf(to, kNameBytes, "%s", from.c_str());
}

bool IsEntry(int dirFd, const char* name, dev_t dev, ino_t ino) {
  struct stat st {};
  return name[0] != '\0' && fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev &&
         st.st_ino == ino;
}

// Removes what the build of one slot made. Async-signal-safe.
void CleanSlot(Slot& s) {
  if (s.committed.load() != 0) return;
  if (s.hasPart.load() != 0) {
    // An archive part already renamed to its final name means the build got to its end.
    if (s.partKnown.load() != 0 && IsEntry(s.partDirFd, s.archiveName, s.partDev, s.partIno)) return;
    unlinkat(s.partDirFd, s.partName, 0);
  }
  if (s.hasOldArchive.load() != 0) renameat(s.partDirFd, s.oldArchiveName, s.partDirFd, s.archiveName);
  if (s.markerAside.load() != 0) unlinkat(s.skinsFd, s.markerAsideName, 0);
  if (s.dirFd < 0) {
    // The folder may exist already without its handle known: it is removed by its name, and
    // only while empty (the marker comes after the handle).
    if (s.stagingName[0] != '\0') unlinkat(s.skinsFd, s.stagingName, AT_REMOVEDIR);
    return;
  }
  for (const char* name : {s.stagingName, s.finalName}) {
    if (!IsEntry(s.skinsFd, name, s.dev, s.ino)) continue;
    const int count = s.fileCount.load();
    for (int i = 0; i < count && i < kMaxFiles; ++i) unlinkat(s.dirFd, s.files[i], 0);
    unlinkat(s.dirFd, kStagingMarker, 0);
    unlinkat(s.skinsFd, name, AT_REMOVEDIR);
  }
}

void OnSignal(int sig) {
  const int saved = errno;
  for (Slot& s : slots) {
    if (s.used.load() != 0) CleanSlot(s);
  }
  // The signal then takes the course it had before the build: by default the process ends
  // with the signal's status once this handler returns and the signal is unblocked.
  for (int i = 0; i < 3; ++i) {
    if (kSignals[i] == sig) sigaction(sig, &previous[i], nullptr);
  }
  raise(sig);
  errno = saved;
}

void InstallHandlers() {
  const std::lock_guard<std::mutex> lock(handlersMutex);
  if (handlerUsers++ > 0) return;
  for (int i = 0; i < 3; ++i) {
    struct sigaction old {};
    sigaction(kSignals[i], nullptr, &old);
    installed[i] = old.sa_handler != SIG_IGN;  // a signal ignored (nohup) stays ignored
    if (!installed[i]) continue;
    previous[i] = old;
    struct sigaction act {};
    act.sa_handler = &OnSignal;
    sigemptyset(&act.sa_mask);
    for (int s : kSignals) sigaddset(&act.sa_mask, s);
    sigaction(kSignals[i], &act, nullptr);
  }
}

void RestoreHandlers() {
  const std::lock_guard<std::mutex> lock(handlersMutex);
  if (--handlerUsers > 0) return;
  for (int i = 0; i < 3; ++i) {
    if (installed[i]) sigaction(kSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
}

int TakeSlot() {
  for (int i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (slots[i].used.compare_exchange_strong(expected, 1)) {
      Slot& s = slots[i];
      s.committed = 1;  // nothing of a former build is removed while the slot is being reset
      s.dirFd = s.skinsFd = s.partDirFd = -1;
      s.stagingName[0] = s.finalName[0] = s.partName[0] = s.archiveName[0] = '\0';
      s.fileCount = 0;
      s.hasPart = 0;
      s.partKnown = 0;
      s.markerAside = 0;
      s.hasOldArchive = 0;
      s.markerAsideName[0] = s.oldArchiveName[0] = '\0';
      s.committed = 0;
      return i;
    }
  }
  return -1;  // more simultaneous builds than slots: they still work, unguarded
}

// ---- Helpers -------------------------------------------------------------------------------

mode_t Umask() {
  // Read without changing it (umask(2) can only set it), so other threads are not affected.
  static const mode_t mask = [] {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return static_cast<mode_t>(022);
  }();
  return mask;
}

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes a file's data, or a folder's entries, to the disk. File systems that cannot do it
// (EINVAL) are taken as they are; anything else is an error, returned as errno.
int Sync(int fd) {
  while (fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno == EINVAL || errno == ENOTSUP) return 0;
    return errno;
  }
  return 0;
}

// Syncs every file at once and returns each one's error (0 when it reached the disk). A file
// system with a journal commits syncs that wait together in one commit, so the fourteen files
// of a skin cost about one disk flush instead of fourteen in a row. Where no thread can be
// started, the rest are synced one after another.
std::vector<int> SyncAll(std::span<const int> fds) {
  std::vector<int> errors(fds.size(), 0);
  std::vector<std::thread> workers;
  workers.reserve(fds.size());
  std::size_t started = 0;
  try {
    for (; started < fds.size(); ++started) {
      workers.emplace_back([&errors, fds, started] { errors[started] = Sync(fds[started]); });
    }
  } catch (const std::system_error&) {
    for (std::size_t i = started; i < fds.size(); ++i) errors[i] = Sync(fds[i]);
  }
  for (std::thread& worker : workers) worker.join();
  return errors;
}

// Each live build holds an exclusive flock on its staging folder's marker and on its archive
// part from just after creating them until it ends; the kernel drops the lock when the process
// dies, however it dies. A sweep takes the same lock without waiting, so it never removes what
// a live build (or a stopped one) holds, and removes what a dead one left at once.
enum class Lock { Taken, Held, Unsupported };

Lock TryLock(int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Lock::Held : Lock::Unsupported;
  }
  return Lock::Taken;
}


int RenameNoReplace(int fromDir, const char* from, int toDir, const char* to) {
#ifdef SYS_renameat2
  if (syscall(SYS_renameat2, fromDir, from, toDir, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // A file system without RENAME_NOREPLACE: reserve the name with an empty folder, which
  // rename may replace, and which no other build can take meanwhile.
  if (mkdirat(toDir, to, 0700) != 0) return -1;
  if (renameat(fromDir, from, toDir, to) == 0) return 0;
  const int err = errno;
  unlinkat(toDir, to, AT_REMOVEDIR);
  errno = err;
  return -1;
}

// ---- The marker -------------------------------------------------------------------------------
// A staging folder holds the marker ".tarvel-build" while it is filled; while it is published
// the marker waits beside it as "<folder name>.marker", so the published skin never holds it.
// Its text proves it ours and names its folder: a fixed first line, the folder's name, the
// folder's device and inode, and the process and boot that made it. A sweep removes a folder
// only when its marker says so of that very folder (a copy elsewhere, or a file of that name
// made by someone else, does not) and its build is dead.

constexpr const char* kMarkerMagic = "Tarvel staging folder 1";
constexpr const char* kMarkerAsideSuffix = ".marker";

const std::string& BootId() {
  static const std::string id = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string line;
    std::getline(in, line);
    return line;
  }();
  return id;
}

std::string MarkerText(const std::string& folderName, const struct stat& folder) {
  return std::string(kMarkerMagic) + "\nfolder=" + folderName + "\nid=" + std::to_string(folder.st_dev) + ":" +
         std::to_string(folder.st_ino) + "\npid=" + std::to_string(getpid()) + "\nboot=" + BootId() + "\n";
}

struct MarkerFacts {
  std::string folder;
  std::string id;
  long pid = 0;
  std::string boot;
};

// What a marker says, or nothing when it is not one of ours (or is empty).
std::optional<MarkerFacts> ReadMarker(int fd) {
  char buffer[1024];
  const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer)) return std::nullopt;
  const std::string text(buffer, static_cast<std::size_t>(n));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start != text.size() || lines.size() != 5 || lines[0] != kMarkerMagic) return std::nullopt;
  const char* keys[] = {"folder=", "id=", "pid=", "boot="};
  for (int i = 0; i < 4; ++i) {
    if (lines[static_cast<std::size_t>(i) + 1].rfind(keys[i], 0) != 0) return std::nullopt;
    lines[static_cast<std::size_t>(i) + 1].erase(0, std::strlen(keys[i]));
  }
  MarkerFacts facts{lines[1], lines[2], 0, lines[4]};
  facts.pid = std::strtol(lines[3].c_str(), nullptr, 10);
  return facts;
}

std::string IdText(const struct stat& st) { return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino); }

// Whether the build that wrote a marker is dead: its lock can be taken; where the file system
// has no flock, its process is gone or the machine has started again since.
bool MarkerDead(int fd, const MarkerFacts& facts) {
  const Lock lock = TryLock(fd);
  if (lock != Lock::Unsupported) return lock == Lock::Taken;
  if (facts.boot != BootId()) return true;
  return facts.pid <= 0 || (kill(static_cast<pid_t>(facts.pid), 0) != 0 && errno == ESRCH);
}

// Whether a folder holds nothing, or nothing but an empty marker.
bool EmptyButForAnEmptyMarker(int dirFd) {
  const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return false;
  DIR* dir = fdopendir(listFd);
  if (dir == nullptr) {
    close(listFd);
    return false;
  }
  bool empty = true;
  while (const dirent* e = readdir(dir)) {
    const std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st {};
    if (n != kStagingMarker || fstatat(dirFd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size != 0) {
      empty = false;
    }
  }
  closedir(dir);
  return empty;
}

// Removes the files of one of our folders, then the folder. Never descends into a subfolder
// (an empty one is removed) and never follows a link.
void RemoveOurFolder(int parentFd, const std::string& name) {
  const int fd = openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (DIR* dir = fdopendir(fd)) {
    std::vector<std::string> names;
    while (const dirent* e = readdir(dir)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    // The marker goes last, so a folder left half removed is still known as ours.
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n != kStagingMarker; });
    for (const std::string& n : names) {
      struct stat st {};
      if (fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      unlinkat(fd, n.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);  // a folder only when empty
    }
    closedir(dir);
  } else {
    close(fd);
  }
  unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

namespace {

// A marker moved beside its folder by a build killed while publishing: the folder, if it is
// still the one the marker names and was not published, goes with it.
bool RemoveAsideMarker(int skinsFd, const std::string& name) {
  const std::string folderName = name.substr(0, name.size() - std::strlen(kMarkerAsideSuffix));
  const int fd = openat(skinsFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const std::optional<MarkerFacts> facts = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ReadMarker(fd) : std::nullopt;
  bool removed = false;
  if (facts && facts->folder == folderName && MarkerDead(fd, *facts) && IsEntry(skinsFd, name.c_str(), st.st_dev, st.st_ino)) {
    struct stat folder {};
    if (fstatat(skinsFd, folderName.c_str(), &folder, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(folder.st_mode) &&
        IdText(folder) == facts->id) {
      RemoveOurFolder(skinsFd, folderName);
    }
    removed = unlinkat(skinsFd, name.c_str(), 0) == 0;
  }
  close(fd);
  return removed;
}

}  // namespace

int RemoveStaleStagingFolders(const fs::path& skins) {
  const int skinsFd = open(skins.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (skinsFd < 0) return 0;
  int removed = 0;
  std::vector<std::string> candidates;
  if (DIR* dir = opendir(skins.c_str())) {
    while (const dirent* e = readdir(dir)) {
      if (std::strncmp(e->d_name, kStagingPrefix, std::strlen(kStagingPrefix)) == 0) candidates.emplace_back(e->d_name);
    }
    closedir(dir);
  }
  for (const std::string& name : candidates) {
    struct stat st {};
    if (fstatat(skinsFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != geteuid()) continue;
    if (S_ISREG(st.st_mode) && name.ends_with(kMarkerAsideSuffix)) {
      if (RemoveAsideMarker(skinsFd, name)) ++removed;
      continue;
    }
    if (!S_ISDIR(st.st_mode)) continue;
    const int fd = openat(skinsFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    fstat(fd, &opened);
    const int marker = openat(fd, kStagingMarker, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int markerErr = errno;
    if (marker < 0) {
      close(fd);
      // No marker: a build killed between making the folder and its marker left it empty.
      // Only an empty folder is removed; a live build that lost its folder this way makes
      // another one.
      if (markerErr == ENOENT && unlinkat(skinsFd, name.c_str(), AT_REMOVEDIR) == 0) ++removed;
      continue;
    }
    struct stat m {};
    bool ours = false;
    if (fstat(marker, &m) == 0 && S_ISREG(m.st_mode)) {
      if (const std::optional<MarkerFacts> facts = ReadMarker(marker)) {
        // The marker names this very folder, not a copy of it or another folder.
        ours = facts->folder == name && facts->id == IdText(opened) && MarkerDead(marker, *facts);
      } else if (m.st_size == 0) {
        // A build killed between making its marker and writing it left nothing else.
        ours = TryLock(marker) == Lock::Taken && EmptyButForAnEmptyMarker(fd);
      }
    }
    close(fd);
    if (ours && IsEntry(skinsFd, name.c_str(), opened.st_dev, opened.st_ino)) {
      RemoveOurFolder(skinsFd, name);
      struct stat gone {};
      if (fstatat(skinsFd, name.c_str(), &gone, AT_SYMLINK_NOFOLLOW) != 0) ++removed;
    }
    close(marker);
  }
  close(skinsFd);
  return removed;
}

int RemoveStaleArchiveParts(const fs::path& folder) {
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  const int removed = RemoveStalePartsAt(dirFd);
  close(dirFd);
  return removed;
}

StagingFolder::StagingFolder(const fs::path& skins, const std::string& finalName)
    : skins_(skins), finalName_(finalName), finalPath_(skins / finalName) {
  auto cannotWrite = [&](int err) { throw BuildError(BuildFailure::CannotWrite, skins.string(), std::strerror(err)); };
  skinsFd_ = open(skins.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (skinsFd_ < 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw BuildError(BuildFailure::NoSkinsFolder);
    cannotWrite(errno);
  }
  RemoveStaleStagingFolders(skins);

  slot_ = TakeSlot();
  if (slot_ >= 0) {
    InstallHandlers();
    slots[slot_].skinsFd = skinsFd_;
    CopyName(slots[slot_].finalName, finalName_);
  }
  // The folder is made, then its marker, then the marker is locked. Another build's sweep may
  // take the folder between these steps (it looks left behind); then it is made again under
  // another name. Once the lock is ours and the folder is still in place, no sweep touches it.
  for (int attempt = 0; attempt < 32 && markerFd_ < 0; ++attempt) {
    const std::string name = kStagingPrefix + RandomSuffix();
    if (slot_ >= 0) CopyName(slots[slot_].stagingName, name);
    if (mkdirat(skinsFd_, name.c_str(), 0700) != 0) {
      if (slot_ >= 0) slots[slot_].stagingName[0] = '\0';  // not ours: a signal leaves it
      if (errno == EEXIST) continue;
      const int err = errno;
      Discard();
      cannotWrite(err);
    }
    const int dirFd = openat(skinsFd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) {
      if (errno == ENOENT) continue;
      const int err = errno;
      unlinkat(skinsFd_, name.c_str(), AT_REMOVEDIR);
      Discard();
      cannotWrite(err);
    }
    // From here a signal removes the folder, and its marker once made.
    struct stat dirSt {};
    fstat(dirFd, &dirSt);
    if (slot_ >= 0) {
      slots[slot_].dev = dirSt.st_dev;
      slots[slot_].ino = dirSt.st_ino;
      slots[slot_].dirFd = dirFd;
    }
    auto giveUp = [&] {
      if (slot_ >= 0) slots[slot_].dirFd = -1;
      close(dirFd);
    };
    const int marker = openat(dirFd, kStagingMarker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (marker < 0) {
      const int err = errno;
      giveUp();
      if (err == ENOENT) continue;  // the folder was removed by a sweep
      unlinkat(skinsFd_, name.c_str(), AT_REMOVEDIR);
      Discard();
      cannotWrite(err);
    }
    const Lock lock = TryLock(marker);
    struct stat markerSt {};
    fstat(marker, &markerSt);
    if (lock == Lock::Held || !IsEntry(skinsFd_, name.c_str(), dirSt.st_dev, dirSt.st_ino) ||
        !IsEntry(dirFd, kStagingMarker, markerSt.st_dev, markerSt.st_ino)) {
      close(marker);  // a sweep holds it or has removed it; what is left is the sweep's to remove
      giveUp();
      continue;
    }
    stagingName_ = name;
    dirFd_ = dirFd;
    markerFd_ = marker;
  }
  if (markerFd_ < 0) {
    Discard();
    cannotWrite(EEXIST);
  }
  stagingPath_ = skins / stagingName_;
  struct stat dirSt {};
  fstat(dirFd_, &dirSt);
  const std::string text = MarkerText(stagingName_, dirSt);
  if (!WriteAll(markerFd_, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()))) {
    const int err = errno == 0 ? ENOSPC : errno;
    Discard();
    cannotWrite(err);
  }
  // The marker's entry reaches the disk before any skin file's, so a folder found after a
  // power loss with files in it also has its marker. The caller composes the skin meanwhile;
  // Write waits for the sync before it makes the first file.
  try {
    markerSync_ = std::thread([this] { markerSyncErr_ = Sync(dirFd_); });
  } catch (const std::system_error&) {
    markerSyncErr_ = Sync(dirFd_);
  }
}

int StagingFolder::WaitForMarkerSync() {
  if (markerSync_.joinable()) markerSync_.join();
  return markerSyncErr_;
}

StagingFolder::~StagingFolder() {
  WaitForMarkerSync();
  if (!committed_) Discard();
  if (slot_ >= 0) {
    RestoreHandlers();
    slots[slot_].used = 0;
  }
  for (const int fd : unsyncedFds_) {
    if (fd >= 0) close(fd);
  }
  if (partFd_ >= 0) close(partFd_);
  if (oldArchiveFd_ >= 0) close(oldArchiveFd_);
  if (markerFd_ >= 0) close(markerFd_);
  if (dirFd_ >= 0) close(dirFd_);
  if (archiveDirFd_ >= 0) close(archiveDirFd_);
  if (skinsFd_ >= 0) close(skinsFd_);
}

void StagingFolder::Write(const std::string& name, std::span<const unsigned char> bytes) {
  auto fail = [&](int err) {
    throw BuildError(BuildFailure::CannotWrite, finalPath_.string(), name + ": " + std::strerror(err));
  };
  if (slot_ >= 0) {
    Slot& s = slots[slot_];
    const int n = s.fileCount.load();
    if (n >= kMaxFiles) throw BuildError(BuildFailure::Unexpected, {}, "too many skin files");
    CopyName(s.files[n], name);
    s.fileCount = n + 1;
  }
  if (const int err = WaitForMarkerSync(); err != 0) {
    throw BuildError(BuildFailure::CannotWrite, skins_.string(), std::strerror(err));
  }
  const int fd = openat(dirFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno);
  if (!WriteAll(fd, bytes)) {
    const int err = errno == 0 ? ENOSPC : errno;
    close(fd);
    fail(err);
  }
  // Its data starts for the disk now; Publish waits for every file at once, so the file
  // system commits its journal about once per build rather than once per file.
  sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  unsyncedFds_.push_back(fd);
}

void StagingFolder::StageArchive(std::span<const unsigned char> bytes, const fs::path& file) {
  auto fail = [&](const std::string& reason) { throw BuildError(BuildFailure::ArchiveFailed, file.string(), reason); };
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  archiveName_ = file.filename().string();
  archivePath_ = file;
  if (archiveName_.empty() || archiveName_ == "." || archiveName_ == "..") fail("not a file name");
  archiveDirFd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (archiveDirFd_ < 0) fail(std::strerror(errno));
  struct stat st {};
  if (fstatat(archiveDirFd_, archiveName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
    fail(S_ISLNK(st.st_mode) ? "a symbolic link is in the way, not replaced"
         : S_ISDIR(st.st_mode) ? "a folder is in the way, not replaced"
                               : "something that is not a regular file is in the way, not replaced");
  }
  RemoveStalePartsAt(archiveDirFd_);
  if (slot_ >= 0) {
    slots[slot_].partDirFd = archiveDirFd_;
    CopyName(slots[slot_].archiveName, archiveName_);
  }
  // Each name is known to the signal handler before the entry is made.
  const int fd = CreateLockedPart(archiveDirFd_, archiveName_, partName_, [this](const std::string& name) {
    if (slot_ >= 0) {
      CopyName(slots[slot_].partName, name);
      slots[slot_].hasPart = 1;
    }
  });
  if (fd < 0) {
    const int err = errno;
    partName_.clear();
    if (slot_ >= 0) slots[slot_].hasPart = 0;
    fail(err == EEXIST ? "no free temporary name" : std::strerror(err));
  }
  partFd_ = fd;
  struct stat part {};
  fstat(fd, &part);
  if (slot_ >= 0) {
    slots[slot_].partDev = part.st_dev;
    slots[slot_].partIno = part.st_ino;
    slots[slot_].partKnown = 1;
  }
  const bool ok = WriteAll(fd, bytes);
  const int err = errno == 0 ? ENOSPC : errno;
  if (!ok) fail(std::strerror(err));
  if (const int syncErr = Sync(fd); syncErr != 0) fail(std::strerror(syncErr));
}

void StagingFolder::Publish() {
  if (const int err = WaitForMarkerSync(); err != 0) {
    throw BuildError(BuildFailure::CannotWrite, skins_.string(), std::strerror(err));
  }
  struct stat ours {};
  fstat(dirFd_, &ours);
  if (!IsEntry(skinsFd_, stagingName_.c_str(), ours.st_dev, ours.st_ino)) {
    throw BuildError(BuildFailure::CannotWrite, skins_.string(), "the staging folder " + stagingName_ + " was moved or replaced");
  }
  // Every file on the disk before the folder is published: a skin found after a power loss is
  // whole.
  const std::vector<int> syncErrors = SyncAll(unsyncedFds_);
  int firstErr = 0;
  for (std::size_t i = 0; i < unsyncedFds_.size(); ++i) {
    int err = syncErrors[i];
    if (close(unsyncedFds_[i]) != 0 && err == 0) err = errno;
    if (firstErr == 0) firstErr = err;
  }
  unsyncedFds_.clear();
  if (firstErr != 0) throw BuildError(BuildFailure::CannotWrite, finalPath_.string(), std::strerror(firstErr));
  // The final folder gets the permissions a folder made with mkdir would have.
  fchmod(dirFd_, 0777 & ~Umask());
  if (const int err = Sync(dirFd_); err != 0) {
    fchmod(dirFd_, 0700);
    throw BuildError(BuildFailure::CannotWrite, skins_.string(), std::strerror(err));
  }
  // The marker waits beside the folder while it is published, so the skin never holds it and
  // a build killed meanwhile still leaves its folder known as ours.
  markerAside_ = stagingName_ + kMarkerAsideSuffix;
  if (slot_ >= 0) {
    CopyName(slots[slot_].markerAsideName, markerAside_);
    slots[slot_].markerAside = 1;
  }
  if (renameat(dirFd_, kStagingMarker, skinsFd_, markerAside_.c_str()) != 0) {
    const int err = errno;
    markerAside_.clear();
    if (slot_ >= 0) slots[slot_].markerAside = 0;
    throw BuildError(BuildFailure::CannotWrite, skins_.string(), std::strerror(err));
  }
  MoveOldArchiveAside();
  if (RenameNoReplace(skinsFd_, stagingName_.c_str(), skinsFd_, finalName_.c_str()) != 0) {
    const int err = errno;
    fchmod(dirFd_, 0700);
    RestoreOldArchive();
    if (err == EEXIST || err == ENOTEMPTY) throw BuildError(BuildFailure::FolderExists, finalName_);
    throw BuildError(BuildFailure::CannotWrite, skins_.string(), std::strerror(err));
  }
  published_ = true;
  // The marker goes at once, and both its removal and the new name reach the disk; a failure
  // here removes the folder again, as any failure does.
  RemoveMarkerAside();
  const int folders[] = {dirFd_, skinsFd_};
  for (const int err : SyncAll(folders)) {
    if (err != 0) throw BuildError(BuildFailure::CannotWrite, skins_.string(), std::strerror(err));
  }
}

void StagingFolder::RemoveMarkerAside() {
  if (markerAside_.empty()) return;
  unlinkat(skinsFd_, markerAside_.c_str(), 0);
  markerAside_.clear();
  if (slot_ >= 0) slots[slot_].markerAside = 0;
}

// An archive that the staged one replaces is moved aside under a part name of ours, held
// locked, before the folder is published: a build killed after publishing never leaves the
// old archive beside the new skin (the next build removes the part), and a build that fails
// to publish puts it back.
void StagingFolder::MoveOldArchiveAside() {
  if (partName_.empty()) return;
  struct stat st {};
  if (fstatat(archiveDirFd_, archiveName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return;
  const int fd = openat(archiveDirFd_, archiveName_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  if (TryLock(fd) == Lock::Held) {
    close(fd);
    return;
  }
  const std::string aside = PartFileName(archiveName_);
  if (slot_ >= 0) {
    CopyName(slots[slot_].oldArchiveName, aside);
    slots[slot_].hasOldArchive = 1;
  }
  if (RenameNoReplace(archiveDirFd_, archiveName_.c_str(), archiveDirFd_, aside.c_str()) != 0) {
    if (slot_ >= 0) slots[slot_].hasOldArchive = 0;
    close(fd);
    return;
  }
  oldArchiveFd_ = fd;
  oldArchiveAside_ = aside;
}

void StagingFolder::RestoreOldArchive() {
  if (oldArchiveAside_.empty()) return;
  RenameNoReplace(archiveDirFd_, oldArchiveAside_.c_str(), archiveDirFd_, archiveName_.c_str());
  if (slot_ >= 0) slots[slot_].hasOldArchive = 0;
  oldArchiveAside_.clear();
  close(oldArchiveFd_);
  oldArchiveFd_ = -1;
}

void StagingFolder::Commit() {
  int syncErr = 0;
  if (!partName_.empty()) {
    if (renameat(archiveDirFd_, partName_.c_str(), archiveDirFd_, archiveName_.c_str()) != 0) {
      throw BuildError(BuildFailure::ArchiveFailed, archivePath_.string(), std::strerror(errno));
    }
    partName_.clear();
    if (!oldArchiveAside_.empty()) {
      unlinkat(archiveDirFd_, oldArchiveAside_.c_str(), 0);
      oldArchiveAside_.clear();
      if (slot_ >= 0) slots[slot_].hasOldArchive = 0;
    }
    syncErr = Sync(archiveDirFd_);
  }
  committed_ = true;
  if (slot_ >= 0) slots[slot_].committed = 1;
  // Both the skin and its archive are in place; the build reports that the archive's name
  // may not have reached the disk, and keeps both.
  if (syncErr != 0) throw BuildError(BuildFailure::ArchiveFailed, archivePath_.string(), std::strerror(syncErr));
}

void StagingFolder::Discard() {
  WaitForMarkerSync();
  if (committed_) return;
  if (!partName_.empty() && archiveDirFd_ >= 0) {
    unlinkat(archiveDirFd_, partName_.c_str(), 0);
    partName_.clear();
  }
  if (slot_ >= 0) slots[slot_].hasPart = 0;
  RestoreOldArchive();
  RemoveMarkerAside();
  if (dirFd_ < 0) return;
  const std::string& name = published_ ? finalName_ : stagingName_;
  struct stat ours {};
  fstat(dirFd_, &ours);
  if (!IsEntry(skinsFd_, name.c_str(), ours.st_dev, ours.st_ino)) return;
  if (slot_ >= 0) {
    const Slot& s = slots[slot_];
    for (int i = 0; i < s.fileCount.load() && i < kMaxFiles; ++i) unlinkat(dirFd_, s.files[i], 0);
  }
  // Files written without a slot (more builds at once than slots) are found by reading; the
  // marker goes last.
  RemoveOurFolder(skinsFd_, name);
}

}  // namespace tarvel
