/*
 * Converts a composed skin into the player's in-memory form: each sheet's image, plus the text
 * sheet, pledit.txt and viscolor.txt when the composition carries them as extra files.
 */
#include "preview/ComposedPlayerSkin.h"

#include <string>

#include "core/PleditText.h"

namespace tarvel {

PlayerSkin PlayerSkinOf(const ComposedSkin& skin) {
  PlayerSkin player;
  for (std::size_t i = 0; i < kSkinSheetCount; ++i) player.sheets[i] = skin.sheets[kSheetTable[i].id].Image();
  for (const SkinFile& file : skin.extraFiles) {
    if (file.name == SheetRowOf(SheetId::Text).file) {
      player.sheets[static_cast<std::size_t>(SheetId::Text)] = skin.sheets[SheetId::Text].Image();
    } else if (file.name == kPleditFile) {
      // The bytes are copied into a string unchanged, with no text decoding.
      player.ReadPledit(std::string(file.bytes.begin(), file.bytes.end()));
    } else if (file.name == "viscolor.txt") {
      player.ReadViscolor(std::string(file.bytes.begin(), file.bytes.end()));
    }
  }
  return player;
}

}  // namespace tarvel
