/*
 * Draws short labels in a built-in three-by-five bitmap font. DrawPixelText finds each character's
 * glyph by a linear search of the table, sets the ink pixels and always moves the pen four pixels
 * on. PixelTextWidth gives the matching width, so a caller can centre or right-align a label
 * before drawing it.
 */
#include "skin/PixelFont.h"

#include <stdexcept>

namespace tarvel {

namespace {

constexpr int kGlyphWidth = 3, kAdvance = kGlyphWidth + 1;

// Each glyph is five rows of three pixels, top row first; '#' is ink.
struct Glyph {
  char c;
  const char* rows[kPixelFontHeight];
};
constexpr Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}}, {'E', {"###", "#..", "##.", "#..", "###"}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'+', {"...", ".#.", "###", ".#.", "..."}}, {'-', {"...", "...", "###", "...", "..."}},
};

const Glyph* GlyphOf(char c) {
  // Printable characters missing from the table, such as lower case, return null and are drawn as
  // gaps; anything else throws.
  if (c < ' ' || c > '~') throw std::invalid_argument("pixel font: not printable ASCII");
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

}  // namespace

int PixelTextWidth(std::string_view text) {
  // Each character takes three columns plus a one-pixel gap, and the last gap is dropped: "12" is
  // 2 * 4 - 1 = 7 pixels wide.
  return text.empty() ? 0 : static_cast<int>(text.size()) * kAdvance - 1;
}

void DrawPixelText(Canvas& canvas, int x, int y, std::string_view text, Color ink) {
  for (const char c : text) {
    if (const Glyph* g = GlyphOf(c)) {
      for (int row = 0; row < kPixelFontHeight; ++row)
        for (int col = 0; col < kGlyphWidth; ++col)
          if (g->rows[row][col] == '#') canvas.SetPixel(x + col, y + row, ink);
    }
    // The pen moves on for a gap character too, so drawn text always matches PixelTextWidth.
    x += kAdvance;
  }
}

}  // namespace tarvel
