// Template 103 against its layout: solid blocks and lines, the exact boxes of the shade-mode
// bars, and glyph boxes that hold white (or, for pressed faces, black) glyphs only.
#include <gtest/gtest.h>

#include "core/Templates.h"
#include "tests/TemplateRules.h"

namespace tarvel {
namespace {

using test::Rule;

TEST(TitleBarTemplate, FollowsItsLayout) {
  test::TemplateRules r(344, 87, Rule::Green);
  // Window buttons, normal (white) and pressed (black).
  r.Set(1, 1, 7, 7, Rule::WhiteGlyph);
  r.Set(1, 10, 7, 7, Rule::BlackGlyph);
  r.Set(10, 2, 7, 4, Rule::WhiteGlyph);
  r.Set(10, 11, 7, 4, Rule::BlackGlyph);
  r.Set(20, 2, 5, 5, Rule::WhiteGlyph);
  r.Set(20, 11, 5, 5, Rule::BlackGlyph);
  r.Set(1, 20, 7, 4, Rule::WhiteGlyph);
  r.Set(10, 20, 7, 4, Rule::BlackGlyph);
  r.Set(18, 18, 9, 18, Rule::Black);
  // Raised and sunken unshade boxes.
  r.Set(2, 29, 5, 4, Rule::White);
  r.Rows(7, 7, 30, 32, Rule::Black);
  r.Rows(3, 7, 33, 33, Rule::Black);
  r.Set(11, 29, 5, 4, Rule::Black);
  r.Rows(16, 16, 30, 32, Rule::White);
  r.Rows(12, 16, 33, 33, Rule::White);
  // Shade-mode position bar and its marks.
  r.Set(0, 36, 27, 7, Rule::Black);
  r.Set(17, 36, 9, 7, Rule::BlackGlyph);
  r.Rows(0, 25, 39, 39, Rule::Green);
  r.Set(0, 43, 27, 44, Rule::Black);
  for (int y0 : {0, 15, 58, 73}) {
    r.Set(34, y0 + 4, 7, 7, Rule::WhiteGlyph);
    r.Set(272, y0 + 5, 7, 4, Rule::WhiteGlyph);
    r.Set(282, y0 + 5, 7, 4, Rule::WhiteGlyph);
    r.Set(293, y0 + 5, 5, 5, Rule::WhiteGlyph);
  }
  for (int y0 : {29, 42}) {
    r.Set(34, y0 + 4, 7, 7, Rule::WhiteGlyph);
    r.Set(105, y0 + 3, 40, 8, Rule::Black);
    r.Rows(145, 145, y0 + 3, y0 + 10, Rule::White);
    r.Rows(104, 145, y0 + 11, y0 + 11, Rule::White);
    r.Set(153, y0 + 3, 32, 8, Rule::Black);
    r.Rows(185, 185, y0 + 3, y0 + 10, Rule::White);
    r.Rows(152, 185, y0 + 11, y0 + 11, Rule::White);
    r.Set(171, y0 + 6, 2, 1, Rule::White);
    r.Set(171, y0 + 8, 2, 1, Rule::White);
    r.Set(195, y0 + 3, 5, 7, Rule::WhiteGlyph);
    r.Set(205, y0 + 3, 4, 7, Rule::WhiteGlyph);
    r.Set(214, y0 + 4, 2, 5, Rule::White);
    r.Set(218, y0 + 4, 2, 5, Rule::White);
    r.Set(224, y0 + 4, 5, 5, Rule::WhiteGlyph);
    r.Set(233, y0 + 3, 5, 7, Rule::WhiteGlyph);
    r.Set(242, y0 + 4, 7, 4, Rule::WhiteGlyph);
    r.Set(242, y0 + 9, 7, 1, Rule::White);
    r.Set(252, y0 + 2, 19, 9, Rule::Black);
    r.Rows(270, 270, y0 + 3, y0 + 10, Rule::White);
    r.Rows(252, 270, y0 + 11, y0 + 11, Rule::White);
    r.Set(272, y0 + 5, 7, 4, Rule::WhiteGlyph);
    r.Set(283, y0 + 5, 5, 4, Rule::White);
    r.Set(293, y0 + 5, 5, 5, Rule::WhiteGlyph);
  }
  for (int y : {41, 42, 55, 56, 57, 72}) r.Rows(27, 303, y, y, Rule::Black);
  r.Rows(302, 303, 0, 86, Rule::Black);
  // Clutter bar: letters with their shadows, one 8 x 8 cell each.
  for (int k = 0; k < 5; ++k) r.Set(304, 3 + 8 * k, 8, 8, Rule::Shadowed);
  r.Set(320, 0, 24, 43, Rule::Black);
  r.Rows(302, 343, 43, 43, Rule::Black);
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 5; ++k) r.Set(304 + 8 * c, 47 + 8 * k, 8, 8, Rule::Shadowed);

  const PicturePtr t = LoadResPicture(103);
  EXPECT_TRUE(r.Check(*t));

  // Row 14 of the title-bar columns keeps the sheet's grey.
  for (int x = 27; x <= 301; ++x) EXPECT_EQ(t->At(x, 14), kKeyGreen) << x;
  // The pressed clutter columns repeat the letters of the first column, the k-th letter
  // inverted in the k-th column; each letter starts on its top row.
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 5; ++k) {
      const auto normal = test::Block(*t, 304, 3 + 8 * k, 8, 8);
      const auto cell = test::Block(*t, 304 + 8 * c, 47 + 8 * k, 8, 8);
      EXPECT_EQ(cell, k == c ? test::SwapWhiteBlack(normal) : normal) << c << " " << k;
      bool topRow = false;
      for (int x = 304; x < 312; ++x) topRow = topRow || t->At(x, 3 + 8 * k) == kWhite;
      EXPECT_TRUE(topRow) << k;
    }
}

}  // namespace
}  // namespace tarvel
