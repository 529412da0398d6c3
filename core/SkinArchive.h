// A skin as one zip archive (.wsz): the files of the skin folder at the top level of the
// archive, compressed with deflate. Players unpack it with unzip (Audacious, qmmp) or read it
// directly (Webamp).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

// Caps on what is read from a skin, archive or folder: each file, and all files together.
// Skin files are a few hundred kilobytes; the largest sheet a player decodes (4 megapixels,
// player/SkinFiles.h) is a BMP of 16,000,054 bytes at 32 bits a pixel. Sizes are known
// before anything is read (a folder's from the file system, an archive's from its headers),
// so a skin over a cap is refused without reading it.
inline constexpr std::size_t kMaxSkinFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxSkinTotalBytes = std::size_t{48} << 20;

struct ArchiveEntry {
  std::string name;
  std::vector<unsigned char> bytes;
};

// Writes the named files of folder, in that order, as the archive file. The archive is
// written under a temporary name beside file, read back and compared with the folder's
// files, and only then renamed to file (replacing a file of that name). On any failure
// nothing is left at the temporary name and file is untouched; throws
// BuildError(ArchiveFailed) with the reason.
void WriteSkinArchive(const std::filesystem::path& folder, std::span<const std::string> names,
                      const std::filesystem::path& file);

// The archive file image of the entries, in that order, checked by reading it back.
// Throws BuildError(ArchiveFailed) with the reason.
std::vector<unsigned char> EncodeSkinArchive(std::span<const ArchiveEntry> entries);

// The entries of an archive held in memory, with the checks of ReadSkinArchive.
std::vector<ArchiveEntry> ReadSkinArchive(std::span<const unsigned char> bytes);

// Tells from an entry's name (as stored, folders included) whether it is wanted.
using ArchiveEntryFilter = std::function<bool(const std::string& name)>;

// Only the entries that wanted accepts, in archive order, with the same checks; the others
// are neither unpacked nor counted against the caps, whatever size they declare.
std::vector<ArchiveEntry> ReadSkinArchive(std::span<const unsigned char> bytes, const ArchiveEntryFilter& wanted);
std::vector<ArchiveEntry> ReadSkinArchive(const std::filesystem::path& file, const ArchiveEntryFilter& wanted);

// The most bytes a wanted entry may declare, from its name; at most kMaxSkinFileBytes counts.
using ArchiveEntryCap = std::function<std::size_t(const std::string& name)>;

// As above, each wanted entry also within its own cap, checked from its header before it is
// unpacked. The file is read as it is unpacked, never whole into memory.
std::vector<ArchiveEntry> ReadSkinArchive(std::span<const unsigned char> bytes, const ArchiveEntryFilter& wanted,
                                          const ArchiveEntryCap& cap);
std::vector<ArchiveEntry> ReadSkinArchive(const std::filesystem::path& file, const ArchiveEntryFilter& wanted,
                                          const ArchiveEntryCap& cap);

// Every entry of a zip archive in archive order, after a consistency check of the archive.
// Only a regular file of at most 64 MiB is read, and entries within kMaxSkinFileBytes each.
// Throws BuildError(ArchiveFailed) when the archive cannot be opened or read.
std::vector<ArchiveEntry> ReadSkinArchive(const std::filesystem::path& file);

}  // namespace tarvel
