// pledit.txt: the playlist's text colours, taken from the list area of the picture's playlist
// window, the area the players fill with the list background between the sheet's borders.
#pragma once

#include <string>

#include "core/Color.h"
#include "core/SkinRequest.h"

namespace tarvel {

struct PlaylistColors {
  Color normal;      // text
  Color current;     // the playing entry
  Color normalBG;    // list background
  Color selectedBG;  // selected entries
  Color mbFG;        // mini-browser text
  Color mbBG;        // mini-browser background
};

// NormalBG is the average colour of the list area: columns x + 12 .. x + 254 and rows
// y + 252 .. y + 309 of the picture for the crop offset (x, y), inside the side tiles, below
// the title bar and above the bottom bar of the playlist window at (x, y + 232). Normal is its contrasting colour by the
// rule of the digits; Current is Normal pushed 64 further from the background per channel;
// SelectedBG lies a quarter of the way from NormalBG to Normal, so that it shows as a band
// and Normal keeps three quarters of its contrast on it. The mini-browser repeats Normal and
// NormalBG. In the legible style the colours are the legible palette's (skin/Legible.h):
// NormalBG the inset colour, Normal the text colour, Current the playing entry's colour.
PlaylistColors PlaylistColorsOf(const SkinRequest& request);

// The file: "[Text]" and seven keys, one per line, no blank line (qmmp stops reading at
// the first one), colours as # and six upper-case hex digits.
std::string PleditText(const PlaylistColors& colors);

// The font name written into pledit.txt: a sans font every system has or substitutes.
inline constexpr const char* kPlaylistFont = "Arial";

}  // namespace tarvel
