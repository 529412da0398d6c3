/*
 * Gathers what a player needs from a skin: the sheet pictures, plus the playlist colours and font
 * named in pledit.txt. PlayerSkinOf takes these from a skin composed in memory, and LoadPlayerSkin
 * decodes them from a folder or archive. Both use the same two line parsers, and each parser
 * starts from defaults, so a missing or malformed entry keeps its default. FallbackTextFont builds
 * a default text-font picture once from the standard templates.
 */
#include "skin/PlayerSkin.h"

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
#include "skin/Generators.h"
#include "skin/SkinFiles.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" (the # optional) as a colour.
std::optional<Color> ParseHexColor(std::string_view value) {
  // Only the first six characters after an optional '#' are read; anything after them is ignored.
  if (!value.empty() && value.front() == '#') value.remove_prefix(1);
  if (value.size() < 6) return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For example, "E2" gives 14 * 16 + 2 = 226.
    channels[i] = hi * 16 + lo;
  }
  return ColorOf(channels[0], channels[1], channels[2]);
}

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const std::size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

PlaylistColors ParsePleditText(const std::string& text, const PlaylistColors& fallback) {
  PlaylistColors colors = fallback;
  const struct {
    const char* key;
    Color PlaylistColors::*field;
  } keys[] = {{"normal", &PlaylistColors::normal},     {"current", &PlaylistColors::current},
              {"normalbg", &PlaylistColors::normalBG}, {"selectedbg", &PlaylistColors::selectedBG},
              {"mbfg", &PlaylistColors::mbFG},         {"mbbg", &PlaylistColors::mbBG}};
  std::istringstream in(text);
  std::string line;
  // Keys are trimmed and lowercased, so "NormalBG" matches. Lines without '=' or with a bad colour
  // are skipped, and a later line overrides an earlier one.
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Lower(Trim(line.substr(0, eq)));
    const std::optional<Color> value = ParseHexColor(Trim(line.substr(eq + 1)));
    if (!value) continue;
    for (const auto& k : keys) {
      if (key == k.key) colors.*k.field = *value;
    }
  }
  return colors;
}

std::string ParsePleditFont(const std::string& text, const std::string& fallback) {
  std::istringstream in(text);
  std::string line;
  std::string font = fallback;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    // The last non-empty Font value wins; otherwise the fallback stays.
    if (eq == std::string::npos || Lower(Trim(line.substr(0, eq))) != "font") continue;
    const std::string value = Trim(line.substr(eq + 1));
    if (!value.empty()) font = value;
  }
  return font;
}

const PicturePtr& FallbackTextFont() {
  // Built once on first call; it stays null when the standard templates lack the text font.
  static const PicturePtr font = []() -> PicturePtr {
    const SkinTemplates& templates = StandardTemplates();
    if (!templates.Has(TemplateId::TextFont)) return nullptr;
    constexpr Color kDefaultText = ColorOf(0, 226, 0);
    const Canvas& glyphs = templates[TemplateId::TextFont];
    Canvas font("text", glyphs.ScaleWidth(), glyphs.ScaleHeight());
    PaintTextFont(glyphs, kBlack, kDefaultText, font);
    return font.Image();
  }();
  return font;
}

PlayerSkin PlayerSkinOf(const ComposedSkin& skin) {
  PlayerSkin player;
  // Sheet i is taken from the composed sheet whose id is the table's entry i.
  for (std::size_t i = 0; i < kSkinSheetCount; ++i) player.sheets[i] = skin.sheets[kSheetTable[i].id].Image();
  for (const SkinFile& file : skin.extraFiles) {
    // The text sheet is set from the composed skin only when the extra files include a file named
    // as the text sheet.
    if (file.name == SpecOf(SheetId::Text).file) {
      player.sheets[static_cast<std::size_t>(SheetId::Text)] = skin.sheets[SheetId::Text].Image();
    } else if (file.name == "pledit.txt") {
      const std::string text(file.bytes.begin(), file.bytes.end());
      player.playlistColors = ParsePleditText(text, kDefaultPlaylistColors);
      // Passing the current font keeps PlayerSkin's default when pledit.txt has no Font line.
      player.playlistFont = ParsePleditFont(text, player.playlistFont);
    }
  }
  return player;
}

PlayerSkin LoadPlayerSkin(const fs::path& folderOrArchive) {
  const SkinFileMap files = ReadSkinFiles(folderOrArchive);
  PlayerSkin player;
  bool any = false;
  // Only the first kPlayerSheetCount table entries are looked for.
  for (std::size_t i = 0; i < kPlayerSheetCount; ++i) {
    const std::string name = kSheetTable[i].file;
    const auto file = files.find(name);
    if (file == files.end()) continue;
    try {
      // A sheet that decodes marks the skin as found; one that throws stays empty.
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
  // Throws when no sheet decoded at all, even if pledit.txt was read.
  if (!any) throw std::runtime_error(Fill(Translate("SkinFiles", "%1：没有找到皮肤位图"), {folderOrArchive.string()}));
  return player;
}

}  // namespace tarvel
