// The Numbers template: the time digits 0..9 in seven-segment style, white on key green, one per
// 9-pixel cell from x = 0; the eleventh cell (x 90..98) is empty. Each digit is 7 x 11 pixels
// at column 1 and row 1 of its cell, so neighbouring digits stand two columns apart.
// Upright segments are two pixels wide and level ones one pixel high; the outer corners stay
// dark, which rounds the digits off.
#include <array>

#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

// A segment as a rectangle on the 7 x 11 grid.
struct Segment {
  char name;
  int x, y, w, h;
};
constexpr Segment kSegments[] = {
    {'a', 1, 0, 5, 1},   // top
    {'b', 5, 1, 2, 4},   // upper right
    {'c', 5, 6, 2, 4},   // lower right
    {'d', 1, 10, 5, 1},  // bottom
    {'e', 0, 6, 2, 4},   // lower left
    {'f', 0, 1, 2, 4},   // upper left
    {'g', 1, 5, 5, 1},   // middle
};

// The lit segments of each digit.
constexpr std::array<std::string_view, 10> kDigits = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

bool Lit(std::string_view segments, char name) { return segments.find(name) != std::string_view::npos; }

void Draw(Canvas& c) {
  for (int digit = 0; digit < 10; ++digit) {
    const std::string_view segments = kDigits[static_cast<std::size_t>(digit)];
    const int left = 9 * digit + 1, top = 1;
    for (const Segment& s : kSegments) {
      if (Lit(segments, s.name)) FillRect(c, left + s.x, top + s.y, s.w, s.h, kWhite);
    }
    // Without a middle bar, an upright that runs the whole height closes the gap at row 5.
    if (!Lit(segments, 'g')) {
      if (Lit(segments, 'f') && Lit(segments, 'e')) FillRect(c, left, top + 5, 2, 1, kWhite);
      if (Lit(segments, 'b') && Lit(segments, 'c')) FillRect(c, left + 5, top + 5, 2, 1, kWhite);
    }
  }
}

const TemplateRegistration reg({TemplateId::Numbers, &Draw});

}  // namespace

}  // namespace tarvel::art
