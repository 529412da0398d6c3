// pledit.txt, the playlist's text colours and font: the values, what players assume without
// the file, and the file's text as skins write it and as players read it.
#pragma once

#include <string>

#include "core/Color.h"

namespace tarvel {

struct PlaylistColors {
  Color normal;      // text
  Color current;     // the playing entry
  Color normalBG;    // list background
  Color selectedBG;  // selected entries
  Color mbFG;        // mini-browser text
  Color mbBG;        // mini-browser background
};

// The colours players use when a skin has no pledit.txt.
inline constexpr PlaylistColors kDefaultPlaylistColors = {
    ColorOf(0, 255, 0), ColorOf(255, 255, 255), kBlack, ColorOf(0, 0, 255), ColorOf(255, 255, 255), kBlack};

// The file's name in a skin.
inline constexpr const char* kPleditFile = "pledit.txt";

// The font name written into pledit.txt: a sans font every system has or substitutes.
inline constexpr const char* kPlaylistFont = "Arial";

// The file: "[Text]" and seven keys, one per line, no blank line (qmmp stops reading at
// the first one), colours as # and six upper-case hex digits.
std::string PleditText(const PlaylistColors& colors);

// Reading the file as players do, its lines split by TokenizeIni. Only the [Text] section
// counts, and a [Text] given twice continues it; section and key names are matched without
// regard to case; a key given twice keeps its last value. A colour is six hex digits, the # before them optional;
// longer values ("#RRGGBBxx", which Winamp accepts) count by their first six digits, as
// Webamp reads them.

// The colours of a pledit.txt file; keys that are absent or malformed keep the fallback.
PlaylistColors ParsePleditText(const std::string& text, const PlaylistColors& fallback);

// The Font key of a pledit.txt file, or the fallback when it is absent or empty.
std::string ParsePleditFont(const std::string& text, const std::string& fallback);

}  // namespace tarvel
