// A skin's files as players find them: from a folder or a .wsz (zip) archive, keyed by
// lower-case name, since players match file names without regard to case and ignore the
// folders inside an archive. Shared by the linter and the player preview.
//
// A skin is often downloaded from strangers, so reading it has a budget:
// - only the files players read are kept (the sheets as .bmp or .png, nums_ex, pledit.txt,
//   region.txt, viscolor.txt); in a folder nothing else is opened, and sub-folders are not
//   entered; in an archive nothing else is unpacked, whatever size it declares;
// - each file may hold at most kMaxSkinFileBytes (a text file kMaxSkinTextBytes) and all of
//   them together kMaxSkinTotalBytes (core/SkinArchive.h); more makes the skin unreadable.
//   Every file is sized before any is read: a folder's from the file system, an archive's
//   entries from their headers, so a skin over its budget costs nothing to refuse;
// - a link in a folder is not followed: it is left out, as if absent;
// - of entries whose names differ only in case (or in their folder inside an archive), the
//   last is kept: an archive's in archive order, as Webamp takes the last match (as if the
//   archive were unpacked onto a file system that ignores case, later files replacing
//   earlier ones); a folder's in byte order of their names, the order in which the players'
//   harness zips a folder for Webamp (so "main.bmp" wins over "MAIN.BMP");
// - a sheet may be a BMP or a PNG file of the same name (main.bmp or main.png): Webamp looks
//   both up with one pattern, so the last of the two in the same order is kept (in a folder
//   the PNG) and the other one is dropped;
// - each sheet is decoded with kMaxSheetPixels, and all of them with kMaxSkinPixels, checked
//   from the header before decoding (PlayerSkin);
// - the text files' lines are read up to kMaxTextLineBytes each (CapTextLines).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

enum class SkinReadFailure {
  NotASkin,          // neither a folder nor a regular file
  NotZip,            // a file that is not a zip archive
  CannotReadFolder,  // the folder cannot be listed; reason: the system's
  CannotReadFile,    // a skin file cannot be read; reason: the system's
  CannotReadArchive, // the archive cannot be read; reason: the archive reader's
  TooLarge,          // the skin's files together are over the budget; limit: the budget in bytes
  NoReadableSheet,   // not one sheet of the skin can be read
};

inline constexpr SkinReadFailure kLastSkinReadFailure = SkinReadFailure::NoReadableSheet;

// A path that is neither a readable folder nor a readable zip archive, or a skin over its
// budget: the kind, the path (the file, for a file that cannot be read) and the reason or
// limit. what() is a short English description for logs.
class SkinReadError : public std::runtime_error {
 public:
  SkinReadError(SkinReadFailure failure, std::string path, std::string reason = {}, std::uintmax_t limit = 0);
  SkinReadFailure Failure() const { return failure_; }
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }
  std::uintmax_t Limit() const { return limit_; }

 private:
  SkinReadFailure failure_;
  std::string path_;
  std::string reason_;
  std::uintmax_t limit_;
};

using SkinFileMap = std::map<std::string, std::vector<unsigned char>>;

// Sheets are a few hundred pixels each way; a header claiming more than this is refused.
inline constexpr long long kMaxSheetPixels = 4'000'000;
// All the sheets of one skin together.
inline constexpr long long kMaxSkinPixels = 12'000'000;
// A text file (pledit.txt, region.txt, viscolor.txt) is a few hundred bytes.
inline constexpr std::size_t kMaxSkinTextBytes = std::size_t{1} << 20;
// The longest line of a text file that is read; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxTextLineBytes = 64 * 1024;

// Whether players read a file of this lower-case name (see above).
bool IsSkinFileName(const std::string& lowerName);

// The most bytes a skin file of this lower-case name may hold.
std::size_t MaxSkinFileBytes(const std::string& lowerName);

// Reads a skin folder or a .wsz archive. Throws SkinReadError when the path cannot be read or
// is over its budget.
SkinFileMap ReadSkinFiles(const std::filesystem::path& path);

// The files of a .wsz archive held in memory, with the rules above.
SkinFileMap ReadSkinArchiveFiles(std::span<const unsigned char> archive, const std::string& name);

// The entry of a sheet file (given by its .bmp name): the .bmp, else the .png of that name.
// Null when the skin has neither; name is set to the entry's name.
const std::vector<unsigned char>* FindSheetFile(const SkinFileMap& files, const std::string& bmpName,
                                                std::string* name = nullptr);

// The text with each line cut to maxLineBytes (at a character boundary of UTF-8 text).
std::string CapTextLines(std::string_view text, std::size_t maxLineBytes = kMaxTextLineBytes);

}  // namespace tarvel
