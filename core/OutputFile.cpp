#include "core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>
#include <cstring>
#include <string>
#include <system_error>

#include "core/SafeFile.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// The absolute form of a path with every link in it resolved, a dangling one too (a link to a
// skin folder not yet made points where that skin will be), so that two spellings of one
// place compare equal. What does not exist is taken as it is written.
fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  if (ec) absolute = path;
  const fs::path relativePart = absolute.relative_path();
  std::vector<fs::path> left(relativePart.begin(), relativePart.end());
  std::reverse(left.begin(), left.end());  // the next component last
  fs::path out = absolute.root_path();
  int links = 0;
  while (!left.empty()) {
    const fs::path part = left.back();
    left.pop_back();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      out = out.parent_path();
      continue;
    }
    const fs::path next = out / part;
    // At most 40 links, as the system follows.
    if (links < 40 && fs::is_symlink(fs::symlink_status(next, ec))) {
      const fs::path target = fs::read_symlink(next, ec);
      if (!ec) {
        ++links;
        if (target.is_absolute()) out = target.root_path();
        const fs::path relative = target.is_absolute() ? target.relative_path() : target;
        std::vector<fs::path> parts(relative.begin(), relative.end());
        left.insert(left.end(), parts.rbegin(), parts.rend());
        continue;
      }
    }
    out = next;
  }
  return out.lexically_normal();
}

bool Inside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  return Resolved(a) == Resolved(b);
}

std::optional<OutputRefusal> NotARegularFileReason(mode_t mode) {
  if (S_ISLNK(mode)) return OutputRefusal::SymbolicLink;
  if (S_ISDIR(mode)) return OutputRefusal::Folder;
  if (!S_ISREG(mode)) return OutputRefusal::NotRegular;
  return std::nullopt;
}

// The reason an existing entry is not a file we replace, or none when it is one (or absent).
std::optional<OutputRefusal> NotARegularFile(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return std::nullopt;
  return NotARegularFileReason(st.st_mode);
}

[[noreturn]] void ThrowSystem(int err) { throw std::runtime_error(std::strerror(err)); }

struct FileId {
  dev_t dev;
  ino_t ino;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

// Checks the output's place as it is now, through the handle of the folder it is written in:
// the entry there is a regular file or absent and none of the files the run reads or writes,
// and neither that folder nor any folder above it is the skin folder or a folder the run
// reads. Whatever links the path went through, this is where the bytes will land.
void CheckPlace(int dirFd, const std::string& base, const OutputGuard& guard) {
  struct stat st {};
  if (::fstatat(dirFd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (const auto reason = NotARegularFileReason(st.st_mode)) throw OutputRefused(*reason);
    const FileId id{st.st_dev, st.st_ino};
    for (const fs::path& input : guard.inputs) {
      if (IdOf(input) == id) throw OutputRefused(OutputRefusal::ReadThisRun);
    }
    for (const fs::path& other : guard.outputs) {
      if (IdOf(other) == id) throw OutputRefused(OutputRefusal::OtherOutput);
    }
  }
  std::vector<std::pair<FileId, OutputRefusal>> forbidden;
  if (const auto skin = IdOf(guard.skinFolder)) forbidden.emplace_back(*skin, OutputRefusal::InsideSkin);
  for (const fs::path& input : guard.inputs) {
    if (const auto folder = IdOf(input)) forbidden.emplace_back(*folder, OutputRefusal::InsideRead);
  }
  if (forbidden.empty()) return;
  int folder = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
  for (int depth = 0; folder >= 0 && depth < 4096; ++depth) {
    struct stat here {};
    if (::fstat(folder, &here) != 0) break;
    for (const auto& [id, reason] : forbidden) {
      if (id == FileId{here.st_dev, here.st_ino}) {
        ::close(folder);
        throw OutputRefused(reason);
      }
    }
    const int parent = ::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat up {};
    const bool top = parent < 0 || ::fstat(parent, &up) != 0 || (up.st_dev == here.st_dev && up.st_ino == here.st_ino);
    ::close(folder);
    folder = parent;
    if (top) break;
  }
  if (folder >= 0) ::close(folder);
}

const char* Describe(OutputRefusal refusal) {
  switch (refusal) {
    case OutputRefusal::SymbolicLink: return "a symbolic link";
    case OutputRefusal::Folder: return "a folder";
    case OutputRefusal::NotRegular: return "not a regular file";
    case OutputRefusal::ReadThisRun: return "read by this run";
    case OutputRefusal::OtherOutput: return "another output of this run";
    case OutputRefusal::InsideSkin: return "inside the skin being made";
    case OutputRefusal::InsideRead: return "inside a skin this run reads";
    case OutputRefusal::NotAFileName: return "not a file name";
  }
  return "refused";
}

}  // namespace

OutputRefused::OutputRefused(OutputRefusal refusal) : std::runtime_error(Describe(refusal)), refusal_(refusal) {}

void CheckOutputFile(const fs::path& file, const OutputGuard& guard) {
  if (const auto reason = NotARegularFile(file)) throw OutputRefused(*reason);
  const fs::path place = Resolved(file);
  for (const fs::path& input : guard.inputs) {
    if (input.empty()) continue;
    if (SameFile(file, input)) throw OutputRefused(OutputRefusal::ReadThisRun);
    if (Inside(place, Resolved(input))) throw OutputRefused(OutputRefusal::InsideRead);
  }
  for (const fs::path& other : guard.outputs) {
    if (!other.empty() && SameFile(file, other)) {
      throw OutputRefused(OutputRefusal::OtherOutput);
    }
  }
  if (!guard.skinFolder.empty() && (place == Resolved(guard.skinFolder) || Inside(place, Resolved(guard.skinFolder)))) {
    throw OutputRefused(OutputRefusal::InsideSkin);
  }
}

void ReplaceFile(const fs::path& file, std::span<const unsigned char> bytes, const OutputGuard& guard) {
  if (const auto reason = NotARegularFile(file)) throw OutputRefused(*reason);
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const std::string base = file.filename().string();
  if (base.empty() || base == "." || base == "..") throw OutputRefused(OutputRefusal::NotAFileName);
  // Everything from here goes through one handle of the folder, so the place checked is the
  // place written, whatever happens to the path meanwhile.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) ThrowSystem(errno);
  std::string part;
  int fd = -1;
  auto cleanUp = [&] {
    if (fd >= 0) {
      ::unlinkat(dirFd, part.c_str(), 0);
      ::close(fd);
    }
    ::close(dirFd);
  };
  try {
    CheckPlace(dirFd, base, guard);
    // What a killed run left beside its output is removed first (see CreateLockedPart).
    RemoveStalePartsAt(dirFd);
    fd = CreateLockedPart(dirFd, base, part);
    if (fd < 0) ThrowSystem(errno);
    if (!WriteAllBytes(fd, bytes) || ::fsync(fd) != 0) ThrowSystem(errno == 0 ? ENOSPC : errno);
    // Checked again just before the rename: the skin folder may exist now, and a link or FIFO
    // put in place meanwhile is not replaced either.
    CheckPlace(dirFd, base, guard);
    if (::renameat(dirFd, part.c_str(), dirFd, base.c_str()) != 0) ThrowSystem(errno);
  } catch (...) {
    cleanUp();
    throw;
  }
  ::close(fd);  // the lock goes with it, after the rename
  ::fsync(dirFd);
  ::close(dirFd);
}

}  // namespace tarvel
