/*
 * Packs skin files into a zip image in memory and unpacks archives from memory or a file through
 * libzip, with every failure thrown as BuildError(ArchiveFailed). EncodeSkinArchive builds the
 * image in a buffer source and checks it by reading it back, and WriteSkinArchive stores it
 * through a locked part file renamed into place. Every ReadSkinArchive overload ends in
 * ReadEntries, which checks the entry count and the per-entry and total caps from the headers
 * before unpacking anything.
 */
#include "core/SkinArchive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "core/Errors.h"
#include "core/SafeFile.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// An entry declaring more than kMaxSkinFileBytes is not read.
constexpr zip_uint64_t kMaxEntryBytes = kMaxSkinFileBytes;
// This is also the cap on each folder file read for an archive; the read-back still caps each
// entry at kMaxEntryBytes.
constexpr std::size_t kMaxArchiveBytes = 64u << 20;
constexpr zip_int64_t kMaxEntries = 4096;

struct ZipDiscard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
BuildError ArchiveError(const std::string& reason) { return BuildError(BuildFailure::ArchiveFailed, {}, reason); }

using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

struct ZipFileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// A libzip error as a build failure whose reason is libzip's description (with the system's
// reason where there is one).
[[noreturn]] void Fail(zip_error_t* error) { throw ArchiveError(zip_error_strerror(error)); }

// The archive's bytes are made and checked in memory and written by the caller, so no
// temporary file of libzip's is ever left beside the target.
ZipPtr OpenInMemory(zip_source_t* source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  // Finalises error on every way out, including the throw from Fail.
  std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> owned(&error, &zip_error_fini);
  zip_t* archive = zip_open_from_source(source, flags, &error);
  if (archive != nullptr) return ZipPtr(archive);
  Fail(&error);
}

std::vector<unsigned char> ReadFileBytes(const fs::path& file) {
  try {
    return ReadRegularFile(file, kMaxArchiveBytes);
  } catch (const FileReadError& e) {
    throw ArchiveError("cannot read " + file.string() + ": " + e.what());
  }
}

std::vector<ArchiveEntry> ReadEntries(zip_t* archive, const ArchiveEntryFilter& wanted, const ArchiveEntryCap& cap) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  // A negative count is libzip's error.
  if (count < 0 || count > kMaxEntries) throw ArchiveError("too many archive entries");
  std::vector<ArchiveEntry> entries;
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0) Fail(zip_get_error(archive));
    // The entry is skipped before its size is checked or counted, so an unwanted entry may declare
    // any size. An empty filter wants every entry, and an entry without a name fails below.
    if ((st.valid & ZIP_STAT_NAME) && wanted && !wanted(st.name)) continue;
    // The caller's cap can only lower the limit: a cap of 1 MiB gives 1 MiB, while a cap of 100
    // MiB still gives 16 MiB.
    const zip_uint64_t entryCap = cap ? std::min<zip_uint64_t>(kMaxEntryBytes, cap(st.name)) : kMaxEntryBytes;
    // total grows only after the other checks pass: three entries of 16 MiB reach exactly 48 MiB
    // and pass, and one byte more fails.
    if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) || st.size > entryCap ||
        (total += st.size) > kMaxSkinTotalBytes) {
      throw ArchiveError("an archive entry without a name or size, or too large");
    }
    std::unique_ptr<zip_file_t, ZipFileClose> entry(zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0));
    if (!entry) Fail(zip_get_error(archive));
    ArchiveEntry e{st.name, std::vector<unsigned char>(st.size)};
    // One byte more than declared, so that an entry longer than its header says is noticed.
    std::vector<unsigned char> extra(1);
    const zip_int64_t got = st.size == 0 ? 0 : zip_fread(entry.get(), e.bytes.data(), st.size);
    // Returns 0 at the end of the data; 1 means the entry holds more than its header declared.
    const zip_int64_t more = zip_fread(entry.get(), extra.data(), 1);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size || more != 0) {
      throw ArchiveError("cannot read " + e.name + " from the archive");
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

}  // namespace

std::vector<unsigned char> EncodeSkinArchive(std::span<const ArchiveEntry> entries) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> owned(&error, &zip_error_fini);
  std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) Fail(&error);
  zip_source_keep(buffer.get());  // kept after zip_close, to read the bytes back
  ZipPtr archive = OpenInMemory(buffer.get(), ZIP_TRUNCATE);
  for (const ArchiveEntry& e : entries) {
    // With freep 0, libzip reads e.bytes in place during zip_close, so entries must outlive it.
    // After a failed add the source is still ours and is freed here.
    zip_source_t* source = zip_source_buffer(archive.get(), e.bytes.data(), e.bytes.size(), 0);
    if (source == nullptr) Fail(zip_get_error(archive.get()));
    if (zip_file_add(archive.get(), e.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      Fail(zip_get_error(archive.get()));
    }
  }
  // A successful zip_close writes the image into buffer and frees the archive, hence the release;
  // after a failed close, ZipPtr still discards the archive.
  if (zip_close(archive.get()) != 0) Fail(zip_get_error(archive.get()));
  archive.release();  // closed

  std::vector<unsigned char> bytes;
  if (zip_source_open(buffer.get()) != 0) Fail(zip_source_error(buffer.get()));
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(buffer.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    zip_source_close(buffer.get());
    throw ArchiveError("the archive's size is unknown");
  }
  bytes.resize(st.size);
  const zip_int64_t got = st.size == 0 ? 0 : zip_source_read(buffer.get(), bytes.data(), st.size);
  zip_source_close(buffer.get());
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) throw ArchiveError("cannot read the archive back");

  // The read-back applies the reader's caps, so more than 4096 entries, or one entry over 16 MiB,
  // fails here. Names and bytes must match in order.
  const std::vector<ArchiveEntry> back = ReadSkinArchive(std::span<const unsigned char>(bytes));
  bool same = back.size() == entries.size();
  for (std::size_t i = 0; same && i < entries.size(); ++i) {
    same = back[i].name == entries[i].name && back[i].bytes == entries[i].bytes;
  }
  if (!same) throw ArchiveError("the archive read back differs from its files");
  return bytes;
}

void WriteSkinArchive(const fs::path& folder, std::span<const std::string> names, const fs::path& file) {
  std::vector<ArchiveEntry> entries;
  for (const std::string& name : names) entries.push_back({name, ReadFileBytes(folder / name)});
  const std::vector<unsigned char> bytes = EncodeSkinArchive(entries);

  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string name = file.filename().string();
  // A path ending in a separator has an empty file name, and . and .. name folders.
  if (name.empty() || name == "." || name == "..") throw ArchiveError("not a file name");
  const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) throw ArchiveError(std::strerror(errno));
  // A locked ".NAME.tarvel-XXXXXXXXXX.part" beside the file, as every output's temporary file
  // is (core/SafeFile.h): what a killed run left there is removed first.
  RemoveStalePartsAt(dirFd);
  std::string part;
  const int fd = CreateLockedPart(dirFd, name, part);
  if (fd < 0) {
    const int err = errno;
    close(dirFd);
    throw ArchiveError(err == EEXIST ? "no free temporary name beside " + file.string() : std::strerror(err));
  }
  // A full disk leaves errno 0, which is reported as ENOSPC.
  int err = WriteAllBytes(fd, bytes) ? 0 : (errno == 0 ? ENOSPC : errno);
  // Each step runs only while err is 0. The data is synced before the rename, so file never names
  // an unwritten archive, and any failure removes the part and leaves file as it was.
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (err == 0 && renameat(dirFd, part.c_str(), dirFd, name.c_str()) != 0) err = errno;
  if (err != 0) unlinkat(dirFd, part.c_str(), 0);
  close(fd);  // the lock goes with it, after the rename
  if (err == 0) fsync(dirFd);
  close(dirFd);
  if (err != 0) throw ArchiveError(std::strerror(err));
}

std::vector<ArchiveEntry> ReadSkinArchive(std::span<const unsigned char> bytes) { return ReadSkinArchive(bytes, {}); }

std::vector<ArchiveEntry> ReadSkinArchive(std::span<const unsigned char> bytes, const ArchiveEntryFilter& wanted) {
  return ReadSkinArchive(bytes, wanted, {});
}

std::vector<ArchiveEntry> ReadSkinArchive(std::span<const unsigned char> bytes, const ArchiveEntryFilter& wanted,
                                          const ArchiveEntryCap& cap) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> owned(&error, &zip_error_fini);
  // libzip neither copies nor frees bytes, which outlives the archive discarded on return.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) Fail(&error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  // A failed open leaves the source ours to free; on success the archive owns it.
  if (archive == nullptr) {
    zip_source_free(source);
    Fail(&error);
  }
  ZipPtr owner(archive);
  return ReadEntries(archive, wanted, cap);
}

std::vector<ArchiveEntry> ReadSkinArchive(const fs::path& file) { return ReadSkinArchive(file, {}); }

std::vector<ArchiveEntry> ReadSkinArchive(const fs::path& file, const ArchiveEntryFilter& wanted) {
  return ReadSkinArchive(file, wanted, {});
}

std::vector<ArchiveEntry> ReadSkinArchive(const fs::path& file, const ArchiveEntryFilter& wanted, const ArchiveEntryCap& cap) {
  // libzip reads the central directory and then only the entries unpacked, through its own
  // descriptor of the file opened and checked here.
  std::unique_ptr<RegularFile> opened;
  try {
    // Only a regular file of at most 64 MiB is accepted, and its error is reworded with the file's
    // name.
    opened = std::make_unique<RegularFile>(file, kMaxArchiveBytes);
  } catch (const FileReadError& e) {
    throw ArchiveError("cannot read " + file.string() + ": " + e.what());
  }
  // zip_fdopen takes over the descriptor it gets, while RegularFile closes its own. So libzip
  // reads a duplicate of the same open file checked above, and the duplicate is closed here when
  // the open fails.
  const int fd = fcntl(opened->Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) throw ArchiveError(std::strerror(errno));
  int zipError = 0;
  zip_t* archive = zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
  if (archive == nullptr) {
    close(fd);
    zip_error_t error;
    // zip_fdopen gives only an int code, which is turned into a zip_error_t for Fail.
    zip_error_init_with_code(&error, zipError);
    std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> owned(&error, &zip_error_fini);
    Fail(&error);
  }
  ZipPtr owner(archive);
  return ReadEntries(archive, wanted, cap);
}

}  // namespace tarvel
