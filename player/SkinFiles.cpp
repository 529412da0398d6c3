/*
 * Reads a skin's files from a folder, a .wsz file or archive bytes into a map of lower-case names
 * to bytes. Only names players read are kept: the sheets up to text.bmp as .bmp or .png, nums_ex,
 * and three text files. Each file and the total are held to byte caps. All three paths end in
 * SkinFileCollector, which counts every file toward the total and keeps one file per slot, so a
 * sheet's .bmp and .png compete and the later one stays. Folders are sized before anything is
 * read; archive entries are filtered and capped by name before they are unpacked.
 */
#include "player/SkinFiles.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "core/Errors.h"
#include "core/SafeFile.h"
#include "core/SkinArchive.h"
#include "core/SkinSheets.h"
#include "core/Text.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// The images players read beside the sheets, and the text files.
constexpr const char* kExtraImages[] = {"nums_ex"};
constexpr const char* kTextFiles[] = {"pledit.txt", "region.txt", "viscolor.txt"};

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The name under which a file competes with others: a sheet's .png with its .bmp.
std::string Slot(const std::string& lowerName) {
  // "main.png" becomes "main.bmp", while "main.bmp" and "pledit.txt" are returned unchanged.
  return EndsWith(lowerName, ".png") ? lowerName.substr(0, lowerName.size() - 4) + ".bmp" : lowerName;
}

bool IsZip(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  in.read(magic, 2);
  // A file shorter than two bytes, or one that cannot be opened, leaves the stream failed and is
  // reported as not a zip.
  return in && magic[0] == 'P' && magic[1] == 'K';
}

// Whole mebibytes, rounded down: 1.5 MiB shows as "1".
std::string Mebibytes(std::size_t bytes) { return std::to_string(bytes >> 20); }

// Takes the files in the order given: of those in one slot, the last one stays, within the
// caps (which count every file read).
class SkinFileCollector {
 public:
  explicit SkinFileCollector(std::string where) : where_(std::move(where)) {}

  void Add(const std::string& lowerName, std::vector<unsigned char> bytes) {
    // The total grows before the slot is looked at, so a file that is later replaced still counts
    // against the budget.
    total_ += bytes.size();
    if (total_ > kMaxSkinTotalBytes) {
      throw SkinReadError(SkinReadFailure::TooLarge, where_, {}, kMaxSkinTotalBytes);
    }
    auto& holder = slots_[Slot(lowerName)];
    // Replacing the previous holder: after main.bmp then main.png, only "main.png" remains. The
    // same name twice is erased and then written again with the newer bytes.
    if (!holder.empty()) files_.erase(holder);
    holder = lowerName;
    files_[lowerName] = std::move(bytes);
  }
  // Callable only on an rvalue; the map is moved out and the collector is left empty.
  SkinFileMap Files() && { return std::move(files_); }

 private:
  std::string where_;
  std::map<std::string, std::string> slots_;  // slot -> the name that holds it
  std::size_t total_ = 0;
  SkinFileMap files_;
};

SkinFileMap ReadFolder(const fs::path& path) {
  std::error_code ec;
  // Regular files players read, links left out; in byte order of their names. Each is sized
  // before any is read, so a folder over its budget is refused without reading it.
  struct Entry {
    std::string name, lower;
    fs::path file;
  };
  std::vector<Entry> entries;
  std::size_t total = 0;
  for (const auto& entry : fs::directory_iterator(path, ec)) {
    std::error_code entryEc;
    // symlink_status does not follow links, so a link is not a regular file here and is skipped.
    const fs::file_status status = entry.symlink_status(entryEc);
    if (entryEc || !fs::is_regular_file(status)) continue;
    Entry e{entry.path().filename().string(), {}, entry.path()};
    e.lower = AsciiLower(e.name);
    // Other files are skipped before they are sized, so they never count toward the budget.
    if (!IsSkinFileName(e.lower)) continue;
    const std::uintmax_t size = entry.file_size(entryEc);
    if (entryEc) {
      throw SkinReadError(SkinReadFailure::CannotReadFile, e.file.string(), entryEc.message());
    }
    if (size > MaxSkinFileBytes(e.lower)) {
      throw SkinReadError(SkinReadFailure::CannotReadFile, e.file.string(),
                          "file too large (more than " + Mebibytes(MaxSkinFileBytes(e.lower)) + " MiB)");
    }
    total += static_cast<std::size_t>(size);
    if (total > kMaxSkinTotalBytes) {
      throw SkinReadError(SkinReadFailure::TooLarge, path.string(), {}, kMaxSkinTotalBytes);
    }
    entries.push_back(std::move(e));
  }
  // ec is set when the folder cannot be opened or iteration fails part-way.
  if (ec) throw SkinReadError(SkinReadFailure::CannotReadFolder, path.string(), ec.message());
  // Sorted by the names as stored, not lower-cased. This order decides which file of a slot stays:
  // "MAIN.BMP" sorts before "main.png", so main.png is kept.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  SkinFileCollector collector(path.string());
  for (const Entry& e : entries) {
    try {
      // Sized again as it is opened: a file that grew since is held to the same cap.
      collector.Add(e.lower, ReadRegularFile(e.file, MaxSkinFileBytes(e.lower)));
    } catch (const FileReadError& error) {
      throw SkinReadError(SkinReadFailure::CannotReadFile, e.file.string(), error.what());
    }
  }
  return std::move(collector).Files();
}

// The lower-case file name of an archive entry, without its folders; empty for a folder.
std::string EntryFileName(const std::string& entryName) {
  // A folder entry gives an empty name, which IsSkinFileName rejects.
  if (entryName.empty() || entryName.back() == '/') return {};
  // Both separators are accepted, so "skin\\MAIN.BMP" gives "main.bmp".
  const auto slash = entryName.find_last_of("/\\");
  return AsciiLower(slash == std::string::npos ? entryName : entryName.substr(slash + 1));
}

// Whether players read an archive entry: decided from its name before it is unpacked, so that
// other entries, however large, cost nothing.
bool IsSkinEntry(const std::string& entryName) { return IsSkinFileName(EntryFileName(entryName)); }
std::size_t SkinEntryCap(const std::string& entryName) { return MaxSkinFileBytes(EntryFileName(entryName)); }

SkinFileMap CollectArchive(std::vector<ArchiveEntry> entries, const std::string& where) {
  SkinFileCollector collector(where);
  for (ArchiveEntry& entry : entries) collector.Add(EntryFileName(entry.name), std::move(entry.bytes));
  return std::move(collector).Files();
}

SkinFileMap ReadArchive(const fs::path& path) {
  try {
    return CollectArchive(ReadSkinArchive(path, IsSkinEntry, SkinEntryCap), path.string());
  } catch (const BuildError& e) {
    // Archive failures carried by BuildError become CannotReadArchive, keeping their reason.
    throw SkinReadError(SkinReadFailure::CannotReadArchive, path.string(), e.Reason());
  }
}

const char* Describe(SkinReadFailure failure) {
  switch (failure) {
    case SkinReadFailure::NotASkin: return "neither a skin folder nor a .wsz file";
    case SkinReadFailure::NotZip: return "not a zip archive";
    case SkinReadFailure::CannotReadFolder: return "cannot read the folder";
    case SkinReadFailure::CannotReadFile: return "cannot read";
    case SkinReadFailure::CannotReadArchive: return "cannot read the archive";
    case SkinReadFailure::TooLarge: return "skin files over the budget";
    case SkinReadFailure::NoReadableSheet: return "no readable sheet";
  }
  // Reached only by a value outside the listed enumerators.
  return "unreadable";
}

}  // namespace

// The message is "path: description", with ": reason" appended only when a reason is given.
SkinReadError::SkinReadError(SkinReadFailure failure, std::string path, std::string reason, std::uintmax_t limit)
    : std::runtime_error(path + ": " + Describe(failure) + (reason.empty() ? "" : ": " + reason)),
      failure_(failure),
      path_(std::move(path)),
      reason_(std::move(reason)),
      limit_(limit) {}

bool IsSkinFileName(const std::string& lowerName) {
  // Text files are matched by full name only, so "pledit.png" is not read.
  if (std::find(std::begin(kTextFiles), std::end(kTextFiles), lowerName) != std::end(kTextFiles)) return true;
  if (!EndsWith(lowerName, ".bmp") && !EndsWith(lowerName, ".png")) return false;
  const std::string bmp = Slot(lowerName);
  // Inclusive bound: the same sheets as kPlayerSheetCount, up to and including text.bmp.
  for (std::size_t i = 0; i <= static_cast<std::size_t>(SheetId::Text); ++i) {
    if (bmp == kSheetTable[i].file) return true;
  }
  for (const char* stem : kExtraImages) {
    if (bmp == std::string(stem) + ".bmp") return true;
  }
  return false;
}

std::size_t MaxSkinFileBytes(const std::string& lowerName) {
  const bool text = std::find(std::begin(kTextFiles), std::end(kTextFiles), lowerName) != std::end(kTextFiles);
  return text ? kMaxSkinTextBytes : kMaxSkinFileBytes;
}

SkinFileMap ReadSkinFiles(const fs::path& path) {
  std::error_code ec;
  // Errors are ignored here: a path that cannot be examined is neither a directory nor a regular
  // file, so it is reported as NotASkin.
  if (fs::is_directory(path, ec)) return ReadFolder(path);
  if (!fs::is_regular_file(path, ec)) throw SkinReadError(SkinReadFailure::NotASkin, path.string());
  if (!IsZip(path)) throw SkinReadError(SkinReadFailure::NotZip, path.string());
  return ReadArchive(path);
}

SkinFileMap ReadSkinArchiveFiles(std::span<const unsigned char> archive, const std::string& name) {
  try {
    return CollectArchive(ReadSkinArchive(archive, IsSkinEntry, SkinEntryCap), name);
  } catch (const BuildError& e) {
    throw SkinReadError(SkinReadFailure::CannotReadArchive, name, e.Reason());
  }
}

const std::vector<unsigned char>* FindSheetFile(const SkinFileMap& files, const std::string& bmpName, std::string* name) {
  // Assumes bmpName ends in a four-character extension. The .bmp is tried before the .png; in maps
  // built by the collector, at most one of them is present.
  for (const std::string& candidate : {bmpName, bmpName.substr(0, bmpName.size() - 4) + ".png"}) {
    if (const auto found = files.find(candidate); found != files.end()) {
      if (name) *name = candidate;
      return &found->second;
    }
  }
  return nullptr;
}

std::string CapTextLines(std::string_view text, std::size_t maxLineBytes) {
  std::string out;
  // The reservation is capped at 64 KiB whatever the text's size.
  out.reserve(std::min(text.size(), std::size_t{1} << 16));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool lastLine = end == std::string_view::npos;
    if (lastLine) end = text.size();
    // For example, with a cap of 4 and the line "ab€" (bytes 61 62 E2 82 AC), the cut starts at
    // byte 4, steps back over the two continuation bytes, and keeps "ab".
    std::size_t cut = std::min(end, start + maxLineBytes);
    // Not inside a character: UTF-8 continuation bytes are 10xxxxxx.
    if (cut < end) {
      while (cut > start && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    out.append(text.substr(start, cut - start));
    // Every line but the last keeps its '\n', and a '\r' counts toward the cap. A text ending in
    // '\n' ends the loop with start at its size, so no empty line is appended.
    if (!lastLine) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace tarvel
