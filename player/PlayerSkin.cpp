/*
 * Builds a PlayerSkin from a map of lower-case file names to bytes. Each sheet and then nums_ex go
 * through one SheetDecoder, which shares a running pixel budget across them in table order. Then
 * pledit.txt, region.txt and viscolor.txt are read with their lines capped. LoadPlayerSkin first
 * reads a folder's or archive's files and refuses the result when no image decoded. The
 * green-on-black fallback text font is also painted here, once, from the standard template.
 */
#include "player/PlayerSkin.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/PictureFile.h"
#include "core/SkinSheets.h"
#include "core/Templates.h"
#include "core/TextFont.h"

namespace tarvel {

namespace fs = std::filesystem;

const PicturePtr& FallbackTextFont() {
  // A function-local static, so the font is painted on the first call only, and every later call
  // returns the same pointer (null when the template is absent).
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

// Decodes the skin's images within the skin's pixel budget: each header is checked against
// what is left of it before anything is decoded.
class SheetDecoder {
 public:
  explicit SheetDecoder(const SkinFileMap& files) : files_(files) {}

  // The decoded sheet, or null when it is absent or cannot be decoded: players show a file
  // they cannot decode as absent. name is set to the file's name when the skin has it, opacity
  // to the sheet's opacity when it has transparent pixels.
  PicturePtr Decode(const std::string& bmpName, std::string& name, std::vector<std::uint8_t>& opacity) {
    const std::vector<unsigned char>* bytes = FindSheetFile(files_, bmpName, &name);
    if (!bytes) return nullptr;
    try {
      // The limit is the smaller of the per-sheet cap and what is left of the skin's budget. left_
      // drops only after a successful decode: a 275×116 sheet takes 31900 pixels, and a failed
      // decode takes none.
      PicturePtr picture = DecodePicture(*bytes, name, PictureLimits{std::min(kMaxSheetPixels, left_)}, opacity);
      left_ -= static_cast<long long>(picture->Width()) * picture->Height();
      return picture;
    } catch (const std::exception&) {
      // A failed decode may have filled part of opacity, so it is emptied to match the null sheet.
      opacity.clear();
      return nullptr;
    }
  }

 private:
  const SkinFileMap& files_;
  long long left_ = kMaxSkinPixels;
};

std::string Text(const SkinFileMap& files, const char* name) {
  const auto file = files.find(name);
  if (file == files.end()) return {};
  // A missing file gives the empty string; the bytes are viewed as characters and each line is cut
  // by CapTextLines.
  return CapTextLines(std::string_view(reinterpret_cast<const char*>(file->second.data()), file->second.size()));
}

}  // namespace

bool PlayerSkin::HasReadableSheet() const {
  // A readable nums_ex alone is enough, even when every sheet is null.
  return digitsWithMinus || std::any_of(sheets.begin(), sheets.end(), [](const PicturePtr& p) { return p != nullptr; });
}

void PlayerSkin::ReadPledit(const std::string& text) {
  // The font parser is handed the current font (Arial unless set) as the value it keeps when the
  // text names none.
  playlistColors = ParsePleditText(text, kDefaultPlaylistColors);
  playlistFont = ParsePleditFont(text, playlistFont);
}

void PlayerSkin::ReadViscolor(const std::string& text) {
  std::vector<Color> colours;
  std::size_t start = 0;
  // At most 24 colours are taken, and only lines that match are counted. start may equal the size
  // so that a text ending in '\n' looks at one last, empty line, which fails to match and ends the
  // loop at the break below.
  while (start <= text.size() && colours.size() < 24) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    std::size_t at = 0;
    int channel[3] = {0, 0, 0};
    bool matched = true;
    for (int i = 0; i < 3 && matched; ++i) {
      while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
      // Only one comma is allowed, and only between numbers, with blanks on either side. So "24,
      // 33,41" gives (24, 33, 41), and text after the third number is ignored.
      if (i > 0 && at < line.size() && line[at] == ',') {
        ++at;
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
      }
      if (at >= line.size() || line[at] < '0' || line[at] > '9') {
        matched = false;
        break;
      }
      long value = 0;
      while (at < line.size() && line[at] >= '0' && line[at] <= '9') value = std::min(100000L, value * 10 + (line[at++] - '0'));
      channel[i] = static_cast<int>(std::min(255L, value));
    }
    if (matched) colours.push_back(ColorOf(channel[0], channel[1], channel[2]));
    if (end == text.size()) break;
  }
  // Lines missing from a short file leave the defaults from the header in place.
  if (colours.size() > 0) visBackground = colours[0];
  if (colours.size() > 1) visDots = colours[1];
  if (colours.size() > 23) visPeaks = colours[23];
}

PlayerSkin ReadPlayerSkin(const SkinFileMap& files) {
  PlayerSkin player;
  // Every name is recorded, including files that later fail to decode.
  for (const auto& file : files) player.files.insert(file.first);
  SheetDecoder decoder(files);
  for (std::size_t i = 0; i < kPlayerSheetCount; ++i) {
    player.sheets[i] = decoder.Decode(kSheetTable[i].file, player.sheetFiles[i], player.sheetOpacity[i]);
  }
  player.digitsWithMinus =
      decoder.Decode(kDigitsWithMinusFile, player.digitsWithMinusFile, player.digitsWithMinusOpacity);
  // Checked first so that an absent file leaves the defaults rather than parsing an empty text.
  if (files.count(kPleditFile) != 0) player.ReadPledit(Text(files, kPleditFile));
  if (files.count(kRegionFile) != 0) player.region = ParseRegionText(Text(files, kRegionFile));
  if (files.count("viscolor.txt") != 0) player.ReadViscolor(Text(files, "viscolor.txt"));
  return player;
}

PlayerSkin LoadPlayerSkin(const fs::path& folderOrArchive) {
  PlayerSkin player = ReadPlayerSkin(ReadSkinFiles(folderOrArchive));
  if (!player.HasReadableSheet()) {
    throw SkinReadError(SkinReadFailure::NoReadableSheet, folderOrArchive.string());
  }
  return player;
}

}  // namespace tarvel
