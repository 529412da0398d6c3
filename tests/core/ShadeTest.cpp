/*
 * Checks ShadeColor against hand-worked values and against test::RefShade. Checks DrawBevel pixel
 * by pixel on a patterned 40x30 canvas, including clipping and a one-pixel bevel, and checks which
 * far-end coordinates make DrawBevel throw.
 */
#include <gtest/gtest.h>

#include "core/Shade.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

TEST(ShadeColor, WorkedExamples) {
  struct Case {
    Color in;
    int delta;
    Color out;
  };
  // Each channel gets delta added and is clamped to 0..255: 200+96 becomes 255, 100+96 becomes
  // 196, and 50-96 becomes 0.
  const Case cases[] = {
      {kWhite, +64, kWhite},
      {kBlack, -64, kBlack},
      {ColorOf(200, 100, 50), +96, ColorOf(255, 196, 146)},
      {ColorOf(200, 100, 50), -96, ColorOf(104, 4, 0)},
      {ColorOf(1, 2, 3), 0, ColorOf(1, 2, 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(ShadeColor(c.in, c.delta), c.out) << c.in << " " << c.delta;
}

TEST(ShadeColor, MatchesReferenceOverManyColours) {
  // Steps of 15, 17 and 51 each land on 255, so both clamp edges are reached in every channel.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 51)
        for (int d : {-96, -64, -1, 0, 1, 64, 96}) {
          const Color c = ColorOf(r, g, b);
          ASSERT_EQ(ShadeColor(c, d), test::RefShade(c, d)) << r << "," << g << "," << b << " " << d;
        }
}

// Expected bevel: rows first (corners included), columns without corners.
void ExpectBevel(int x1, int y1, int x2, int y2, int delta) {
  Canvas canvas("c", 40, 30);
  const PicturePtr pic = test::PatternPicture(40, 30);
  canvas.SetPicture(pic);
  DrawBevel(canvas, x1, y1, x2, y2, delta);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      Color want = pic->At(x, y);
      // The top row and left column get delta, and the bottom row and right column get -delta.
      // inColumn excludes y1 and y2, so corners are shaded by the rows only, and a two-row bevel
      // shades no column pixel.
      const bool inX = x >= x1 && x <= x2, inColumn = y > y1 && y < y2;
      if (inX && y == y1) want = test::RefShade(want, delta);
      if (x == x1 && inColumn) want = test::RefShade(want, delta);
      if (inX && y == y2) want = test::RefShade(want, -delta);
      if (x == x2 && inColumn) want = test::RefShade(want, -delta);
      ASSERT_EQ(canvas.PixelAt(x, y), want) << "at " << x << "," << y;
    }
  }
}

TEST(DrawBevel, ShadesRowsWithCornersAndColumnsWithout) {
  ExpectBevel(2, 3, 30, 20, 64);
  ExpectBevel(2, 3, 30, 20, -64);
  // When x1 equals x2 and y1 equals y2, the pixel is both row ends, so it gets RefShade by delta
  // and then by -delta.
  ExpectBevel(5, 5, 5, 5, 64);       // one pixel: lightened, then darkened
  ExpectBevel(10, 10, 20, 11, 96);   // two rows, no column pixels
  ExpectBevel(30, 25, 45, 35, 64);   // reaches beyond the canvas: clipped
}

TEST(DrawBevel, CountersPastSixteenBitsOverflow) {
  Canvas canvas("c", 10, 10);
  // Only far-end coordinates vary: x2 or y2 of 32767, or y2 of -32768, must throw, while x2 of
  // 32766 must not. This holds although the canvas is only 10x10.
  EXPECT_THROW(DrawBevel(canvas, 0, 0, 32767, 5, 64), std::exception);
  EXPECT_THROW(DrawBevel(canvas, 0, 32767, 5, 32767, 64), std::exception);
  EXPECT_THROW(DrawBevel(canvas, 0, 0, 5, -32768, 64), std::exception);
  EXPECT_NO_THROW(DrawBevel(canvas, 0, 0, 32766, 5, 64));
}

}  // namespace
}  // namespace tarvel
