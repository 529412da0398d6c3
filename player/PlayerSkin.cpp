#include "player/PlayerSkin.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/PictureFile.h"
#include "core/SkinSheets.h"
#include "core/Translate.h"
#include "core/Templates.h"
#include "core/TextFont.h"

namespace tarvel {

namespace fs = std::filesystem;

const PicturePtr& FallbackTextFont() {
  static const PicturePtr font = []() -> PicturePtr {
    const SkinTemplates& templates = StandardTemplates();
    if (!templates.Has(TemplateId::TextFont)) return nullptr;
    constexpr Color kDefaultText = ColorOf(0, 226, 0);
    const Canvas& glyphs = templates[TemplateId::TextFont];
    Canvas font("text", glyphs.Width(), glyphs.Height());
    PaintTextFont(glyphs, kBlack, kDefaultText, font);
    return font.Image();
  }();
  return font;
}

namespace {

// The decoded file, or null when it is absent or cannot be decoded: players show a file they
// cannot decode as absent.
PicturePtr Decoded(const SkinFileMap& files, const std::string& name) {
  const auto file = files.find(name);
  if (file == files.end()) return nullptr;
  try {
    return DecodePicture(file->second, name);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

void PlayerSkin::ReadPledit(const std::string& text) {
  playlistColors = ParsePleditText(text, kDefaultPlaylistColors);
  playlistFont = ParsePleditFont(text, playlistFont);
}

PlayerSkin ReadPlayerSkin(const SkinFileMap& files) {
  PlayerSkin player;
  for (const auto& file : files) player.files.insert(file.first);
  for (std::size_t i = 0; i < kPlayerSheetCount; ++i) player.sheets[i] = Decoded(files, kSheetTable[i].file);
  player.digitsWithMinus = Decoded(files, kDigitsWithMinusFile);
  if (const auto pledit = files.find(kPleditFile); pledit != files.end()) {
    player.ReadPledit(std::string(pledit->second.begin(), pledit->second.end()));
  }
  return player;
}

PlayerSkin LoadPlayerSkin(const fs::path& folderOrArchive) {
  PlayerSkin player = ReadPlayerSkin(ReadSkinFiles(folderOrArchive));
  if (std::none_of(player.sheets.begin(), player.sheets.end(), [](const PicturePtr& p) { return p != nullptr; })) {
    throw std::runtime_error(Fill(Translate("SkinFiles", "%1：没有找到皮肤位图"), {folderOrArchive.string()}));
  }
  return player;
}

}  // namespace tarvel
