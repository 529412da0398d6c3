#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/TextRender.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// The glyph of the 12-pixel strike of WenQuanYi Bitmap Song as FreeType draws it from the
// font file, placed in the cell: its top row is the baseline (row 11) minus its height above
// the baseline.
struct GlyphCase {
  std::string text;
  int left, top;
  std::vector<std::string> rows;
};

const GlyphCase kGlyphs[] = {
    {"T", 0, 11 - 8, {"#######", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#..."}},
    {"g", 0, 11 - 6, {".####", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {"我", 0, 11 - 10,
     {"....#.#.#..", ".###..#..#.", "...#..#....", "###########", "...#..#....", "...##.#..#.",
      "..##..#.#..", "##.#...#...", "...#..##..#", ".#.#.#..#.#", "..#......##"}},
    {"肤", 0, 11 - 10,
     {".####..#...", ".#..#..#...", ".#..######.", ".####..#...", ".#..#..#...", ".#..#######",
      ".####..#...", ".#..#..#...", ".#..#.#.#..", "#...##...#.", "#..##.....#"}},
};

bool On(const TextMask& m, int x, int y) {
  return x >= 0 && y >= 0 && x < m.width && y < m.height && m.on[static_cast<std::size_t>(y) * m.width + x];
}

TEST(TextRender, UsesTheBitmapFont) { EXPECT_EQ(TextFontFamily(), "WenQuanYi Bitmap Song"); }

// Latin and Chinese glyphs come out pixel for pixel as the font draws them, in a cell of
// 13 rows, with nothing else set.
TEST(TextRender, GlyphsArePixelExactInTheCell) {
  for (const GlyphCase& g : kGlyphs) {
    SCOPED_TRACE(g.text);
    const TextMask m = RenderText(g.text);
    ASSERT_EQ(m.height, kTextCellHeight);
    ASSERT_EQ(kTextCellHeight, 13);
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x) {
        const int gy = y - g.top, gx = x - g.left;
        const bool want = gy >= 0 && gy < static_cast<int>(g.rows.size()) && gx >= 0 &&
                          gx < static_cast<int>(g.rows[gy].size()) && g.rows[gy][gx] == '#';
        ASSERT_EQ(On(m, x, y), want) << x << "," << y;
      }
  }
}

// A phrase is its glyphs side by side at their advances (Chinese 12, Latin 6 to 8 pixels);
// a cut at maxWidth keeps exactly the columns before it.
TEST(TextRender, PhrasesAdvanceAndCut) {
  const TextMask phrase = RenderText("我的皮肤");
  const TextMask wo = RenderText("我"), fu = RenderText("肤");
  EXPECT_EQ(phrase.width, 4 * 12 + 2);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 12; ++x) {
      ASSERT_EQ(On(phrase, x, y), On(wo, x, y)) << x << "," << y;
      ASSERT_EQ(On(phrase, 36 + x, y), On(fu, x, y)) << x << "," << y;
    }
  const TextMask cut = RenderText("我的皮肤", 20);
  EXPECT_EQ(cut.width, 20);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(On(cut, x, y), On(phrase, x, y)) << x << "," << y;
  EXPECT_EQ(RenderText("").width, 0);
  EXPECT_EQ(RenderText("x", 0).width, 0);
}

// DrawText sets exactly the glyph pixels in ForeColor at (x, y) and leaves the
// rest; text running past the right edge is cut there.
TEST(TextRender, PrintDrawsOnlyGlyphPixelsAndCutsAtTheEdge) {
  const PicturePtr bg = test::PatternPicture(60, 16);
  for (int x0 : {3, 40}) {
    SCOPED_TRACE(x0);
    Canvas c("c", 60, 16);
    c.SetPicture(bg);
    c.SetForeColor(ColorOf(1, 2, 3));
    c.DrawText(x0, 2, "Tg我");
    const TextMask m = RenderText("Tg我");
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 60; ++x) {
        const bool ink = On(m, x - x0, y - 2);
        ASSERT_EQ(c.PixelAt(x, y), ink ? ColorOf(1, 2, 3) : bg->At(x, y)) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace tarvel
