/*
 * Pins down the skin code's integer colour arithmetic with table-driven cases: half-to-even
 * rounding of a fraction, stepping each channel away from a background, and moving part of the way
 * from one colour to another.
 */
#include <gtest/gtest.h>

#include "skin/ColorSteps.h"

namespace tarvel {
namespace {

TEST(ColorSteps, RoundHalfEvenOfAFraction) {
  struct Case {
    long long num, den;
    int want;
  } cases[] = {
      {5, 2, 2},   {7, 2, 4},   {-5, 2, -2}, {-7, 2, -4}, {1, 3, 0},      {2, 3, 1},
      {-1, 3, 0},  {-2, 3, -1}, {0, 5, 0},   {229, 1, 229}, {22950, 100, 230}, {22850, 100, 228},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.num, c.den), c.want) << c.num << "/" << c.den;
}

// Each channel above the background's rises by step and each one below falls, so 100 against 90
// and 110 becomes 105 and 95. Results clamp to 0..255.
TEST(ColorSteps, StrongerMovesEachChannelFurtherFromTheBackground) {
  struct Case {
    Color fg, bg;
    int step;
    Color want;
  } cases[] = {
      {ColorOf(241, 241, 241), ColorOf(0, 0, 0), 64, ColorOf(255, 255, 255)},     // clamped
      {ColorOf(18, 18, 18), ColorOf(255, 255, 255), 64, ColorOf(0, 0, 0)},
      {ColorOf(21, 166, 239), ColorOf(200, 100, 50), 64, ColorOf(0, 230, 255)},
      {ColorOf(127, 10, 200), ColorOf(127, 0, 255), 64, ColorOf(127, 74, 136)},  // equal channel stays
      {ColorOf(100, 100, 100), ColorOf(90, 110, 100), 5, ColorOf(105, 95, 100)},
  };
  for (const Case& c : cases) EXPECT_EQ(Stronger(c.fg, c.bg, c.step), c.want) << c.fg << " from " << c.bg;
}

TEST(ColorSteps, TowardTakesAFractionOfTheWayRoundedHalfToEven) {
  struct Case {
    Color from, to;
    int num, den;
    Color want;
  } cases[] = {
      {ColorOf(0, 0, 0), ColorOf(255, 255, 255), 90, 100, ColorOf(230, 230, 230)},    // 229.5
      {ColorOf(255, 255, 255), ColorOf(0, 0, 0), 90, 100, ColorOf(26, 26, 26)},       // 25.5
      {ColorOf(101, 100, 0), ColorOf(134, 133, 0), 1, 2, ColorOf(118, 116, 0)},       // 117.5, 116.5
      {ColorOf(200, 100, 50), ColorOf(21, 166, 239), 1, 4, ColorOf(155, 116, 97)},
      {ColorOf(9, 8, 7), ColorOf(200, 100, 50), 0, 4, ColorOf(9, 8, 7)},
      {ColorOf(9, 8, 7), ColorOf(200, 100, 50), 4, 4, ColorOf(200, 100, 50)},
  };
  for (const Case& c : cases) EXPECT_EQ(Toward(c.from, c.to, c.num, c.den), c.want) << c.num << "/" << c.den;
}

}  // namespace
}  // namespace tarvel
