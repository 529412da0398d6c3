/*
 * Implements the five-row capital font. A glyph table is searched per character; CapsRows joins
 * the glyphs with one blank column between them. CapsWidth measures through CapsRows. StampCaps
 * passes the rows to StampGlyph, and StampLabel centres whole lines in a box using that width.
 */
#include "tools/art/PixelFont.h"

#include <algorithm>
#include <array>

#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

// The row count is fixed at kCapHeight, but row width varies per glyph.
struct CapGlyph {
  char ch;
  std::array<std::string_view, kCapHeight> rows;
};

// Each glyph as five rows of equal width; '#' is a stroke pixel.
constexpr CapGlyph kGlyphs[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", ".#.", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'.', {".", ".", ".", ".", "#"}},
    {':', {".", "#", ".", "#", "."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {' ', {"..", "..", "..", "..", ".."}},
};

// Fallback for characters not in the table: three blank columns.
constexpr CapGlyph kUnknown = {'?', {"...", "...", "...", "...", "..."}};

// Linear search that returns the first entry with a matching character.
const CapGlyph& Find(char ch) {
  for (const CapGlyph& g : kGlyphs)
    if (g.ch == ch) return g;
  return kUnknown;
}

}  // namespace

// The separator goes only between glyphs. "AB" becomes 3 + 1 + 3 = 7 columns, and an empty text
// gives five empty rows.
std::vector<std::string> CapsRows(std::string_view text) {
  std::vector<std::string> rows(kCapHeight);
  bool first = true;
  for (char ch : text) {
    const CapGlyph& g = Find(ch);
    for (int r = 0; r < kCapHeight; ++r) {
      if (!first) rows[static_cast<std::size_t>(r)] += '.';
      rows[static_cast<std::size_t>(r)] += g.rows[static_cast<std::size_t>(r)];
    }
    first = false;
  }
  return rows;
}

// front() is always valid because CapsRows returns kCapHeight rows even for empty text.
int CapsWidth(std::string_view text) { return static_cast<int>(CapsRows(text).front().size()); }

void StampCaps(Canvas& c, int x, int y, std::string_view text, Color body, Color shadow) {
  const std::vector<std::string> rows = CapsRows(text);
  // The views point into rows, which stays alive until StampGlyph returns.
  const std::vector<std::string_view> views(rows.begin(), rows.end());
  StampGlyph(c, x, y, views, body, shadow);
}

void StampLabel(Canvas& c, int x, int y, int w, int h, const std::vector<std::string>& lines,
                Color body, Color shadow) {
  const int n = static_cast<int>(lines.size());
  // One line is 5 + 0 + 1 = 6 rows and two lines are 10 + 2 + 1 = 13. With no lines the loop below
  // draws nothing.
  const int blockHeight = n * kCapHeight + (n - 1) * 2 + 1;  // lines, gaps and the shadow row
  // The + 1 puts any odd spare row above the block. With h = 12 and one line, top = y + (12 - 6 +
  // 1) / 2 = y + 3, leaving 3 rows above and 3 below.
  int top = y + (h - blockHeight + 1) / 2;
  for (const std::string& line : lines) {
    // The + 1 counts the shadow column. "OK" is 7 + 1 = 8 wide, so in w = 20 it starts at x + (20
    // - 8 + 1) / 2 = x + 6.
    const int left = x + (w - (CapsWidth(line) + 1) + 1) / 2;
    StampCaps(c, left, top, line, body, shadow);
    // The line pitch is 7: five glyph rows, the shadow row and one blank row.
    top += kCapHeight + 2;
  }
}

}  // namespace tarvel::art
