#include <gtest/gtest.h>

#include <set>

#include "core/Templates.h"
#include "skin/Generators.h"
#include "tests/TestSupport.h"
#include "tests/skin/SpriteSupport.h"

namespace tarvel {
namespace {

constexpr int kCellW = 5, kCellH = 6;

// Which cells of text.bmp hold a character: row 0 a..z, " and @ (cells 0..27; 28 and 29
// unused, 30 the space), row 1 all 31, row 2 the first five.
bool CellUsed(int column, int row) {
  if (row == 0) return column <= 27;
  if (row == 1) return true;
  return column <= 4;
}

// The glyph of a cell as text, one character per pixel: '#' where the predicate holds.
std::string CellPixels(int column, int row, const std::function<bool(int, int)>& on) {
  std::string s;
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) s += on(column * kCellW + x, row * kCellH + y) ? '#' : '.';
  return s;
}

TEST(TextFont, TemplateCellLayout) {
  const PicturePtr t = LoadTemplate(TemplateId::TextFont);
  ASSERT_EQ(t->Width(), 155);
  ASSERT_EQ(t->Height(), 18);
  auto ink = [&](int x, int y) { return t->At(x, y) != kKeyGreen; };
  std::set<std::string> glyphs;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 31; ++column) {
      SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
      const std::string cell = CellPixels(column, row, ink);
      if (!CellUsed(column, row)) {
        EXPECT_EQ(cell.find('#'), std::string::npos) << cell;
        continue;
      }
      EXPECT_TRUE(glyphs.insert(cell).second) << "the same glyph twice: " << cell;
      // A blank last row, and a blank last column but for the ellipsis (row 1, cell 10), so
      // that neighbouring characters never touch.
      for (int x = 0; x < kCellW; ++x) EXPECT_EQ(cell[5 * kCellW + x], '.');
      if (!(row == 1 && column == 10)) {
        for (int y = 0; y < kCellH; ++y) EXPECT_EQ(cell[y * kCellW + 4], '.');
      }
    }
  }
  EXPECT_EQ(glyphs.size(), 28u + 31u + 5u);
  for (Color c : t->Pixels()) ASSERT_TRUE(c == kKeyGreen || c == kWhite);
  // A few characters at their exact pixels: the full stop, the hyphen and the ellipsis.
  EXPECT_EQ(CellPixels(11, 1, ink), ".....................#........");
  EXPECT_EQ(CellPixels(15, 1, ink), "..........###.................");
  EXPECT_EQ(CellPixels(10, 1, ink), "....................#.#.#.....");
}

// Every template pixel that is not key green takes the foreground, all others the
// background; both come from the song-title display's interior by the rule of the digits.
TEST(TextFont, TwoColoursFromTheSongTitleDisplay) {
  const PicturePtr font = LoadTemplate(TemplateId::TextFont);
  struct Case {
    PicturePtr picture;
    int h, v;
  } cases[] = {
      {SolidPicture(300, 360, ColorOf(200, 100, 50)), 0, 0},
      {test::NoisePicture(7), 0, 0},
      {test::NoisePicture(8), 101, 37},
  };
  for (const Case& c : cases) {
    test::Prepared p = test::PrepareSprites(c.picture, c.h, c.v);
    DrawTextFont(p.request, p.sheets, StandardTemplates());
    const Canvas& sheet = p.sheets[SheetId::Text];
    const test::RefColors want = test::RefSheetColors(test::MainBackground(*c.picture, c.h, c.v), 111, 26, 264, 33);
    test::Sheet expected(155, 18, want.background);
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 155; ++x)
        if (font->At(x, y) != kKeyGreen) expected.At(x, y) = want.foreground;
    EXPECT_EQ(test::FirstDifference(*sheet.Image(), expected), "");
    // Where Audacious and qmmp read the text background.
    EXPECT_EQ(sheet.PixelAt(152, 3), want.background);
    EXPECT_EQ(sheet.PixelAt(144, 3), want.background);
  }
  // The plain colour's worked example of the digits' rule.
  test::Prepared p = test::PrepareSprites(SolidPicture(300, 360, ColorOf(200, 100, 50)), 0, 0);
  DrawTextFont(p.request, p.sheets, StandardTemplates());
  const Canvas& sheet = p.sheets[SheetId::Text];
  EXPECT_EQ(sheet.PixelAt(152, 3), ColorOf(200, 100, 50));
  EXPECT_EQ(sheet.PixelAt(1, 0), ColorOf(21, 166, 239));  // the top of the A
}

}  // namespace
}  // namespace tarvel
