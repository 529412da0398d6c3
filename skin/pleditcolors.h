// pledit.txt: the playlist's text colours, taken from the list area of the picture's playlist
// window, the area the players fill with the list background between the sheet's borders.
#pragma once

#include "core/Color.h"
#include "core/PleditText.h"
#include "core/SkinRequest.h"

namespace tarvel {

// NormalBG is the average colour of the list area: columns x + 12 .. x + 254 and rows
// y + 252 .. y + 309 of the picture for the crop offset (x, y), inside the side tiles, below
// the title bar and above the bottom bar of the playlist window at (x, y + 232). Normal is its contrasting colour by the
// rule of the digits; Current is Normal pushed 64 further from the background per channel;
// SelectedBG lies a quarter of the way from NormalBG to Normal, so that it shows as a band
// and Normal keeps three quarters of its contrast on it. The mini-browser repeats Normal and
// NormalBG. In the legible style the colours are the legible palette's (skin/Legible.h):
// NormalBG the inset colour, Normal the text colour, Current the playing entry's colour.
PlaylistColors PlaylistColorsOf(const SkinRequest& request);

}  // namespace tarvel
