#include "core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace tarvel {

namespace {

std::string SizeText(std::size_t bytes) {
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
    const int err = errno;
    throw FileReadError(err == ENOENT ? "file does not exist" : std::strerror(err));
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    const int err = errno;
    ::close(fd_);
    throw FileReadError(std::strerror(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd_);
    throw FileReadError(S_ISDIR(st.st_mode) ? "is a folder, not a file" : "not a regular file");
  }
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
    const ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileReadError(std::strerror(errno));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::vector<unsigned char> RegularFile::ReadAll() const {
  std::vector<unsigned char> bytes(size_);
  bytes.resize(ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
}

std::string RandomSuffix() {
  static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string s(10, 'a');
  for (char& c : s) c = kDigits[random() % 36];
  return s;
}

std::vector<unsigned char> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  return RegularFile(path, maxBytes).ReadAll();
}

}  // namespace tarvel
