// Reading files that someone else may have put in place: a FIFO, a device, a link to
// /dev/zero or a file of gigabytes must give a clear error at once, never a hang or an
// unbounded read. A file is opened once, without blocking, and accepted only when it is a
// regular file of at most the size its reader allows.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel {

// Why a file could not be read; what() is the reason alone (the caller names the file).
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  FileReadError(const std::string& reason, bool missing) : std::runtime_error(reason), missing_(missing) {}
  // The file does not exist (as opposed to existing and not being readable).
  bool Missing() const { return missing_; }

 private:
  bool missing_ = false;
};

// The bytes of a whole file, read once into memory of their own. Unlike a vector, the buffer
// is not cleared before the file is read into it, and a large one is mapped in huge pages
// where the system offers them: a photo of 8 MB costs one copy from the page cache and a few
// page faults, not a clearing pass and two thousand faults.
class FileBytes {
 public:
  FileBytes() = default;
  explicit FileBytes(std::size_t capacity);
  ~FileBytes();
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  unsigned char* data() { return data_; }
  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Keeps the first n bytes (n at most the capacity).
  void Shrink(std::size_t n) { size_ = n < size_ ? n : size_; }
  operator std::span<const unsigned char>() const { return {data_, size_}; }

 private:
  void Release();

  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // bytes mapped, 0 when data_ came from new[]
};

// An open regular file, closed when destroyed.
class RegularFile {
 public:
  // Opens path for reading. Throws FileReadError when it is missing, cannot be opened, is not
  // a regular file (a FIFO, device, socket or folder) or is larger than maxBytes.
  RegularFile(const std::filesystem::path& path, std::size_t maxBytes);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  int Descriptor() const { return fd_; }
  std::size_t Size() const { return size_; }
  // Reads up to n bytes at offset; fewer only at the end of the file.
  std::size_t ReadAt(std::size_t offset, void* buffer, std::size_t n) const;
  // The whole file, at most maxBytes (a file that grew meanwhile is cut off at the cap).
  std::vector<unsigned char> ReadAll() const;
  // The same, into a buffer that is never cleared first (see FileBytes).
  FileBytes ReadAllBytes() const;

 private:
  int fd_ = -1;
  std::size_t size_ = 0;
  std::size_t maxBytes_ = 0;
};

// Ten random lower-case letters and digits, for the names of temporary files and folders.
std::string RandomSuffix();

// ---- Temporary files beside an output ---------------------------------------------------
// A file is written under ".NAME.tarvel-XXXXXXXXXX.part" beside its place NAME and renamed
// into place. Its writer holds an exclusive flock on it from just after creating it until it
// is renamed or removed; the kernel drops the lock when the process dies, however it dies. So
// a part that can be locked was left by a dead run, and the next run writing into that folder
// removes it; a locked one belongs to a live run, maybe a stopped one, and is never removed.

// A new part name for the file target (a name without folders).
std::string PartFileName(const std::string& target);
// Whether name has the form of a part name.
bool IsPartFileName(const std::string& name);

// Creates a new part for target in the folder dirFd (never following or replacing an entry),
// locks it and checks that it is still in place. beforeCreate, when given, learns each name
// before the entry is made. Returns the open descriptor and sets name, or -1 with errno set.
int CreateLockedPart(int dirFd, const std::string& target, std::string& name,
                     const std::function<void(const std::string&)>& beforeCreate = {});

// Removes the parts in the folder dirFd that no live run holds (regular files of this user).
// Where the file system has no flock, a part untouched for five minutes is taken as left.
// Returns how many were removed.
int RemoveStalePartsAt(int dirFd);

// Writes all of bytes to fd; false with errno set (0 for a full disk) when it cannot.
bool WriteAllBytes(int fd, std::span<const unsigned char> bytes);

// The whole of a regular file of at most maxBytes; throws FileReadError.
std::vector<unsigned char> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);
// The same for large files that are only read (pictures): no clearing pass, huge pages.
FileBytes ReadRegularFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace tarvel
