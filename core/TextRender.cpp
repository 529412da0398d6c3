#include "core/TextRender.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <utf8proc.h>

#include "core/Embedded.h"

namespace tarvel {

// The glyph table (resources/text/glyphs.bin, drawn by tarvel-art glyphs), little-endian:
//   "TVGLYPH1"
//   u32 rangeCount, u32 glyphCount, u32 compositionCount
//   rangeCount x {u32 first code point, u32 count}: the code points with a glyph, ascending;
//     glyph i belongs to the i-th code point of the ranges taken in order
//   compositionCount x {u32 base, u32 mark, u32 composed}, ascending by base and mark: a base
//     followed by the combining mark is drawn as the composed character
//   glyphCount x {u8 advance, i8 left, u8 top, u8 width, u8 height}: the pen moves by advance;
//     the ink box's left column is left columns from the pen, its top row is top rows below
//     the cell's top, and it is width x height pixels (0 x 0 for a glyph without ink)
//   the ink boxes, glyph after glyph, each starting on a byte: width x height bits row by
//     row, the first pixel in the high bit, 1 for ink
// Ink outside the 13-row cell is not stored: it is never drawn.
namespace {

struct Glyph {
  int advance = 0, left = 0, top = 0, width = 0, height = 0;
  const std::uint8_t* bits = nullptr;
};

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

class GlyphTable {
 public:
  GlyphTable() {
    const EmbeddedFile* file = FindEmbedded("text/glyphs.bin");
    if (file == nullptr || file->size < 20 || std::memcmp(file->data, "TVGLYPH1", 8) != 0)
      throw std::logic_error("the embedded glyph table is missing or damaged");
    const std::uint8_t* p = file->data;
    const std::uint8_t* end = p + file->size;
    const std::uint32_t rangeCount = U32(p + 8), glyphCount = U32(p + 12), compositionCount = U32(p + 16);
    p += 20;
    if (static_cast<std::size_t>(end - p) <
        std::size_t{8} * rangeCount + std::size_t{12} * compositionCount + std::size_t{5} * glyphCount)
      throw std::logic_error("the embedded glyph table is cut short");
    std::uint32_t index = 0;
    for (std::uint32_t r = 0; r < rangeCount; ++r, p += 8) {
      ranges_.push_back({U32(p), U32(p + 4), index});
      index += U32(p + 4);
    }
    for (std::uint32_t k = 0; k < compositionCount; ++k, p += 12)
      compositions_.push_back({U32(p), U32(p + 4), U32(p + 8)});
    if (index != glyphCount) throw std::logic_error("the embedded glyph table's ranges do not add up");
    boxes_ = p;
    p += std::size_t{5} * glyphCount;
    bits_.reserve(glyphCount);
    for (std::uint32_t g = 0; g < glyphCount; ++g) {
      bits_.push_back(p);
      p += (boxes_[5 * g + 3] * boxes_[5 * g + 4] + 7) / 8;
    }
    if (p > end) throw std::logic_error("the embedded glyph table's ink is cut short");
  }

  // The character base followed by mark composes to, or 0.
  char32_t Composed(char32_t base, char32_t mark) const {
    auto it = std::lower_bound(compositions_.begin(), compositions_.end(), std::make_pair(base, mark),
                               [](const Composition& c, std::pair<char32_t, char32_t> key) {
                                 return std::make_pair(static_cast<char32_t>(c.base), static_cast<char32_t>(c.mark)) < key;
                               });
    return it != compositions_.end() && it->base == base && it->mark == mark ? it->composed : 0;
  }

  // The glyph of c; false when neither font has one.
  bool Find(char32_t c, Glyph& glyph) const {
    auto it = std::upper_bound(ranges_.begin(), ranges_.end(), c,
                               [](char32_t v, const Range& r) { return v < r.first; });
    if (it == ranges_.begin()) return false;
    --it;
    if (c - it->first >= it->count) return false;
    const std::uint32_t g = it->index + (c - it->first);
    const std::uint8_t* box = boxes_ + std::size_t{5} * g;
    glyph = {box[0], static_cast<std::int8_t>(box[1]), box[2], box[3], box[4], bits_[g]};
    return true;
  }

 private:
  struct Range {
    std::uint32_t first, count, index;
  };
  struct Composition {
    std::uint32_t base, mark, composed;
  };
  std::vector<Range> ranges_;
  std::vector<Composition> compositions_;
  const std::uint8_t* boxes_ = nullptr;
  std::vector<const std::uint8_t*> bits_;
};

const GlyphTable& Table() {
  static const GlyphTable table;
  return table;
}

// The Hangul syllable a syllable without a final consonant and a final consonant letter
// spell; 0 for any other pair. (Qt leaves a leading consonant and a vowel letter apart.)
char32_t HangulSyllable(char32_t first, char32_t second) {
  constexpr char32_t kSyllables = 0xAC00, kTails = 0x11A7;
  constexpr char32_t kLeadCount = 19, kVowelCount = 21, kTailCount = 28;
  if (first >= kSyllables && first < kSyllables + kLeadCount * kVowelCount * kTailCount &&
      (first - kSyllables) % kTailCount == 0 && second > kTails && second < kTails + kTailCount)
    return first + (second - kTails);
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string text;
  text.reserve(utf8.size());
  const auto* s = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  std::size_t i = 0;
  while (i < utf8.size()) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(s + i, static_cast<utf8proc_ssize_t>(utf8.size() - i), &c);
    // Each byte that starts no valid sequence stands for one replacement character.
    if (length <= 0) {
      text.push_back(0xFFFD);
      ++i;
      continue;
    }
    text.push_back(static_cast<char32_t>(c));
    i += static_cast<std::size_t>(length);
  }
  return text;
}

TextMask RenderText(std::string_view utf8, int maxWidth) {
  if (utf8.empty() || maxWidth <= 0) return {};
  const GlyphTable& table = Table();
  struct Placed {
    int pen;
    Glyph glyph;
  };
  std::u32string text = DecodeUtf8(utf8);
  // A character and the marks that compose with it become the composed character, and a
  // Korean syllable and a final consonant letter the syllable they spell, where the fonts
  // have it.
  std::size_t kept = 0;
  Glyph glyph;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kept > 0) {
      char32_t composed = table.Composed(text[kept - 1], text[i]);
      if (composed == 0) composed = HangulSyllable(text[kept - 1], text[i]);
      if (composed != 0 && table.Find(composed, glyph)) {
        text[kept - 1] = composed;
        continue;
      }
    }
    text[kept++] = text[i];
  }
  text.resize(kept);
  std::vector<Placed> placed;
  int pen = 0;
  for (const char32_t c : text) {
    if (!table.Find(c, glyph)) continue;
    placed.push_back({pen, glyph});
    pen += glyph.advance;
  }
  // Two spare columns for glyphs whose ink reaches past their advance.
  const int width = std::min(pen + 2, maxWidth);
  if (width <= 0) return {};
  TextMask mask;
  mask.width = width;
  mask.height = kTextCellHeight;
  mask.on.assign(static_cast<std::size_t>(width) * kTextCellHeight, 0);
  for (const Placed& p : placed) {
    const Glyph& g = p.glyph;
    int bit = 0;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x, ++bit) {
        if (!(g.bits[bit >> 3] >> (7 - (bit & 7)) & 1)) continue;
        const int column = p.pen + g.left + x, row = g.top + y;
        if (column >= 0 && column < width && row >= 0 && row < kTextCellHeight)
          mask.on[static_cast<std::size_t>(row) * width + column] = 1;
      }
  }
  return mask;
}

}  // namespace tarvel
