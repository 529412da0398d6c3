// Pieces shared by the drawings of the toggle-button templates (shuffle/repeat, EQ/PL): button
// frames and a 5 x 7 capital font for the few letters and digits the buttons carry.
#pragma once

#include <string_view>

#include "tools/art/Art.h"

namespace tarvel::art {

// A one-pixel frame around the w x h box at (x, y). Raised: white top row and left column,
// black bottom row and right column; pressed: the colours swapped. The corners belong to the
// rows, as in a bevel.
void SquareFrame(Canvas& c, int x, int y, int w, int h, bool raised);
// The same frame with its corners rounded off by one pixel.
void RoundFrame(Canvas& c, int x, int y, int w, int h, bool raised);

// 5 x 7 glyphs.
inline constexpr std::string_view kFont1[] = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
inline constexpr std::string_view kFont2[] = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
inline constexpr std::string_view kFont3[] = {"####.", "....#", "....#", ".###.", "....#", "....#", "####."};
inline constexpr std::string_view kFont4[] = {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."};
inline constexpr std::string_view kFontE[] = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
inline constexpr std::string_view kFontQ[] = {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"};
inline constexpr std::string_view kFontP[] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
inline constexpr std::string_view kFontL[] = {"#....", "#....", "#....", "#....", "#....", "#....", "#####"};

// Glyph for a character of "1234EQPL"; empty for any other.
Glyph FontGlyph(char ch);

// Draws text in the 5 x 7 font, one column between letters: raised (white with a black
// shadow), sunken (black with a white shadow) or flat in one colour.
enum class Relief { Raised, Sunken, Flat };
void StampText(Canvas& c, int x, int y, std::string_view text, Relief relief, Color flat = kBlack);

}  // namespace tarvel::art
