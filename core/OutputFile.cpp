#include "core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "core/SafeFile.h"
#include "core/Translate.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// The absolute form of a path with every link of the part that exists resolved, so that two
// spellings of one place compare equal; the path as given when that fails.
fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  if (ec) absolute = path;
  fs::path resolved = fs::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : resolved;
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

// The reason an existing entry is not a file we replace, or empty when it is one (or absent).
std::string NotARegularFile(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) return Translate("OutputFile", "是一个符号链接，不会经由它写入");
  if (S_ISDIR(st.st_mode)) return Translate("OutputFile", "是一个文件夹，不是文件");
  if (!S_ISREG(st.st_mode)) return Translate("OutputFile", "不是普通文件（管道、设备或套接字）");
  return {};
}

[[noreturn]] void ThrowSystem(int err) { throw std::runtime_error(std::strerror(err)); }

}  // namespace

void CheckOutputFile(const fs::path& file, const OutputGuard& guard) {
  if (const std::string reason = NotARegularFile(file); !reason.empty()) throw OutputRefused(reason);
  const fs::path place = Resolved(file);
  for (const fs::path& input : guard.inputs) {
    if (input.empty()) continue;
    if (SameFile(file, input)) throw OutputRefused(Translate("OutputFile", "是这次读取的文件，不会被替换"));
    if (Inside(place, Resolved(input))) throw OutputRefused(Translate("OutputFile", "在这次读取的皮肤里面"));
  }
  for (const fs::path& other : guard.outputs) {
    if (!other.empty() && SameFile(file, other)) {
      throw OutputRefused(Translate("OutputFile", "这次运行的另一个输出文件也是它"));
    }
  }
  if (!guard.skinFolder.empty() && (place == Resolved(guard.skinFolder) || Inside(place, Resolved(guard.skinFolder)))) {
    throw OutputRefused(Translate("OutputFile", "在正在生成的皮肤文件夹里面"));
  }
}

void ReplaceFile(const fs::path& file, std::span<const unsigned char> bytes) {
  if (const std::string reason = NotARegularFile(file); !reason.empty()) throw OutputRefused(reason);
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const std::string base = file.filename().string();
  if (base.empty() || base == "." || base == "..") throw OutputRefused(Translate("OutputFile", "不是文件名"));
  // The temporary name starts with a dot and ends in .part, as the archive's does, so that
  // a player listing the folder skips it.
  fs::path part;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    part = folder / ("." + base.substr(0, 200) + "." + RandomSuffix() + ".part");
    fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) ThrowSystem(errno);
  }
  if (fd < 0) ThrowSystem(EEXIST);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(part.c_str());
    ThrowSystem(err);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(part.c_str());
    ThrowSystem(err);
  }
  // Checked again just before the rename: a link or FIFO put in place meanwhile is not
  // replaced either (rename would replace the entry, not write through it, but the user
  // asked for neither).
  if (const std::string reason = NotARegularFile(file); !reason.empty()) {
    ::unlink(part.c_str());
    throw OutputRefused(reason);
  }
  if (::rename(part.c_str(), file.c_str()) != 0) {
    const int err = errno;
    ::unlink(part.c_str());
    ThrowSystem(err);
  }
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace tarvel
