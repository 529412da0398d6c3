/*
 * Reads whole regular files within a size cap and makes hidden part files beside a target, guarded
 * by flock. RegularFile opens and checks the file once, and ReadAll and ReadAllBytes then read its
 * size as seen at opening with pread, into a vector or into a FileBytes buffer. FileBytes takes
 * large buffers from huge-page-aligned anonymous mappings and smaller ones from new[].
 * CreateLockedPart makes and locks a fresh part file. RemoveStalePartsAt unlinks part files whose
 * lock it can take, or, where flock is unsupported, those unchanged for five minutes, rechecking
 * device and inode before acting on a name.
 */
#include "core/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <new>
#include <random>
#include <utility>

namespace tarvel {

namespace {

std::string SizeText(std::size_t bytes) {
  // Sizes are truncated to whole units: 3,500,000 bytes shows as 3 MiB and 1,500 bytes as 1 KiB.
  if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10)) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

RegularFile::RegularFile(const std::filesystem::path& path, std::size_t maxBytes) : maxBytes_(maxBytes) {
  // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever. It has no
  // effect on reading a regular file.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    // errno is saved before strerror or any other call can change it; only ENOENT sets the error's
    // second argument.
    const int err = errno;
    throw FileReadError(err == ENOENT ? "file does not exist" : std::strerror(err), err == ENOENT);
  }
  struct stat st {};
  // A throwing constructor runs no destructor, so each failure from here on closes fd_ by hand.
  if (::fstat(fd_, &st) != 0) {
    const int err = errno;
    ::close(fd_);
    throw FileReadError(std::strerror(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd_);
    throw FileReadError(S_ISDIR(st.st_mode) ? "is a folder, not a file" : "not a regular file");
  }
  // The cap applies to the size at opening; the reads below never ask for more than size_.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd_);
    throw FileReadError("file too large (more than " + SizeText(maxBytes) + ")");
  }
  size_ = static_cast<std::size_t>(st.st_size);
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RegularFile::ReadAt(std::size_t offset, void* buffer, std::size_t n) const {
  std::size_t done = 0;
  auto* out = static_cast<char*>(buffer);
  while (done < n) {
    // pread reads at an absolute offset and leaves the descriptor's position alone, so ReadAt
    // stays const and needs no seek.
    const ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileReadError(std::strerror(errno));
    }
    // A zero read is end of file: a file that shrank since the fstat yields fewer bytes than
    // asked, not an error.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::vector<unsigned char> RegularFile::ReadAll() const {
  std::vector<unsigned char> bytes(size_);
  // The vector is cut to the bytes actually read, so a shrunken file gives a shorter result.
  bytes.resize(ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
}

FileBytes RegularFile::ReadAllBytes() const {
  FileBytes bytes(size_);
  bytes.Shrink(ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
}

namespace {

// Buffers from this size on are mapped on their own, aligned to and rounded up to whole huge
// pages, and marked for huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

FileBytes::FileBytes(std::size_t capacity) : size_(capacity) {
  if (capacity == 0) return;
  if (capacity >= kHugePage) {
    // One huge page more than needed, so an aligned start can be cut out of it.
    const std::size_t rounded = (capacity + kHugePage - 1) / kHugePage * kHugePage;
    const std::size_t length = rounded + kHugePage;
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
      auto* base = static_cast<unsigned char*>(p);
      const auto address = reinterpret_cast<std::uintptr_t>(base);
      // An address 0.5 MiB past a boundary gives lead 1.5 MiB; the trailing unmap then drops the
      // last 0.5 MiB, and the 6 MiB are all accounted for.
      const std::size_t lead = (kHugePage - address % kHugePage) % kHugePage;
      if (lead != 0) munmap(base, lead);
      if (kHugePage - lead != 0) munmap(base + lead + rounded, kHugePage - lead);
      data_ = base + lead;
      mapped_ = rounded;
      madvise(data_, mapped_, MADV_HUGEPAGE);  // a hint: without huge pages it is still memory
      return;
    }
  }
  // Reached for small capacities and whenever mmap fails.
  data_ = new unsigned char[capacity];
}

void FileBytes::Release() {
  // mapped_ is nonzero only on the mapping path, and munmap needs the rounded length, not size_.
  if (mapped_ != 0) munmap(data_, mapped_);
  else delete[] data_;
  data_ = nullptr;
  size_ = mapped_ = 0;
}

FileBytes::~FileBytes() { Release(); }

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), mapped_(std::exchange(other.mapped_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  // Without this guard Release would free the buffer about to be taken back from itself.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

std::string RandomSuffix() {
  static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string s(10, 'a');
  // Ten characters from 36 symbols; each thread seeds its own generator once.
  for (char& c : s) c = kDigits[random() % 36];
  return s;
}

namespace {

constexpr const char* kPartInfix = ".tarvel-";
constexpr const char* kPartSuffix = ".part";
constexpr std::size_t kSuffixLength = 10;
constexpr std::chrono::minutes kPartStaleAge{5};

enum class Lock { Taken, Held, Unsupported };

Lock TryLock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Lock::Held : Lock::Unsupported;
  }
  return Lock::Taken;
}

bool IsEntry(int dirFd, const char* name, dev_t dev, ino_t ino) {
  struct stat st {};
  return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev && st.st_ino == ino;
}

}  // namespace

std::string PartFileName(const std::string& target) {
  // For "a.txt" this gives ".a.txt.tarvel-" plus ten random characters plus ".part", a hidden
  // name; targets are cut to 200 characters.
  return "." + target.substr(0, 200) + kPartInfix + RandomSuffix() + kPartSuffix;
}

bool IsPartFileName(const std::string& name) {
  const std::size_t infix = std::strlen(kPartInfix);
  const std::size_t tail = infix + kSuffixLength + std::strlen(kPartSuffix);
  // The tail is 23 characters, so a match needs at least 25: the dot, one character of target, and
  // the tail.
  if (name.size() < 2 + tail || name[0] != '.') return false;
  const std::string end = name.substr(name.size() - tail);
  if (end.compare(0, infix, kPartInfix) != 0 || end.compare(infix + kSuffixLength, std::string::npos, kPartSuffix) != 0) {
    return false;
  }
  for (std::size_t i = infix; i < infix + kSuffixLength; ++i) {
    if (!((end[i] >= 'a' && end[i] <= 'z') || (end[i] >= '0' && end[i] <= '9'))) return false;
  }
  return true;
}

int CreateLockedPart(int dirFd, const std::string& target, std::string& name,
                     const std::function<void(const std::string&)>& beforeCreate) {
  // Made, then locked, then checked to be still in place: a sweep of another run may take it
  // between the first two steps (it looks left behind); then another name is tried.
  for (int attempt = 0; attempt < 32; ++attempt) {
    name = PartFileName(target);
    if (beforeCreate) beforeCreate(name);
    // O_EXCL with O_NOFOLLOW refuses any existing name or link; EEXIST tries a new name, and any
    // other error returns -1 with openat's errno.
    const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    struct stat st {};
    ::fstat(fd, &st);
    // Only Held rejects the file, since an Unsupported lock cannot be contended; on success the
    // lock stays with the returned descriptor.
    if (TryLock(fd) != Lock::Held && IsEntry(dirFd, name.c_str(), st.st_dev, st.st_ino)) return fd;
    ::close(fd);
  }
  // All 32 names collided or were taken, reported as EEXIST.
  errno = EEXIST;
  return -1;
}

int RemoveStalePartsAt(int dirFd) {
  // A separate descriptor is opened because closedir closes the one given to fdopendir, and dirFd
  // must stay open.
  const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return 0;
  std::vector<std::string> candidates;
  if (DIR* dir = ::fdopendir(listFd)) {
    while (const dirent* e = ::readdir(dir)) {
      if (IsPartFileName(e->d_name)) candidates.emplace_back(e->d_name);
    }
    ::closedir(dir);
  } else {
    ::close(listFd);
  }
  int removed = 0;
  // Names are gathered first so that unlinking never alters the listing while it is read.
  for (const std::string& name : candidates) {
    struct stat st {};
    // Links, non-regular files and files of other users are left alone.
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid()) {
      continue;
    }
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    // If the opened file is not the one just examined, the name was replaced meanwhile and is
    // treated as held.
    const Lock lock = ::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev
                          ? TryLock(fd)
                          : Lock::Held;
    const auto changed = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    // The age comes from the fstatat modification time and matters only when flock is unsupported.
    const bool old = std::chrono::system_clock::now() - changed >= kPartStaleAge;
    // Unlinked only while locked and still under that name: a run renames its part only
    // while holding the lock.
    if ((lock == Lock::Taken || (lock == Lock::Unsupported && old)) && IsEntry(dirFd, name.c_str(), opened.st_dev, opened.st_ino) &&
        ::unlinkat(dirFd, name.c_str(), 0) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  return removed;
}

bool WriteAllBytes(int fd, std::span<const unsigned char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero-byte write sets no errno, so it is cleared to keep callers from reading a stale
      // one.
      if (n == 0) errno = 0;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::vector<unsigned char> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // The temporary RegularFile closes its descriptor when this statement ends.
  return RegularFile(path, maxBytes).ReadAll();
}

FileBytes ReadRegularFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  return RegularFile(path, maxBytes).ReadAllBytes();
}

}  // namespace tarvel
