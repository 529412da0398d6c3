// The linter: reads any classic skin (a folder or a .wsz archive, ours or hand-made) as the
// players read it and measures whether it can be read: the files players need, at sizes that
// cover what they cut, the contrast of the digits, the song-title font, the playlist text,
// the equalizer curve, the controls' glyphs and the knobs (core/Contrast.h,
// core/ReadabilityMeasure.h), and whether lit toggles and lamps stand apart from unlit.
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
  double floorRatio = 0;  // the floor as a number (4.5), 0 for presence checks
  std::string file;       // the file the row read ("shufrep.png"), empty when it read none
  bool hidden = false;    // the skin's own layout (skin.hints) does not show the part: never a failure
  // Graphic rows (glyphs, knobs, the curve): the OKLab distance of the graphic from its ground
  // and the part of it in hue and chroma; a graphic short of its luminance floor reads by its
  // colour where these reach core/Contrast.h's floors (ReadsByColour). Lit-against-unlit rows:
  // the median OKLab distance of what changes when the part lights. 0 for other rows.
  double colourApart = 0;
  double chromaApart = 0;

  // How far below its floor the row is, as a fraction of the floor: 0 when it reaches it or
  // is not a ratio.
  double Shortfall() const;
};

struct LintReport {
  std::vector<LintRow> rows;
  bool Passed() const;
  const LintRow* Find(const std::string& check) const;
};

// What a skin's skin.hints (read by Audacious) says its main window does not show: the
// clutter bar (mainwinMenurowVisible=0), or a part placed outside the window.
struct HiddenParts {
  bool clutterBar = false;
  bool volume = false, balance = false, position = false;
};
// The parts skin.hints hides, from its text (INI lines, keys without regard to case).
HiddenParts ReadSkinHints(const std::string& text);
// skin.hints beside the skin's sheets: in a folder, or (a file of that name) in a .wsz
// archive; nothing hidden when there is none.
HiddenParts SkinHintsAt(const std::filesystem::path& folderOrArchive);

// The skin as players read it (ReadPlayerSkin, LoadPlayerSkin): the same sheets and the same
// playlist colours the preview draws. Rows of parts that hidden names are marked hidden.
LintReport LintSkin(const PlayerSkin& skin, const HiddenParts& hidden = {});
LintReport LintSkin(const SkinFileMap& files);
// The skin in a folder or .wsz archive (LoadPlayerSkin) with its skin.hints.
LintReport LintSkinAt(const std::filesystem::path& folderOrArchive);

// The report as a plain-text table, one row per check, notes below it.
std::string LintTable(const LintReport& report);

}  // namespace tarvel
