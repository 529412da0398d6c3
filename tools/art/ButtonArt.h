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

// One face of a toggle button of the shuffle/repeat sheet: its top-left corner, whether the
// button is on, and whether the face is raised or pressed. A pressed face shows its content
// one pixel lower and further right.
struct ToggleFace {
  int x, y;
  bool on, raised;
  int Shift() const { return raised ? 0 : 1; }
};

// The rows of the repeat and shuffle faces: off raised, off pressed, on raised, on pressed.
inline constexpr ToggleFace kToggleRows[] = {
    {0, 0, false, true}, {0, 15, false, false}, {0, 30, true, true}, {0, 45, true, false}};

// Calls draw(face, label) for the 23 x 12 EQ button (left half, "EQ") and PL button (right
// half, "PL") of each of the four 46 x 12 strips: off at row 61, on at row 73, raised at
// x = 0, pressed at x = 46.
template <class Draw>
void ForEachEqPlButton(Draw draw) {
  constexpr ToggleFace kStrips[] = {
      {0, 61, false, true}, {46, 61, false, false}, {0, 73, true, true}, {46, 73, true, false}};
  for (const ToggleFace& strip : kStrips) {
    draw(ToggleFace{strip.x, strip.y, strip.on, strip.raised}, std::string_view("EQ"));
    draw(ToggleFace{strip.x + 23, strip.y, strip.on, strip.raised}, std::string_view("PL"));
  }
}

// Draws text in the 5 x 7 font, one column between letters: raised (white with a black
// shadow), sunken (black with a white shadow) or flat in one colour.
enum class Relief { Raised, Sunken, Flat };
void StampText(Canvas& c, int x, int y, std::string_view text, Relief relief, Color flat = kBlack);

}  // namespace tarvel::art
