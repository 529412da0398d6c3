// `tarvel-cli preview`: the classic player's three windows drawn from a skin folder or .wsz
// archive, written as a PNG file; and the same picture for a skin a build has just written.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tarvel {

// args starts with "preview". Returns the exit status: 0 written, 2 usage errors or an
// unreadable skin, 1 a file that cannot be written.
int RunPreviewCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Draws the skin at folderOrArchive and writes the picture as PNG to file. Throws
// std::runtime_error naming the skin or the file on failure.
void WritePlayerPreview(const std::filesystem::path& folderOrArchive, const std::filesystem::path& file,
                        int scale = 1, bool shade = false);

}  // namespace tarvel
