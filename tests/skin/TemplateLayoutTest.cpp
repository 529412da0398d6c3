// The fixed parts of the main-window sheet templates: where glyphs may sit, which blocks are
// solid, and which colours they use. The glyphs themselves are free.
#include <gtest/gtest.h>

#include <functional>

#include "core/Templates.h"

namespace tarvel {
namespace {

// Every pixel of the template satisfies the rule (x, y, colour) -> ok.
void ExpectEvery(int number, const std::function<bool(int, int, Color)>& ok) {
  const PicturePtr t = LoadResPicture(number);
  for (int y = 0; y < t->Height(); ++y)
    for (int x = 0; x < t->Width(); ++x) ASSERT_TRUE(ok(x, y, t->At(x, y))) << number << " at " << x << "," << y;
}

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

TEST(ShuffleRepeatTemplates, SolidBlocksAndFourDistinctFaces) {
  for (int number : {102, 110}) {
    ExpectEvery(number, [number](int x, int y, Color c) {
      if (y == 60) return c == kBlack;
      if (x >= 75 && y < 60) return c == (number == 102 ? kBlack : kKeyGreen);
      return c == kKeyGreen || c == kWhite || c == kBlack;
    });
    // Off and on faces carry different glyphs; raised and pressed faces differ too.
    const PicturePtr t = LoadResPicture(number);
    auto band = [&](int x0, int y0, int w, int h) {
      std::vector<Color> px;
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) px.push_back(t->At(x, y));
      return px;
    };
    for (auto [x0, w] : {std::pair{0, 28}, std::pair{28, 47}}) {
      EXPECT_NE(band(x0, 0, w, 15), band(x0, 15, w, 15)) << number;
      EXPECT_NE(band(x0, 0, w, 15), band(x0, 30, w, 15)) << number;
      EXPECT_NE(band(x0, 30, w, 15), band(x0, 45, w, 15)) << number;
    }
    EXPECT_NE(band(0, 61, 46, 12), band(0, 73, 46, 12)) << number;
    EXPECT_NE(band(0, 61, 46, 12), band(46, 61, 46, 12)) << number;
  }
  EXPECT_NE(LoadResPicture(102)->Pixels(), LoadResPicture(110)->Pixels());
}

TEST(MonoStereoTemplate, RaisedSymbolsInTheirBoxesOnTheTopRowOnly) {
  ExpectEvery(104, [](int x, int y, Color c) {
    const bool inBox = Within(y, 2, 9) && (Within(x, 3, 22) || Within(x, 41, 54));
    return inBox ? (c == kKeyGreen || c == kWhite || c == kBlack) : c == kKeyGreen;
  });
}

TEST(DigitTemplate, WhiteDigitsInNineColumnCellsEleventhEmpty) {
  const PicturePtr t = LoadResPicture(107);
  ExpectEvery(107, [](int x, int, Color c) { return x >= 90 ? c == kKeyGreen : (c == kKeyGreen || c == kWhite); });
  // Every digit cell holds a glyph, and no two cells hold the same one.
  std::vector<std::vector<Color>> cells;
  for (int d = 0; d < 10; ++d) {
    std::vector<Color> cell;
    for (int y = 0; y < 13; ++y)
      for (int x = 9 * d; x < 9 * d + 9; ++x) cell.push_back(t->At(x, y));
    EXPECT_NE(std::count(cell.begin(), cell.end(), kWhite), 0) << d;
    for (const auto& other : cells) EXPECT_NE(cell, other) << d;
    cells.push_back(cell);
  }
}

TEST(PlayIndicatorTemplate, FixedColumnBlockAndSquares) {
  ExpectEvery(108, [](int x, int y, Color c) {
    if (x == 0 || Within(x, 29, 35)) return c == kBlack;
    if (Within(x, 36, 38)) return c == (y <= 2 ? kWhite : kKeyGreen);
    if (Within(x, 39, 41)) return c == (y >= 6 ? kWhite : kKeyGreen);
    if (Within(x, 27, 28)) return c == kKeyGreen;
    return c == kKeyGreen || c == kWhite;  // play, pause and stop glyphs
  });
}

}  // namespace
}  // namespace tarvel
