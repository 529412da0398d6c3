#include "core/SkinArchive.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>

#include "core/Errors.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// Skin files are a few hundred kilobytes; an entry declaring more is not read.
constexpr zip_uint64_t kMaxEntryBytes = 64u << 20;
constexpr int kTempNameAttempts = 16;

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

// Opens an archive through a file source, so that a failure keeps its system error. Returns
// null with existed set when ZIP_EXCL found the file present; throws on any other failure.
ZipPtr OpenArchive(const fs::path& file, int flags, bool* existed = nullptr) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> owned(&error, &zip_error_fini);
  zip_source_t* source = zip_source_file_create(file.c_str(), 0, -1, &error);
  if (source == nullptr) Fail(&error);
  zip_t* archive = zip_open_from_source(source, flags, &error);
  if (archive != nullptr) return ZipPtr(archive);
  zip_source_free(source);
  if (existed != nullptr && zip_error_code_zip(&error) == ZIP_ER_EXISTS) {
    *existed = true;
    return nullptr;
  }
  Fail(&error);
}

std::vector<unsigned char> ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArchiveError("cannot read " + file.string());
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ArchiveError("cannot read " + file.string());
  return bytes;
}

// Opens a new archive under a name nobody uses, beside the final file.
ZipPtr CreateTemporary(const fs::path& file, fs::path& temp) {
  std::random_device random;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    temp = file.parent_path() / ("." + file.filename().string() + "." + suffix + ".part");
    bool existed = false;
    ZipPtr archive = OpenArchive(temp, ZIP_CREATE | ZIP_EXCL, &existed);
    if (archive) return archive;
  }
  throw ArchiveError("no free temporary name beside " + file.string());
}

void WriteArchive(const fs::path& folder, std::span<const std::string> names, const fs::path& file,
                  const fs::path& temp, ZipPtr archive,
                  const std::vector<std::vector<unsigned char>>& contents) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    zip_source_t* source = zip_source_buffer(archive.get(), contents[i].data(), contents[i].size(), 0);
    if (source == nullptr) Fail(zip_get_error(archive.get()));
    if (zip_file_add(archive.get(), names[i].c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      Fail(zip_get_error(archive.get()));
    }
  }
  if (zip_close(archive.get()) != 0) Fail(zip_get_error(archive.get()));
  archive.release();  // closed

  const std::vector<ArchiveEntry> back = ReadSkinArchive(temp);
  bool same = back.size() == names.size();
  for (std::size_t i = 0; same && i < names.size(); ++i) {
    same = back[i].name == names[i] && back[i].bytes == contents[i];
  }
  if (!same) throw ArchiveError("the archive read back differs from " + folder.string());

  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) throw ArchiveError(ec.message());
}

}  // namespace

void WriteSkinArchive(const fs::path& folder, std::span<const std::string> names, const fs::path& file) {
  std::vector<std::vector<unsigned char>> contents;
  for (const std::string& name : names) contents.push_back(ReadFileBytes(folder / name));

  fs::path temp;
  ZipPtr archive = CreateTemporary(file, temp);
  try {
    WriteArchive(folder, names, file, temp, std::move(archive), contents);
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
}

std::vector<ArchiveEntry> ReadSkinArchive(const fs::path& file) {
  ZipPtr archive = OpenArchive(file, ZIP_RDONLY | ZIP_CHECKCONS);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<ArchiveEntry> entries;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0) {
      Fail(zip_get_error(archive.get()));
    }
    if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntryBytes) {
      throw ArchiveError("an archive entry without a name or size, or too large");
    }
    std::unique_ptr<zip_file_t, ZipFileClose> entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
    if (!entry) Fail(zip_get_error(archive.get()));
    ArchiveEntry e{st.name, std::vector<unsigned char>(st.size)};
    // One byte more than declared, so that an entry longer than its header says is noticed.
    std::vector<unsigned char> extra(1);
    const zip_int64_t got = st.size == 0 ? 0 : zip_fread(entry.get(), e.bytes.data(), st.size);
    const zip_int64_t more = zip_fread(entry.get(), extra.data(), 1);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size || more != 0) {
      throw ArchiveError("cannot read " + e.name + " from the archive");
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace tarvel
