// region.txt: the outline of each window of a skin, as polygons, which players use to cut
// the window's shape (Webamp as a clip path). Sections [Normal] (the main window),
// [WindowShade] (the main window shaded), [Equalizer] and [EqualizerWS]; in each, NumPoints
// lists how many points each polygon has and PointList the points, x and y in turn, in
// pixels of the window. Read as Webamp reads it: section and key names without regard to
// case, blanks around them dropped, numbers separated by commas or blanks, a polygon of fewer
// than three points skipped; a section without both keys leaves its window whole.
//
// A downloaded skin's outline is bounded: every number must be a finite decimal number (a
// "nan", "inf" or overflowing one makes the list unreadable, as a word does), and a window's
// polygons may hold at most kMaxRegionPoints points together; a window asking for more keeps
// no outline and shows whole. Each pixel drawn tests every point of its window's outline, so
// this bounds the cost of drawing a window to its pixels times kMaxRegionPoints.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tarvel {

// Outlines of real skins have a few dozen points. Every pixel of a window tests every point of
// its outline: 512 points keep drawing the four windows under 0.1 s, and under 2 s even in a
// build with the address sanitizer.
inline constexpr std::size_t kMaxRegionPoints = 512;

using RegionPolygon = std::vector<std::array<double, 2>>;

struct SkinRegion {
  std::vector<RegionPolygon> normal, windowShade, equalizer, equalizerShade;
};

SkinRegion ParseRegionText(std::string_view text);

// Whether the pixel (x, y) of a window shows: its centre lies inside one of the polygons
// (non-zero winding, as a clip path fills). A window without polygons shows whole.
bool InsideRegion(const std::vector<RegionPolygon>& polygons, int x, int y);

}  // namespace tarvel
