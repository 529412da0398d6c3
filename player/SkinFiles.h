// A skin's files as players find them: from a folder or a .wsz (zip) archive, keyed by
// lower-case name, since players match file names without regard to case and ignore the
// folders inside an archive. Shared by the linter and the player preview.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel {

// A path that is neither a readable folder nor a readable zip archive.
class SkinReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SkinFileMap = std::map<std::string, std::vector<unsigned char>>;

// Reads a skin folder or a .wsz archive. Throws SkinReadError when the path cannot be read.
SkinFileMap ReadSkinFiles(const std::filesystem::path& path);

}  // namespace tarvel
