#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "skin/PixelFont.h"

namespace tarvel {
namespace {

// The pixels a text leaves on a black canvas, row by row.
std::vector<Color> Drawn(const std::string& text, int width) {
  Canvas canvas("text", width, kPixelFontHeight, kBlack);
  DrawPixelText(canvas, 0, 0, text, kWhite);
  std::vector<Color> pixels;
  for (int y = 0; y < kPixelFontHeight; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(canvas.PixelAt(x, y));
  return pixels;
}

// Every character the equalizer's labels use has a glyph of its own: it leaves ink, stays in
// its three columns, and no two look alike.
TEST(PixelFont, LabelCharactersAreDistinctGlyphs) {
  const std::string used = "0123456789ABDEKMPR+-";
  std::set<std::vector<Color>> seen;
  for (const char c : used) {
    SCOPED_TRACE(std::string(1, c));
    const std::vector<Color> pixels = Drawn(std::string(1, c), 4);
    int ink = 0;
    for (int y = 0; y < kPixelFontHeight; ++y) {
      for (int x = 0; x < 4; ++x) ink += pixels[static_cast<std::size_t>(y * 4 + x)] == kWhite;
      EXPECT_EQ(pixels[static_cast<std::size_t>(y * 4 + 3)], kBlack) << "the gap column";
    }
    EXPECT_GE(ink, 3);
    EXPECT_TRUE(seen.insert(pixels).second) << "looks like another glyph";
  }
}

// Characters advance by four columns; a width ends at the last glyph's last column.
TEST(PixelFont, WidthAndAdvance) {
  struct Case {
    const char* text;
    int width;
  };
  for (const Case& c : {Case{"", 0}, Case{"1", 3}, Case{"16K", 11}, Case{"PREAMP", 23}}) {
    EXPECT_EQ(PixelTextWidth(c.text), c.width) << c.text;
  }
  // "11": the second glyph starts four columns after the first.
  const std::vector<Color> two = Drawn("11", 8), one = Drawn("1", 8);
  for (int y = 0; y < kPixelFontHeight; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(two[static_cast<std::size_t>(y * 8 + x + 4)], one[static_cast<std::size_t>(y * 8 + x)]);
  EXPECT_THROW(Drawn("\x01", 4), std::invalid_argument);
}

}  // namespace
}  // namespace tarvel
