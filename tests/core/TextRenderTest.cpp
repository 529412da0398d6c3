#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Embedded.h"
#include "core/TextRender.h"
#include "tests/TestSupport.h"
#include "tools/glyphs/GlyphTable.h"

namespace tarvel {
namespace {

// The glyph of the 12-pixel strike of WenQuanYi Bitmap Song as FreeType draws it from the
// font file, placed in the cell: its top row is the baseline (row 11) minus its height above
// the baseline.
struct GlyphCase {
  std::string text;
  int left, top;
  std::vector<std::string> rows;
};

const GlyphCase kGlyphs[] = {
    {"T", 0, 11 - 8, {"#######", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#..."}},
    {"g", 0, 11 - 6, {".####", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {"我", 0, 11 - 10,
     {"....#.#.#..", ".###..#..#.", "...#..#....", "###########", "...#..#....", "...##.#..#.",
      "..##..#.#..", "##.#...#...", "...#..##..#", ".#.#.#..#.#", "..#......##"}},
    {"肤", 0, 11 - 10,
     {".####..#...", ".#..#..#...", ".#..######.", ".####..#...", ".#..#..#...", ".#..#######",
      ".####..#...", ".#..#..#...", ".#..#.#.#..", "#...##...#.", "#..##.....#"}},
};

bool On(const TextMask& m, int x, int y) {
  return x >= 0 && y >= 0 && x < m.width && y < m.height && m.on[static_cast<std::size_t>(y) * m.width + x];
}


std::string Utf8(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::string Codes(std::u32string_view text) {
  std::string codes;
  for (const char32_t c : text) codes += " U+" + QString::number(static_cast<uint>(c), 16).toUpper().toStdString();
  return codes;
}

// The committed glyph table is what the drawing program draws from the installed fonts.
TEST(TextRender, CommittedGlyphTableIsTheDrawing) {
  if (!glyphs::FontsInstalled()) GTEST_SKIP() << "the WenQuanYi fonts are not installed";
  ASSERT_EQ(glyphs::QtFamily(), "WenQuanYi Bitmap Song");
  const EmbeddedFile* committed = FindEmbedded("text/glyphs.bin");
  ASSERT_NE(committed, nullptr);
  const std::vector<std::uint8_t> drawn = glyphs::DrawGlyphTable();
  EXPECT_TRUE(std::vector<std::uint8_t>(committed->data, committed->data + committed->size) == drawn)
      << "run: build/bin/tarvel-art glyphs resources";
}

// Text composed from the table is, pixel for pixel and in width, what Qt draws with the two
// fonts in one call: random mixes of Latin, digits, punctuation, accented letters, Chinese,
// characters only the fallback font has, kana with voicing marks that compose with them, some
// cut at a random width. (Control characters are left out: Qt
// gives them a width in some calls and none in others.)
TEST(TextRender, TableCompositionIsWhatQtDraws) {
  if (!glyphs::FontsInstalled()) GTEST_SKIP() << "the WenQuanYi fonts are not installed";
  std::u32string anyGlyph;  // every character the fonts have
  for (char32_t c = 0x20; c < 0x30000; ++c)
    if ((c < 0x7F || c > 0x9F) && (c < 0x1100 || c > 0x11FF) && (c < 0xD800 || c > 0xDFFF) && glyphs::InEitherFont(c))
      anyGlyph += c;
  const std::u32string pools[] = {
      U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
      U"0123456789",
      U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\u00A0\u00B7\u2026\u3001\u3002\uFF01\uFF0C",
      U"\u00C0\u00C9\u00D6\u00E5\u00E7\u00F1\u00FC\u0101\u0107\u0152\u01CE\u0391\u03B2\u0416\u0436",
      U"我的皮肤春夏秋冬天地玄黄宇宙洪荒日月盈昃辰宿列张",
      U"\u304B\u306F\u30AB\u30CF\u3099\u309A",  // kana and the voicing marks
      anyGlyph,
  };
  std::mt19937 random(20261213);
  int checked = 0;
  for (int round = 0; round < 10000; ++round) {
    std::u32string text;
    const int length = 1 + static_cast<int>(random() % (round % 10 == 0 ? 60 : 12));
    for (int i = 0; i < length; ++i) {
      const std::u32string& pool = pools[random() % std::size(pools)];
      text += pool[random() % pool.size()];
    }
    // The voiced-sound mark after a character it does not compose with is placed on that
    // character by Qt's shaper; the table has no such placement (see TextRender.h), so those
    // texts are not compared. (The semi-voiced mark has a width of its own; Qt never moves it.)
    bool loneMark = false;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == U'\u3099' && (i == 0 || std::u32string_view(U"\u304B\u306F\u30AB\u30CF").find(text[i - 1]) ==
                                                  std::u32string_view::npos))
        loneMark = true;
    if (loneMark) continue;
    const int maxWidth = round % 4 == 0 ? 1 + static_cast<int>(random() % 120) : 32767;
    const std::string utf8 = Utf8(text);
    const TextMask ours = RenderText(utf8, maxWidth), qt = glyphs::QtRenderText(utf8, maxWidth);
    ASSERT_EQ(ours.width, qt.width) << Codes(text) << " at most " << maxWidth;
    ASSERT_EQ(ours.height, qt.height) << Codes(text);
    ASSERT_TRUE(ours.on == qt.on) << Codes(text) << " at most " << maxWidth;
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

// A Korean syllable and a final consonant letter are drawn as the syllable they spell, as Qt
// draws them. (Leading consonant and vowel letters are set apart by Qt's Korean shaper with
// widths of their own; the table does not follow it, see TextRender.h.)
TEST(TextRender, KoreanFinalConsonantsJoinTheSyllable) {
  if (!glyphs::FontsInstalled()) GTEST_SKIP() << "the WenQuanYi fonts are not installed";
  EXPECT_TRUE(RenderText(Utf8(U"\uC7AC\u11B8\u6211")).on == RenderText(Utf8(U"\uC7BD\u6211")).on);
  for (const std::u32string text : {U"\uC7AC\u11B8\u6211", U"a\uD558\u11AB"}) {
    SCOPED_TRACE(Codes(text));
    const TextMask ours = RenderText(Utf8(text)), qt = glyphs::QtRenderText(Utf8(text));
    EXPECT_EQ(ours.width, qt.width);
    EXPECT_TRUE(ours.on == qt.on);
  }
}

// A character neither font has is left out: no ink and no advance.
TEST(TextRender, CharactersWithoutGlyphAreLeftOut) {
  struct Case {
    std::u32string with, without;
  };
  const Case cases[] = {
      {U"A\U0001F600B", U"AB"},            // an emoji
      {U"\u0E01\u6211\u0E02", U"\u6211"},  // Thai letters around a Chinese one
      {U"x\u0378y", U"xy"},                // unassigned
      {U"e\u0301U\u0308", U"eU"},          // combining accents (only composed letters have glyphs)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Codes(c.with));
    for (const char32_t ch : c.with)
      if (c.without.find(ch) == std::u32string::npos) ASSERT_FALSE(glyphs::InEitherFont(ch)) << Codes({&ch, 1});
    const TextMask with = RenderText(Utf8(c.with)), without = RenderText(Utf8(c.without));
    EXPECT_EQ(with.width, without.width);
    EXPECT_TRUE(with.on == without.on);
  }
}

// Bytes are read as Qt reads UTF-8: the same code points, U+FFFD for each byte that does
// not begin a valid sequence.
TEST(TextRender, DecodesUtf8AsQtDoes) {
  const std::string fixed[] = {
      "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE6\x88", "\x80\x80a", "\xF0\x9F\x98\x80",
      "\xFE\xFF", "a\xE6\x88\x91\xE6",
  };
  std::mt19937 random(7);
  std::vector<std::string> texts(std::begin(fixed), std::end(fixed));
  for (int i = 0; i < 20000; ++i) {
    std::string bytes;
    const int length = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < length; ++k) {
      // Mostly bytes that make or break multi-byte sequences.
      const unsigned pick = random() % 4;
      bytes += static_cast<char>(pick == 0 ? random() % 0x80 : pick == 1 ? 0x80 + random() % 0x40 : 0xC0 + random() % 0x40);
    }
    texts.push_back(bytes);
  }
  for (const std::string& bytes : texts) {
    const QList<uint> qt = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUcs4();
    const std::u32string ours = DecodeUtf8(bytes);
    ASSERT_EQ(std::u32string(qt.begin(), qt.end()), ours) << QByteArray::fromStdString(bytes).toHex().toStdString();
  }
}

// Latin and Chinese glyphs come out pixel for pixel as the font draws them, in a cell of
// 13 rows, with nothing else set.
TEST(TextRender, GlyphsArePixelExactInTheCell) {
  for (const GlyphCase& g : kGlyphs) {
    SCOPED_TRACE(g.text);
    const TextMask m = RenderText(g.text);
    ASSERT_EQ(m.height, kTextCellHeight);
    ASSERT_EQ(kTextCellHeight, 13);
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x) {
        const int gy = y - g.top, gx = x - g.left;
        const bool want = gy >= 0 && gy < static_cast<int>(g.rows.size()) && gx >= 0 &&
                          gx < static_cast<int>(g.rows[gy].size()) && g.rows[gy][gx] == '#';
        ASSERT_EQ(On(m, x, y), want) << x << "," << y;
      }
  }
}

// A phrase is its glyphs side by side at their advances (Chinese 12, Latin 6 to 8 pixels);
// a cut at maxWidth keeps exactly the columns before it.
TEST(TextRender, PhrasesAdvanceAndCut) {
  const TextMask phrase = RenderText("我的皮肤");
  const TextMask wo = RenderText("我"), fu = RenderText("肤");
  EXPECT_EQ(phrase.width, 4 * 12 + 2);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 12; ++x) {
      ASSERT_EQ(On(phrase, x, y), On(wo, x, y)) << x << "," << y;
      ASSERT_EQ(On(phrase, 36 + x, y), On(fu, x, y)) << x << "," << y;
    }
  const TextMask cut = RenderText("我的皮肤", 20);
  EXPECT_EQ(cut.width, 20);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(On(cut, x, y), On(phrase, x, y)) << x << "," << y;
  EXPECT_EQ(RenderText("").width, 0);
  EXPECT_EQ(RenderText("x", 0).width, 0);
}

// DrawText sets exactly the glyph pixels in ForeColor at (x, y) and leaves the
// rest; text running past the right edge is cut there.
TEST(TextRender, PrintDrawsOnlyGlyphPixelsAndCutsAtTheEdge) {
  const PicturePtr bg = test::PatternPicture(60, 16);
  for (int x0 : {3, 40}) {
    SCOPED_TRACE(x0);
    Canvas c("c", 60, 16);
    c.SetPicture(bg);
    c.SetForeColor(ColorOf(1, 2, 3));
    c.DrawText(x0, 2, "Tg我");
    const TextMask m = RenderText("Tg我");
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 60; ++x) {
        const bool ink = On(m, x - x0, y - 2);
        ASSERT_EQ(c.PixelAt(x, y), ink ? ColorOf(1, 2, 3) : bg->At(x, y)) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace tarvel
