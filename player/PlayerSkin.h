// A skin as a player holds it: the decoded sheets by name, and the playlist colours. Made from
// sheets in memory (a build that was not written) or read from a skin folder or .wsz archive.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/Picture.h"
#include "core/SkinSheets.h"
#include "core/PleditText.h"
#include "player/SkinFiles.h"

namespace tarvel {

// nums_ex.bmp: the time digits with a minus sign, which players take when numbers.bmp is
// missing. Not a sheet a build makes.
inline constexpr const char* kDigitsWithMinusFile = "nums_ex.bmp";

// The sheets up to and including text.bmp, indexed by SheetId.
inline constexpr std::size_t kPlayerSheetCount = static_cast<std::size_t>(SheetId::Text) + 1;

struct PlayerSkin {
  // A missing file is null: players show nothing where its sprites go, except for text.bmp
  // (see FallbackTextFont).
  std::array<PicturePtr, kPlayerSheetCount> sheets;
  // From pledit.txt; players use their own colours without it.
  std::optional<PlaylistColors> playlistColors;
  // pledit.txt's Font: the family the playlist's entries are drawn in (Webamp's default Arial).
  std::string playlistFont = "Arial";
  // nums_ex.bmp, null when it is absent or cannot be decoded.
  PicturePtr digitsWithMinus;
  // The names of the files read, lower case: a sheet that is there but cannot be decoded is
  // null above and named here. Empty for a skin made in memory.
  std::set<std::string> files;

  // Takes the colours and the font of a pledit.txt, read as players read it.
  void ReadPledit(const std::string& text);

  const PicturePtr& Sheet(SheetId id) const { return sheets[static_cast<std::size_t>(id)]; }
  // Whether the skin holds the sheet's file, readable or not.
  bool Has(SheetId id) const { return Sheet(id) != nullptr || files.count(SpecOf(id).file) != 0; }
};

// The skin of the files of a folder or an archive (ReadSkinFiles): each sheet and nums_ex.bmp
// decoded (a file that cannot be decoded is left out) and pledit.txt read as players read it.
PlayerSkin ReadPlayerSkin(const SkinFileMap& files);

// The skin in a folder or a .wsz archive. Files are matched by name without regard to case,
// in any folder of an archive, as players do; a file that is absent or cannot be decoded is
// left out. Throws std::runtime_error naming the path when it is neither a readable folder
// nor a readable archive, or holds none of the sheets.
PlayerSkin LoadPlayerSkin(const std::filesystem::path& folderOrArchive);

// What the renderer draws text with when a skin has no text.bmp. Winamp, qmmp and Webamp take
// a missing text.bmp from their default skin, whose font is green on black (Audacious loads no
// such skin at all): this is Tarvel's own text font in those colours, so that the time, the
// bit rate and the titles show where players show them. Null if the font template cannot be
// loaded.
const PicturePtr& FallbackTextFont();

}  // namespace tarvel
