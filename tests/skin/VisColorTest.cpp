/*
 * Checks the 24-entry visualisation colour table that VisColors derives from the main sheet's
 * visualisation area, and its text form from VisColorText. Pictures with a known or noisy colour
 * are cut into sheets by test::PrepareSprites at a window offset and then read back. Entry 0 is
 * the background, 1 the grid, 2 to 17 the spectrum, 18 to 22 the oscilloscope and 23 the peaks.
 * Closeness is measured by Distance, the sum of the red, green and blue differences.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "skin/viscolor.h"
#include "tests/TestSupport.h"
#include "tests/skin/SpriteSupport.h"

namespace tarvel {
namespace {

// Ranges from 0 for equal colours to 765 for black against white.
int Distance(Color a, Color b) {
  return std::abs(Red(a) - Red(b)) + std::abs(Green(a) - Green(b)) + std::abs(Blue(a) - Blue(b));
}

// A picture of one colour whose visualisation area (x 24..99, y 43..58 of the main window at
// (h, v)) holds another.
PicturePtr VisAreaPicture(Color inside, Color outside, int h, int v) {
  return test::MakePicture(300, 360, [=](int x, int y) {
    // Bounds are inclusive, so the area is 76 by 16 pixels.
    const bool in = x >= h + 24 && x <= h + 99 && y >= v + 43 && y <= v + 58;
    return in ? inside : outside;
  });
}

TEST(VisColors, WorkedExamples) {
  struct Case {
    Color area;
    // Expected background, grid, spectrum top (90 %) and bottom (45 %), oscilloscope
    // brightest (95 %) and dimmest (55 %), peak (the contrasting colour pushed 64 further).
    Color bg, grid, top, bottom, scopeHigh, scopeLow, peak;
  } cases[] = {
      {ColorOf(0, 0, 0), ColorOf(0, 0, 0), ColorOf(38, 38, 38), ColorOf(230, 230, 230), ColorOf(115, 115, 115),
       ColorOf(242, 242, 242), ColorOf(140, 140, 140), ColorOf(255, 255, 255)},
      {ColorOf(255, 255, 255), ColorOf(255, 255, 255), ColorOf(217, 217, 217), ColorOf(26, 26, 26),
       ColorOf(140, 140, 140), ColorOf(13, 13, 13), ColorOf(115, 115, 115), ColorOf(0, 0, 0)},
      {ColorOf(200, 100, 50), ColorOf(200, 100, 50), ColorOf(170, 120, 81), ColorOf(20, 217, 234),
       ColorOf(110, 158, 142), ColorOf(10, 224, 245), ColorOf(90, 172, 163), ColorOf(0, 230, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // The same offset (13, 21) goes to the picture and to PrepareSprites, so the main sheet's
    // visualisation area lands exactly on the inside colour.
    const test::Prepared p = test::PrepareSprites(VisAreaPicture(c.area, kWhite - c.area, 13, 21), 13, 21);
    const VisColorTable t = VisColors(p.sheets[SheetId::Main]);
    EXPECT_EQ(t[0], c.bg);
    EXPECT_EQ(t[1], c.grid);
    // On black, 90 % of the way to white is 229.5, and the table is expected to hold 230.
    EXPECT_EQ(t[2], c.top);
    EXPECT_EQ(t[17], c.bottom);
    EXPECT_EQ(t[18], c.scopeHigh);
    EXPECT_EQ(t[22], c.scopeLow);
    EXPECT_EQ(t[23], c.peak);
  }
}

// On any background: the grid is close to it, the spectrum fades from top to bottom, the
// oscilloscope from first to last, everything stands out clearly and the peaks most.
TEST(VisColors, RampsStandOutAndPeaksAreStrongest) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const PicturePtr pic = test::NoisePicture(seed);
    const test::Prepared p = test::PrepareSprites(pic, 40, 30);
    const VisColorTable t = VisColors(p.sheets[SheetId::Main]);
    const Color bg = t[0];
    EXPECT_EQ(bg, test::RefSheetColors(test::MainBackground(*pic, 40, 30), 24, 43, 99, 58).background);
    const int peak = Distance(t[23], bg);
    EXPECT_GE(peak, 64);
    EXPECT_LT(Distance(t[1], bg), peak / 4);
    for (int i = 2; i <= 22; ++i) {
      // Integer division: a peak distance of 100 asks at least 40 of every ramp entry.
      EXPECT_GE(Distance(t[i], bg), peak * 2 / 5) << i;
      EXPECT_LT(Distance(t[i], bg), peak) << i;
    }
    // The spectrum may hold a shade over two rows, while the oscilloscope must fade at each step.
    for (int i = 3; i <= 17; ++i) EXPECT_LE(Distance(t[i], bg), Distance(t[i - 1], bg)) << i;
    for (int i = 19; i <= 22; ++i) EXPECT_LT(Distance(t[i], bg), Distance(t[i - 1], bg)) << i;
  }
}

TEST(VisColors, FileHasExactly24ColourLines) {
  VisColorTable t{};
  // Entry i is (i, 10 i, 255 - i), so the first line reads 0,0,255 and entry 23 reads 23,230,232.
  for (int i = 0; i < 24; ++i) t[i] = ColorOf(i, 10 * i, 255 - i);
  // Black and white exercise the one-digit and three-digit extremes of each number.
  t[5] = ColorOf(0, 0, 0);
  t[6] = ColorOf(255, 255, 255);
  const std::string text = VisColorText(t);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::istringstream in(text);
  std::string line;
  const std::regex shape(R"((\d{1,3}),(\d{1,3}),(\d{1,3}), // [a-z][a-z0-9 ()]*)");
  int n = 0;
  while (std::getline(in, line)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, shape)) << n << ": " << line;
    // Checked before t[n] is read, so a 25th line cannot index beyond the table.
    ASSERT_LT(n, 24);
    EXPECT_EQ(ColorOf(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])), t[n]) << line;
    ++n;
  }
  EXPECT_EQ(n, 24);
  EXPECT_EQ(text.substr(0, text.find('\n')), "0,0,255, // background");
  EXPECT_NE(text.find("\n23,230,232, // peak dots\n"), std::string::npos);
}

}  // namespace
}  // namespace tarvel
