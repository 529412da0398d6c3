// Rasterising text for Canvas::DrawText: the one place the composition asks the platform to
// draw glyphs. The font is WenQuanYi Bitmap Song at 12 pixels, a hand-made bitmap font that
// covers Latin and Chinese; it is rendered without smoothing, so every pixel is either set or
// not, and it needs no display.
//
// The text cell is kTextCellHeight rows high with the baseline kTextBaseline rows below its
// top: Chinese glyphs fill rows 1 to 11, Latin capitals rows 3 to 10 and descenders reach
// row 12. A 13-row cell printed at rows 0 and 1 fits the 14-row title strip. The font's
// nominal box is 15 rows, but only a few glyphs reach beyond these 13 (accents over
// capitals reach one row higher); they are cut at the cell's edge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

inline constexpr int kTextCellHeight = 13;
inline constexpr int kTextBaseline = 11;

struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> on;  // width * height, 1 where a glyph pixel is set
};

// The glyph pixels of text, its cell's top-left corner at (0, 0), at most maxWidth columns
// wide (text beyond is cut).
TextMask RenderText(std::string_view utf8, int maxWidth = 32767);

// The family the text is actually rendered with (for checks of the installation).
std::string TextFontFamily();

}  // namespace tarvel
