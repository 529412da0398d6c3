// A skin as a player holds it: the decoded sheets by name, and the playlist colours. Made from
// sheets in memory (a build that was not written) or read from a skin folder or .wsz archive.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/SkinSheets.h"
#include "core/PleditText.h"
#include "player/SkinFiles.h"
#include "player/SkinRegion.h"

namespace tarvel {

// nums_ex.bmp: the time digits with a minus sign. Webamp (like Winamp) draws the time from it
// whenever the skin has it, numbers.bmp or not. Not a sheet a build makes.
inline constexpr const char* kDigitsWithMinusFile = "nums_ex.bmp";

// region.txt: the windows' outlines (SkinRegion).
inline constexpr const char* kRegionFile = "region.txt";

// The sheets up to and including text.bmp, indexed by SheetId.
inline constexpr std::size_t kPlayerSheetCount = static_cast<std::size_t>(SheetId::Text) + 1;

struct PlayerSkin {
  // A missing file is null; the renderer draws it as players do (StandInSheet, the volume
  // sheet for a missing balance sheet, nums_ex.bmp for missing digits).
  std::array<PicturePtr, kPlayerSheetCount> sheets;
  // The file each sheet was read from ("main.bmp" or "main.png"), empty when the skin has
  // none or was made in memory.
  std::array<std::string, kPlayerSheetCount> sheetFiles;
  // The opacity of each sheet's pixels (0..255, row by row) for a PNG sheet with an alpha
  // channel, whose colours are then as stored; empty for an opaque sheet. Players lay such a
  // sheet over what lies beneath it.
  std::array<std::vector<std::uint8_t>, kPlayerSheetCount> sheetOpacity;
  // From pledit.txt; players use their own colours without it.
  std::optional<PlaylistColors> playlistColors;
  // pledit.txt's Font: the family the playlist's entries are drawn in (Webamp's default Arial).
  std::string playlistFont = "Arial";
  // nums_ex.bmp (or .png), null when it is absent or cannot be decoded; its file's name.
  PicturePtr digitsWithMinus;
  std::string digitsWithMinusFile;
  std::vector<std::uint8_t> digitsWithMinusOpacity;
  // region.txt: the windows' outlines, none when the skin has no such file.
  SkinRegion region;
  // viscolor.txt's first two colours and its 24th: the visualiser's background, its grid
  // dots and its peak dots, which players paint in silence; the base skin's black,
  // (24, 33, 41) and (150, 150, 150) without them.
  Color visBackground = kBlack;
  Color visDots = ColorOf(24, 33, 41);
  Color visPeaks = ColorOf(150, 150, 150);
  // The names of the files read, lower case: a sheet that is there but cannot be decoded is
  // null above and named here. Empty for a skin made in memory.
  std::set<std::string> files;

  // Takes the colours and the font of a pledit.txt, read as players read it.
  void ReadPledit(const std::string& text);
  // Takes the visualiser's colours of a viscolor.txt as Webamp reads it: each line that starts
  // (after blanks) with three numbers, separated by blanks or a comma, is the next colour;
  // numbers above 255 are 255.
  void ReadViscolor(const std::string& text);

  const PicturePtr& Sheet(SheetId id) const { return sheets[static_cast<std::size_t>(id)]; }
  // Whether the skin holds the sheet's file, readable or not.
  bool Has(SheetId id) const { return Sheet(id) != nullptr || !sheetFiles[static_cast<std::size_t>(id)].empty(); }
  // Whether the skin holds nums_ex, readable or not.
  bool HasDigitsWithMinus() const { return digitsWithMinus != nullptr || !digitsWithMinusFile.empty(); }
  // Whether any sheet (or nums_ex) could be decoded: without one it is not a readable skin.
  bool HasReadableSheet() const;
};

// The skin of the files of a folder or an archive (ReadSkinFiles): each sheet and nums_ex
// decoded, .bmp or .png (a file that cannot be decoded, or whose header claims more pixels
// than kMaxSheetPixels or than is left of kMaxSkinPixels, is left out), pledit.txt and
// region.txt read as players read them, each line cut to kMaxTextLineBytes.
PlayerSkin ReadPlayerSkin(const SkinFileMap& files);

// The skin in a folder or a .wsz archive. Files are matched by name without regard to case,
// in any folder of an archive, as players do; a file that is absent or cannot be decoded is
// left out. Throws SkinReadError naming the path when it is neither a readable folder nor a
// readable archive, is over its budget (SkinFiles.h) or holds no sheet that can be decoded.
PlayerSkin LoadPlayerSkin(const std::filesystem::path& folderOrArchive);

// What the renderer draws text with when a skin has no text.bmp. Winamp, qmmp and Webamp take
// a missing text.bmp from their default skin, whose font is green on black (Audacious loads no
// such skin at all): this is Tarvel's own text font in those colours, so that the time, the
// bit rate and the titles show where players show them. Null if the font template cannot be
// loaded.
const PicturePtr& FallbackTextFont();

}  // namespace tarvel
