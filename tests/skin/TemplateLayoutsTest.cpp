// Templates 105, 106, 109 and 111 against their layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/Templates.h"
#include "tests/TemplateRules.h"

namespace tarvel {
namespace {

using test::Rule;

// A raised 22 x 18 button: white top row and left column, black bottom row and right column,
// a label inside.
void Button(test::TemplateRules& r, int x, int y) {
  // Set takes a corner and a size, while Rows takes inclusive column and row ranges. Button(r, 14,
  // 80) spans columns 14 to 35 and rows 80 to 97, with the interior one pixel in from each edge.
  r.Set(x + 1, y + 1, 20, 16, Rule::Shadowed);
  r.Rows(x, x + 21, y, y, Rule::White);
  r.Rows(x, x, y + 1, y + 16, Rule::White);
  r.Rows(x, x + 21, y + 17, y + 17, Rule::Black);
  r.Rows(x + 21, x + 21, y + 1, y + 16, Rule::Black);
}

// A dark display area over x1..x2, y1..y2 with its white right column and bottom row.
void Dark(test::TemplateRules& r, int x1, int y1, int x2, int y2) {
  r.Rows(x1, x2, y1, y2, Rule::Black);
  // The corner (x2 + 1, y2 + 1) is set white by both the column and the row.
  r.Rows(x2 + 1, x2 + 1, y1, y2 + 1, Rule::White);
  r.Rows(x1, x2 + 1, y2 + 1, y2 + 1, Rule::White);
}

TEST(PlaylistTemplate, FollowsItsLayout) {
  // Cells that no call sets must be white. Blocks are laid first and their edges drawn after them,
  // so the order of the calls decides the cells they share.
  test::TemplateRules r(280, 190, Rule::White);
  // There are two title-bar states, 20 rows tall, at rows 0 and 21.
  for (int y0 : {0, 21}) {
    r.Set(0, y0, 178, 20, Rule::Green);
    r.Rows(0, 177, y0, y0 + 1, Rule::White);
    r.Rows(0, 1, y0, y0 + 19, Rule::White);
    r.Rows(176, 177, y0 + 2, y0 + 19, Rule::Black);
    r.Rows(11, 177, y0 + 19, y0 + 19, Rule::Black);
    for (int x : {25, 126, 152}) r.Rows(x, x, y0, y0 + 19, Rule::White);
    r.Rows(159, 161, y0 + 19, y0 + 19, Rule::Green);
    r.Rows(172, 175, y0 + 19, y0 + 19, Rule::Green);
    r.Set(158, y0 + 5, 7, 4, Rule::WhiteGlyph);
    r.Set(169, y0 + 5, 5, 5, Rule::WhiteGlyph);
  }
  r.Rows(179, 203, 1, 35, Rule::Green);
  r.Rows(179, 203, 36, 37, Rule::Black);
  r.Rows(205, 279, 1, 35, Rule::Green);
  r.Rows(205, 279, 36, 37, Rule::Black);
  // These three calls set the same rules as Dark(r, 205, 7, 278, 27).
  r.Rows(205, 278, 7, 27, Rule::Black);
  r.Rows(279, 279, 7, 28, Rule::White);
  r.Rows(205, 279, 28, 28, Rule::White);
  // Side tiles.
  r.Set(0, 42, 12, 29, Rule::Green);
  r.Rows(0, 1, 42, 70, Rule::White);
  r.Rows(11, 11, 42, 70, Rule::Black);
  r.Set(31, 42, 20, 29, Rule::Green);
  r.Rows(31, 31, 42, 70, Rule::White);
  r.Rows(35, 43, 42, 70, Rule::Black);
  r.Rows(44, 44, 42, 70, Rule::White);
  r.Rows(49, 50, 42, 70, Rule::Black);
  // Thumbs and small buttons.
  r.Set(52, 53, 8, 18, Rule::Shadowed);
  // Two 8 x 18 thumbs cover columns 52 to 59 and 61 to 68 on rows 53 to 70. Their corner pixels
  // are checked after Check.
  r.Set(61, 53, 8, 18, Rule::Shadowed);
  r.Set(52, 42, 9, 9, Rule::Green);
  r.Set(54, 44, 5, 5, Rule::BlackGlyph);
  r.Set(62, 42, 9, 9, Rule::Green);
  r.Set(63, 44, 7, 4, Rule::BlackGlyph);
  r.Set(150, 42, 9, 9, Rule::Green);
  // This black block gets its white right column 157 and bottom row 48 by hand.
  r.Set(152, 44, 5, 4, Rule::Black);
  r.Rows(157, 157, 45, 47, Rule::White);
  r.Rows(153, 157, 48, 48, Rule::White);
  // Shade-mode bar, both states.
  r.Set(72, 42, 77, 14, Rule::Green);
  r.Rows(72, 148, 42, 43, Rule::White);
  r.Rows(71, 73, 42, 55, Rule::White);
  // The upper state (rows 42 to 55) and the lower one (rows 57 to 70) each hold two dark displays,
  // a shadowed box and a white glyph.
  Dark(r, 75, 45, 96, 52);
  Dark(r, 99, 45, 119, 52);
  r.Set(130, 47, 6, 5, Rule::Shadowed);
  r.Set(140, 47, 5, 5, Rule::WhiteGlyph);
  r.Rows(147, 148, 44, 55, Rule::Black);
  r.Rows(73, 148, 54, 55, Rule::Black);
  r.Set(72, 57, 77, 14, Rule::Green);
  r.Rows(72, 148, 56, 58, Rule::White);
  Dark(r, 72, 60, 96, 67);
  Dark(r, 99, 60, 119, 67);
  r.Set(130, 62, 6, 5, Rule::Shadowed);
  r.Set(140, 62, 5, 5, Rule::WhiteGlyph);
  r.Rows(147, 148, 59, 70, Rule::Black);
  r.Rows(72, 148, 69, 70, Rule::Black);
  // This is drawn after both states, so the white divider between the displays ending at 96 and
  // starting at 99 runs through both.
  r.Rows(97, 98, 42, 70, Rule::White);
  // Bottom bar, left part.
  r.Set(0, 72, 125, 38, Rule::Green);
  r.Rows(0, 1, 72, 107, Rule::White);
  r.Rows(11, 124, 72, 72, Rule::White);
  // The four buttons are 29 columns apart, and the last ends at column 122, inside the block's
  // 0..124.
  for (int x : {14, 43, 72, 101}) Button(r, x, 80);
  r.Rows(0, 124, 108, 109, Rule::Black);
  // Bottom bar, right part.
  r.Set(126, 72, 150, 38, Rule::Green);
  Dark(r, 131, 81, 222, 87);
  r.Set(131, 94, 5, 7, Rule::WhiteGlyph);
  r.Set(141, 94, 4, 7, Rule::WhiteGlyph);
  r.Set(150, 95, 2, 5, Rule::White);
  r.Set(154, 95, 2, 5, Rule::White);
  r.Set(160, 95, 5, 5, Rule::WhiteGlyph);
  r.Set(169, 94, 5, 7, Rule::WhiteGlyph);
  r.Set(178, 95, 7, 4, Rule::WhiteGlyph);
  r.Set(178, 100, 7, 1, Rule::White);
  Dark(r, 188, 94, 222, 100);
  r.Set(209, 97, 2, 1, Rule::White);
  r.Set(209, 99, 2, 1, Rule::White);
  Button(r, 232, 80);
  r.Set(261, 74, 8, 4, Rule::WhiteGlyph);
  r.Set(261, 80, 8, 4, Rule::WhiteGlyph);
  r.Set(262, 96, 9, 9, Rule::WhiteGlyph);
  r.Rows(274, 275, 72, 109, Rule::Black);
  r.Rows(126, 275, 108, 109, Rule::Black);
  // Menus.
  struct Menu {
    int x, bar, items;
  };
  // Each menu has a normal button column at m.x and a pressed one 23 columns right (22 wide plus a
  // one-column gap), with items 19 rows apart from row 111. Its bar at m.bar is three columns:
  // white, green, black. The second menu has four items, the others three.
  for (const Menu m : {Menu{0, 48, 3}, Menu{54, 100, 4}, Menu{104, 150, 3}, Menu{154, 200, 3}, Menu{204, 250, 3}}) {
    for (int k = 0; k < m.items; ++k) {
      Button(r, m.x, 111 + 19 * k);
      Button(r, m.x + 23, 111 + 19 * k);
    }
    const int bottom = 111 + 18 * m.items - 1;
    r.Rows(m.bar, m.bar, 111, bottom, Rule::White);
    r.Rows(m.bar + 1, m.bar + 1, 111, bottom, Rule::Green);
    r.Rows(m.bar + 2, m.bar + 2, 111, bottom, Rule::Black);
  }
  // The white lines.
  r.Rows(0, 279, 0, 0, Rule::White);
  // These lines come last so they override the blocks under them. Column 204 divides the green
  // areas at 179..203 and 205..279.
  r.Rows(0, 178, 20, 20, Rule::White);
  r.Rows(178, 178, 0, 40, Rule::White);
  r.Rows(204, 204, 0, 37, Rule::White);
  r.Rows(178, 279, 38, 41, Rule::White);
  r.Rows(0, 279, 41, 41, Rule::White);

  const PicturePtr t = LoadResPicture(105);
  EXPECT_TRUE(r.Check(*t));
  // The pressed column repeats the normal one; the thumbs are raised and sunken.
  for (int x : {0, 54, 104, 154, 204})
    for (int k = 0; k < (x == 54 ? 4 : 3); ++k)
      EXPECT_EQ(test::Block(*t, x, 111 + 19 * k, 22, 18), test::Block(*t, x + 23, 111 + 19 * k, 22, 18)) << x << " " << k;
  // The raised thumb has a white top-left (52, 53) and a black bottom-right (59, 70); the sunken
  // one at 61 has them swapped.
  EXPECT_EQ(t->At(52, 53), kWhite);
  EXPECT_EQ(t->At(59, 70), kBlack);
  EXPECT_EQ(t->At(61, 53), kBlack);
  EXPECT_EQ(t->At(68, 70), kWhite);
}

TEST(EqualizerTemplate, FollowsItsLayout) {
  test::TemplateRules r(275, 315, Rule::White);
  // The top 275 x 116 block is green, and everything not set below must be white.
  r.Set(0, 0, 275, 116, Rule::Green);
  r.Set(0, 116, 9, 18, Rule::Green);
  r.Set(2, 118, 5, 5, Rule::WhiteGlyph);
  r.Set(2, 127, 5, 5, Rule::BlackGlyph);
  // Four 58 x 12 faces, 59 columns apart, on row 119.
  for (int x : {10, 69, 128, 187}) r.Set(x, 119, 58, 12, Rule::Shadowed);
  // Two title-bar states 15 rows apart, each 14 rows tall, with glyph boxes at 255 and 266.
  for (int y0 : {134, 149}) {
    r.Set(0, y0, 275, 14, Rule::Green);
    r.Set(255, y0 + 5, 7, 4, Rule::WhiteGlyph);
    r.Set(266, y0 + 5, 5, 5, Rule::WhiteGlyph);
  }
  r.Set(0, 164, 11, 11, Rule::Shadowed);
  r.Set(0, 176, 11, 11, Rule::Shadowed);
  // This block is 209 x 129, the size asserted below for template 109.
  r.Set(13, 164, 209, 129, Rule::Shadowed);  // covered by the slider bars
  r.Set(224, 164, 44, 12, Rule::Shadowed);
  r.Set(224, 176, 44, 12, Rule::Shadowed);
  r.Set(0, 294, 113, 21, Rule::Shadowed);

  const PicturePtr t = LoadResPicture(106);
  EXPECT_TRUE(r.Check(*t));
  // Four distinct ON/AUTO faces, two distinct knob and presets faces.
  std::vector<std::vector<Color>> faces;
  for (int x : {10, 69, 128, 187}) faces.push_back(test::Block(*t, x, 119, 58, 12));
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j) EXPECT_NE(faces[i], faces[j]) << i << " " << j;
  EXPECT_NE(test::Block(*t, 0, 164, 11, 11), test::Block(*t, 0, 176, 11, 11));
  EXPECT_NE(test::Block(*t, 224, 164, 44, 12), test::Block(*t, 224, 176, 44, 12));
}

// The slider bars: black cells with white separators, the colour column of each bar built
// from its base colour on rows 6 to 60, a fade at the top, a darker last row and a light
// red line below.
TEST(SliderBarTemplate, FollowsItsColourTable) {
  const Color base[28] = {
      ColorOf(0, 128, 0),    ColorOf(21, 161, 0),   ColorOf(62, 170, 13),  ColorOf(79, 203, 21),
      ColorOf(112, 211, 21), ColorOf(128, 211, 21), ColorOf(145, 211, 29), ColorOf(145, 211, 29),
      ColorOf(145, 211, 29), ColorOf(178, 211, 29), ColorOf(178, 211, 29), ColorOf(178, 211, 29),
      ColorOf(186, 203, 21), ColorOf(186, 203, 21), ColorOf(211, 203, 21), ColorOf(211, 203, 21),
      ColorOf(211, 186, 21), ColorOf(211, 186, 21), ColorOf(211, 186, 21), ColorOf(211, 161, 13),
      ColorOf(211, 128, 13), ColorOf(211, 128, 13), ColorOf(211, 128, 13), ColorOf(211, 95, 5),
      ColorOf(211, 71, 5),   ColorOf(211, 54, 5),   ColorOf(211, 13, 0),   ColorOf(211, 0, 0),
  };
  // Adds d to each channel and clamps it to 0..255, so shifting (211, 0, 0) by -64 gives (147, 0,
  // 0).
  auto shift = [](Color c, int d) {
    auto ch = [d](int v) { return std::min(255, std::max(0, v + d)); };
    return ColorOf(ch(c & 255), ch((c >> 8) & 255), ch((c >> 16) & 255));
  };
  // True when no channel of a is greater than the same channel of b.
  auto notLighter = [](Color a, Color b) {
    return (a & 255) <= (b & 255) && ((a >> 8) & 255) <= ((b >> 8) & 255) && ((a >> 16) & 255) <= ((b >> 16) & 255);
  };
  const PicturePtr t = LoadResPicture(109);
  ASSERT_EQ(t->Width(), 209);
  ASSERT_EQ(t->Height(), 129);
  for (int y = 0; y < 129; ++y) {
    // Separator columns at 14, 29, …, 194 and the full row 64 split the picture into 14 x 2 cells
    // of 14 x 64 pixels.
    for (int x = 14; x < 209; x += 15) ASSERT_EQ(t->At(x, y), kWhite) << x << "," << y;
    if (y == 64) {
      for (int x = 0; x < 209; ++x) ASSERT_EQ(t->At(x, y), kWhite) << x;
    }
  }
  for (int bar = 0; bar < 28; ++bar) {
    SCOPED_TRACE(bar);
    // Bar 20, for example, starts at x0 = 15 × 6 = 90 and y0 = 65.
    const int x0 = 15 * (bar % 14), y0 = 65 * (bar / 14);
    const Color red = t->At(x0, y0 + 63);
    // Each channel of the red line, from the low byte up, may differ by at most 8 from 232, 81 and
    // 82.
    EXPECT_LE(std::abs((red & 255) - 232), 8);
    EXPECT_LE(std::abs(((red >> 8) & 255) - 81), 8);
    EXPECT_LE(std::abs(((red >> 16) & 255) - 82), 8);
    for (int x = 0; x < 14; ++x) {
      EXPECT_EQ(t->At(x0 + x, y0 + 63), red);
      EXPECT_EQ(t->At(x0 + x, y0), kBlack);
      EXPECT_EQ(t->At(x0 + x, y0 + 62), kBlack);
      for (int y = 1; y <= 61; ++y) {
        const Color c = t->At(x0 + x, y0 + y);
        if (x < 4 || x > 8) {
          ASSERT_EQ(c, kBlack) << x << "," << y;
        } else if (y >= 6 && y <= 60) {
          // Columns 4 to 8 take the base colour shifted by -64, -32, 0, +16 and +32; columns 0 to
          // 3 and 9 to 13 stay black.
          const int shifts[5] = {-64, -32, 0, 16, 32};
          ASSERT_EQ(c, shift(base[bar], shifts[x - 4])) << x << "," << y;
        } else {
          // Rows 1 to 5 are compared with the row beneath, so the fade never gets lighter
          // downwards into the exact rows. Row 61 is compared with row 60 above it and must also
          // differ, so it is darker in at least one channel.
          const Color below = t->At(x0 + x, y0 + (y == 61 ? 60 : y + 1));
          EXPECT_TRUE(notLighter(c, below)) << x << "," << y;
          if (y == 61) {
            EXPECT_NE(c, below);
          }
        }
      }
    }
  }
}

TEST(EqualizerShadeTemplate, FollowsItsLayout) {
  const PicturePtr t = LoadResPicture(111);
  int red = 0;
  for (int y = 0; y < 82; ++y)
    for (int x = 0; x < 275; ++x) {
      const Color c = t->At(x, y);
      // y % 15 in 1..13 with y < 30 picks rows 1 to 13 and 16 to 28. For example, y = 20 gives 5
      // (inside), while y = 14 gives 14, which is outside and must be black.
      const bool barInterior = (y % 15 >= 1 && y % 15 <= 13 && y < 30) && x >= 1 && x <= 273;
      const bool cell = ((x >= 1 && x <= 9) || (x >= 11 && x <= 19)) && y >= 38 && y <= 55;
      const bool marks = y >= 30 && y <= 36 && x >= 1 && x <= 19;
      // Column 0 is white only beside the bar interiors, not on rows 14 or 29.
      const bool edgeWhite = y == 0 || y == 15 || (x == 0 && (y < 14 || (y > 15 && y < 29)));
      // Pure red may appear only in the marks, and key green only in bar interiors or cells.
      if (c == kPureRed) {
        ++red;
        EXPECT_TRUE(marks) << x << "," << y;
      } else if (c == kKeyGreen) {
        EXPECT_TRUE(barInterior || cell) << x << "," << y;
      }
      if (edgeWhite) {
        EXPECT_EQ(c, kWhite) << x << "," << y;
      } else if (y == 14 || y == 29 || (y >= 30 && !cell && !marks)) {
        EXPECT_EQ(c, kBlack) << x << "," << y;
      }
    }
  // This ensures the marks really use red, not only that red stays inside them.
  EXPECT_GT(red, 0);
  // Each bar has a volume and a balance groove and white button glyphs at the right end;
  // each button cell holds a glyph.
  for (int y0 : {0, 15}) {
    bool volume = false, balance = false, buttons = false;
    for (int y = y0 + 1; y <= y0 + 13; ++y) {
      // Each groove needs at least one non-green pixel, and the button area needs at least one
      // white pixel.
      for (int x = 61; x <= 157; ++x) volume = volume || t->At(x, y) != kKeyGreen;
      for (int x = 164; x <= 206; ++x) balance = balance || t->At(x, y) != kKeyGreen;
      for (int x = 254; x <= 273; ++x) buttons = buttons || t->At(x, y) == kWhite;
    }
    EXPECT_TRUE(volume && balance && buttons) << y0;
  }
  // Each of the four 9 x 9 button cells must contain a white or black pixel.
  for (auto [x, y] : {std::pair{1, 38}, {11, 38}, {1, 47}, {11, 47}}) {
    const auto cell = test::Block(*t, x, y, 9, 9);
    EXPECT_TRUE(std::any_of(cell.begin(), cell.end(), [](Color c) { return c == kWhite || c == kBlack; })) << x << "," << y;
  }
}

}  // namespace
}  // namespace tarvel
