// The text of skinsdoc.skn: the drive and the skins folder, two lines.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <string>

namespace tarvel {

// The skins folder the user has chosen (UTF-8 paths).
struct SkinsLocation {
  std::string drive;   // the root of the volume that holds the folder
  std::string folder;  // the skins folder itself
};

// The largest skinsdoc.skn read: two paths fit many times over.
inline constexpr std::size_t kMaxSkinsDocBytes = 64u << 10;

// Sets skins from the file's first two lines, ended by CR LF, LF or CR (a last line without
// an ending counts too); a value without its line stays as it is. Later lines are not read.
void ParseSkinsDoc(const QByteArray& bytes, SkinsLocation& skins);

}  // namespace tarvel
