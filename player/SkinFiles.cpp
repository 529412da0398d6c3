#include "player/SkinFiles.h"

#include <fstream>
#include <iterator>

#include "core/Errors.h"
#include "core/SkinArchive.h"
#include "core/Text.h"
#include "core/Translate.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

bool IsZip(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  in.read(magic, 2);
  return in && magic[0] == 'P' && magic[1] == 'K';
}

std::vector<unsigned char> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SkinReadError(Fill(Translate("SkinFiles", "无法读取 %1"), {file.string()}));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SkinFileMap ReadSkinFiles(const fs::path& path) {
  std::error_code ec;
  SkinFileMap files;
  if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::directory_iterator(path, ec)) {
      if (entry.is_regular_file(ec)) files[AsciiLower(entry.path().filename().string())] = ReadAll(entry.path());
    }
    if (ec) throw SkinReadError(Fill(Translate("SkinFiles", "无法读取文件夹 %1：%2"), {path.string(), ec.message()}));
    return files;
  }
  if (!fs::is_regular_file(path, ec)) throw SkinReadError(Fill(Translate("SkinFiles", "%1 既不是皮肤文件夹，也不是 .wsz 文件"), {path.string()}));
  if (!IsZip(path)) throw SkinReadError(Fill(Translate("SkinFiles", "%1 不是 zip 压缩包（.wsz）"), {path.string()}));
  try {
    for (ArchiveEntry& entry : ReadSkinArchive(path)) {
      if (entry.name.empty() || entry.name.back() == '/') continue;
      const auto slash = entry.name.find_last_of("/\\");
      files[AsciiLower(slash == std::string::npos ? entry.name : entry.name.substr(slash + 1))] = std::move(entry.bytes);
    }
  } catch (const BuildError& e) {
    throw SkinReadError(Fill(Translate("SkinFiles", "无法读取压缩包 %1：%2"), {path.string(), e.Reason()}));
  }
  return files;
}

}  // namespace tarvel
