// Shapes shared by the title-bar, equalizer and playlist templates: the window-button
// symbols, the small transport symbols, and raised, sunken and dark boxes.
#pragma once

#include <string_view>

#include "core/Canvas.h"
#include "core/Color.h"

namespace tarvel::art {

// Window buttons.
inline constexpr std::string_view kDiamond7[] = {
    "...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#...",
};
inline constexpr std::string_view kTriangleDown7x4[] = {"#######", ".#####.", "..###..", "...#..."};
inline constexpr std::string_view kTriangleUp7x4[] = {"...#...", "..###..", ".#####.", "#######"};
inline constexpr std::string_view kTriangleUp8x4[] = {"...##...", "..####..", ".######.", "########"};
inline constexpr std::string_view kTriangleDown8x4[] = {"########", ".######.", "..####..", "...##..."};
inline constexpr std::string_view kCross5[] = {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
inline constexpr std::string_view kBlock5x4[] = {"#####", "#####", "#####", "#####"};

// Small transport symbols of the shade-mode bars and the playlist's bottom bar.
inline constexpr std::string_view kPrevious5x7[] = {
    "#...#", "#..##", "#.###", "#####", "#.###", "#..##", "#...#",
};
inline constexpr std::string_view kPlay4x7[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
inline constexpr std::string_view kPauseBar2x5[] = {"##", "##", "##", "##", "##"};
inline constexpr std::string_view kStop5x5[] = {"#####", "#####", "#####", "#####", "#####"};
inline constexpr std::string_view kNext5x7[] = {
    "#...#", "##..#", "###.#", "#####", "###.#", "##..#", "#...#",
};
inline constexpr std::string_view kDot2x1[] = {"##"};

// The six transport symbols of a shade-mode bar or the playlist's bottom bar in white, laid
// out from (x, y): previous 5 x 7, play 4 x 7, pause as two 2 x 5 bars, stop 5 x 5, next
// 5 x 7 and eject (a 7 x 4 triangle over a 7 x 1 bar), the small ones one row lower.
void TransportSymbols(Canvas& c, int x, int y);

// A raised box: top row and left column in light, bottom row and right column in dark; the
// top corners belong to the top row, the bottom corners to the bottom row.
void RaisedBox(Canvas& c, int x, int y, int w, int h);
// The same with the colours swapped: a sunken box.
void SunkenBox(Canvas& c, int x, int y, int w, int h);
// A dark display area: black over columns x1..x2 and rows y1..y2, edged by a white column
// x2 + 1 (rows y1..y2 + 1) and a white row y2 + 1 (columns x1..x2 + 1).
void DarkArea(Canvas& c, int x1, int y1, int x2, int y2);

}  // namespace tarvel::art
