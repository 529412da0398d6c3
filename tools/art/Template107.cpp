// Template 107: the time digits 0..9 in seven-segment style, white on key green, one per
// 9-pixel cell from x = 0; the eleventh cell (x 90..98) is empty. Each digit is 7 x 11 pixels
// at column 1 and row 1 of its cell, so neighbouring digits stand two columns apart. The
// segments are two pixels thick with pointed ends, so that lit segments meet only at a
// corner and every digit keeps the same outline.
#include <array>

#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

// Segment pixels on the 7 x 11 grid, named a (top), b (upper right), c (lower right),
// d (bottom), e (lower left), f (upper left), g (middle).
struct Px {
  int x, y;
};
constexpr Px kA[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}};
constexpr Px kB[] = {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {5, 2}, {5, 3}};
constexpr Px kC[] = {{6, 6}, {6, 7}, {6, 8}, {6, 9}, {5, 7}, {5, 8}};
constexpr Px kD[] = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {2, 9}, {3, 9}, {4, 9}};
constexpr Px kE[] = {{0, 6}, {0, 7}, {0, 8}, {0, 9}, {1, 7}, {1, 8}};
constexpr Px kF[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}};
constexpr Px kG[] = {{2, 4}, {3, 4}, {4, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {2, 6}, {3, 6}, {4, 6}};

struct Segment {
  char name;
  std::span<const Px> pixels;
};
constexpr Segment kSegments[] = {{'a', kA}, {'b', kB}, {'c', kC}, {'d', kD}, {'e', kE}, {'f', kF}, {'g', kG}};

// The lit segments of each digit.
constexpr std::array<std::string_view, 10> kDigits = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

void Draw(Canvas& c) {
  for (int digit = 0; digit < 10; ++digit) {
    const int left = 9 * digit + 1, top = 1;
    for (const Segment& s : kSegments) {
      if (kDigits[static_cast<std::size_t>(digit)].find(s.name) == std::string_view::npos) continue;
      for (const Px& p : s.pixels) c.PSet(left + p.x, top + p.y, kWhite);
    }
  }
}

const TemplateRegistration reg({107, 99, 13, &Draw});

}  // namespace

}  // namespace tarvel::art
