#include "player/PlayerSkin.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/PictureFile.h"
#include "core/SkinSheets.h"
#include "core/Translate.h"
#include "core/Templates.h"
#include "core/TextFont.h"
#include "player/SkinFiles.h"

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

PlayerSkin LoadPlayerSkin(const fs::path& folderOrArchive) {
  const SkinFileMap files = ReadSkinFiles(folderOrArchive);
  PlayerSkin player;
  bool any = false;
  for (std::size_t i = 0; i < kPlayerSheetCount; ++i) {
    const std::string name = kSheetTable[i].file;
    const auto file = files.find(name);
    if (file == files.end()) continue;
    try {
      player.sheets[i] = DecodePicture(file->second, name);
      any = true;
    } catch (const std::exception&) {
      // A file a player cannot decode shows as absent.
    }
  }
  if (const auto pledit = files.find("pledit.txt"); pledit != files.end()) {
    const std::string text(pledit->second.begin(), pledit->second.end());
    player.playlistColors = ParsePleditText(text, kDefaultPlaylistColors);
    player.playlistFont = ParsePleditFont(text, player.playlistFont);
  }
  if (!any) throw std::runtime_error(Fill(Translate("SkinFiles", "%1：没有找到皮肤位图"), {folderOrArchive.string()}));
  return player;
}

}  // namespace tarvel
