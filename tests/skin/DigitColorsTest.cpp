/*
 * Checks how a background colour picks its digit foreground, that the foreground agrees with a
 * reference and leaves the middle band, and that rectangle averaging rounds each channel half to
 * even.
 */
#include <gtest/gtest.h>

#include "skin/DigitColors.h"
#include "tests/TestSupport.h"
#include "tests/skin/SpriteSupport.h"

namespace tarvel {
namespace {

// The background always comes back unchanged, and a channel outside 0..255 throws
// std::out_of_range.
TEST(ContrastColors, WorkedExamples) {
  struct Case {
    int r, g, b;
    Color foreground;
  };
  const Case cases[] = {
      {0, 0, 0, ColorOf(241, 241, 241)},      // grows 6.35 a step, passes 235 at k = 1.9
      {255, 255, 255, ColorOf(18, 18, 18)},
      {200, 100, 50, ColorOf(21, 166, 239)},  // blue leaves first; red and green from that step
      {127, 127, 127, ColorOf(255, 255, 255)},  // never leaves mid grey: the bound gives white
      {126, 127, 127, ColorOf(236, 127, 127)},  // about 2,200 steps, well inside the bound
      {128, 127, 127, ColorOf(19, 127, 127)},   // 128 - k: 19.5 rounds to 20, the next step to 19
      {127, 127, 126, ColorOf(127, 127, 236)},
  };
  for (const Case& c : cases) {
    const SheetColors got = ContrastColors(c.r, c.g, c.b);
    EXPECT_EQ(got.background, ColorOf(c.r, c.g, c.b));
    EXPECT_EQ(got.foreground, c.foreground) << c.r << "," << c.g << "," << c.b;
  }
  EXPECT_THROW(ContrastColors(256, 0, 0), std::out_of_range);
  EXPECT_THROW(ContrastColors(0, -1, 0), std::out_of_range);
}

// Red steps by 9 and green by 23, while blue takes values on either side of the band edges 20 and
// 235 and of 127.
TEST(ContrastColors, MatchesReferenceAndAlwaysEndsOutsideTheMiddleRange) {
  for (int r = 0; r < 256; r += 9) {
    for (int g = 0; g < 256; g += 23) {
      for (int b : {0, 19, 20, 126, 127, 128, 235, 236, 255}) {
        const SheetColors got = ContrastColors(r, g, b);
        ASSERT_EQ(got.foreground, test::RefContrast(r, g, b).foreground) << r << "," << g << "," << b;
        if (r == 127 && g == 127 && b == 127) continue;
        auto outside = [](int ch) { return ch < 20 || ch > 235; };
        ASSERT_TRUE(outside(Red(got.foreground)) || outside(Green(got.foreground)) || outside(Blue(got.foreground)));
      }
    }
  }
}

TEST(AverageColor, RoundsHalvesToEven) {
  // Two pixels per channel pair: averages 0.5, 1.5, 2.5 and 3.5.
  struct Case {
    Color a, b, average;
  };
  const Case cases[] = {
      {ColorOf(0, 1, 2), ColorOf(1, 2, 3), ColorOf(0, 2, 2)},
      {ColorOf(3, 0, 10), ColorOf(4, 1, 11), ColorOf(4, 0, 10)},
      {ColorOf(255, 254, 7), ColorOf(254, 255, 8), ColorOf(254, 254, 8)},
  };
  for (const Case& c : cases) {
    // The corners are inclusive, so (1,0) to (1,1) covers both set pixels. For example, (0,1,2)
    // and (1,2,3) average 0.5, 1.5 and 2.5, which round to 0, 2 and 2.
    Canvas canvas("c", 3, 2);
    canvas.SetPixel(1, 0, c.a);
    canvas.SetPixel(1, 1, c.b);
    EXPECT_EQ(AverageColor(canvas, 1, 0, 1, 1), c.average);
  }
  Canvas canvas("c", 3, 2);
  // On a canvas 3 pixels wide, column 3 and column -1 both lie outside, so both calls throw.
  EXPECT_THROW(AverageColor(canvas, 0, 0, 3, 1), std::out_of_range);
  EXPECT_THROW(AverageColor(canvas, -1, 0, 1, 1), std::out_of_range);
}

}  // namespace
}  // namespace tarvel
