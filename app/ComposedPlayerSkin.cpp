/*
 * Builds the player's skin from a composed skin: each sheet image in table order, then playlist
 * colours and font parsed from a "pledit.txt" among its extra files.
 */
#include "app/ComposedPlayerSkin.h"

#include <string>

#include "core/PleditText.h"

namespace tarvel {

PlayerSkin PlayerSkinOf(const ComposedSkin& skin) {
  PlayerSkin player;
  for (std::size_t i = 0; i < kSkinSheetCount; ++i) player.sheets[i] = skin.sheets[kSheetTable[i].id].Image();
  for (const SkinFile& file : skin.extraFiles) {
    if (file.name == SpecOf(SheetId::Text).file) {
      player.sheets[static_cast<std::size_t>(SheetId::Text)] = skin.sheets[SheetId::Text].Image();
    } else if (file.name == "pledit.txt") {
      const std::string text(file.bytes.begin(), file.bytes.end());
      // The colours fall back to the defaults, while the font falls back to the one the player
      // skin already holds.
      player.playlistColors = ParsePleditText(text, kDefaultPlaylistColors);
      player.playlistFont = ParsePleditFont(text, player.playlistFont);
    }
  }
  return player;
}

}  // namespace tarvel
