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

// The font name written into pledit.txt: a sans font every system has or substitutes.
inline constexpr const char* kPlaylistFont = "Arial";

// The file: "[Text]" and seven keys, one per line, no blank line (qmmp stops reading at
// the first one), colours as # and six upper-case hex digits.
std::string PleditText(const PlaylistColors& colors);

// The colours of a pledit.txt file; keys that are absent or malformed keep the fallback.
PlaylistColors ParsePleditText(const std::string& text, const PlaylistColors& fallback);

// The Font key of a pledit.txt file, or the fallback when it is absent or empty.
std::string ParsePleditFont(const std::string& text, const std::string& fallback);

}  // namespace tarvel
