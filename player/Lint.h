// The linter: reads any classic skin (a folder or a .wsz archive, ours or hand-made) as the
// players read it and measures whether it can be read: the files players need, at sizes that
// cover what they cut, and the contrast of the digits, the song-title font, the playlist
// text, the equalizer curve and the transport-button glyphs (core/Contrast.h).
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "player/PlayerSkin.h"
#include "player/SkinFiles.h"

namespace tarvel {

struct LintRow {
  std::string check;   // what is measured
  std::string figure;  // the measured figure ("4.7:1", "13 of 13", "n/a")
  std::string floor;   // the floor it must reach ("4.5:1"), empty for presence checks
  bool ok = true;
  double ratio = 0;    // the contrast ratio, 0 where the row is not a ratio
  std::string note;    // why a row failed or was not measured
};

struct LintReport {
  std::vector<LintRow> rows;
  bool Passed() const;
  const LintRow* Find(const std::string& check) const;
};

// The skin as players read it (ReadPlayerSkin, LoadPlayerSkin): the same sheets and the same
// playlist colours the preview draws.
LintReport LintSkin(const PlayerSkin& skin);
LintReport LintSkin(const SkinFileMap& files);

// The report as a plain-text table, one row per check, notes below it.
std::string LintTable(const LintReport& report);

}  // namespace tarvel
