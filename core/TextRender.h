// Rasterising text for Canvas::DrawText. The font is WenQuanYi Bitmap Song at 12 pixels, a
// hand-made bitmap font that covers Latin and Chinese, with WenQuanYi Zen Hei for the
// characters it lacks, both without smoothing, so every pixel is either set or not. The
// glyphs are not looked up on the machine: a table drawn once from the two fonts (tarvel-art
// glyphs) is built into the program, so the same text gives the same pixels everywhere.
// Glyphs stand side by side at their advances, as Qt set them with these fonts: nothing is
// kerned. A kana followed by the voiced-sound mark (U+3099) is drawn as the voiced kana, and
// a Korean syllable followed by a final consonant letter as the syllable they spell. A
// character neither font has is left out (no ink, no advance), a combining accent among them.
// Unlike Qt's shaper, the table places no voiced-sound mark on a character it does not
// compose with, and gives Korean leading-consonant and vowel letters their own widths. A
// control character is the blank Qt drew for it alone (a tab 80 pixels wide, no tab stops);
// Qt itself gave control characters a width in some texts and none in others.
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

// The code points of UTF-8 text; each byte that does not begin a valid sequence (a stray
// continuation byte, an overlong form, a surrogate, a sequence cut short) becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace tarvel
