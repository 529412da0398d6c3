/*
 * Measures and rasterises playlist text to match the text metrics and masks given in the comments
 * below. PlaylistFont::For resolves a family through fontconfig, with Arial and then sans-serif as
 * fallbacks, and loads it with FreeType at 9 pixels. It keeps one shared font per requested family
 * name. Layout places glyphs by unhinted linear advances, kerning and letter spacing. Draw snaps
 * each glyph to a quarter pixel, renders coverage masks that are cached per glyph and quarter,
 * corrects them with a gamma table chosen by the text colour, and hands each pixel to a callback,
 * which can composite with BlendText. Each font's caches are shared by its methods and guarded by
 * its mutex.
 */
#include "skin/PlayerRenderText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "core/Color.h"

namespace tarvel {

namespace {

// Webamp's .track-cell: font-size 9px, letter-spacing 0.5px, line-height 13px.
constexpr double kPixelSize = 9.0;
constexpr double kLetterSpacing = 0.5;
constexpr int kLineHeight = 13;
// Skia places glyphs at quarter pixels, rounding each position to the nearest quarter below
// it plus an eighth.
constexpr int kSubpixelSteps = 4;

// The mask gamma of Chromium's text on Linux: Skia's correcting tables for an exponent of 1.2,
// one for each of eight luminances of the text colour (3 bits of (54 R + 183 G + 19 B) / 256).
// The table of the lightest luminance is the one of a near-white (252) source, which fits
// Chromium's screenshots better than pure white.
constexpr int kLuminanceSteps = 8;
using GammaTable = std::array<std::uint8_t, 256>;

GammaTable TextGamma(int step) {
  constexpr double kGamma = 1.2;
  // Steps 0..6 spread their three bits over a byte, so step 3 gives 96 | 12 | 1 = 109. Step 7 is
  // fixed at 252.
  const int level = step == kLuminanceSteps - 1 ? 252 : (step << 5) | (step << 2) | (step >> 1);
  const double source = level / 255.0, linSource = std::pow(source, kGamma);
  const double dst = 1.0 - source, linDst = std::pow(dst, kGamma);
  GammaTable table{};
  for (int i = 0; i < 256; ++i) {
    const double a = i / 255.0;
    double value = a;
    // When source and destination are almost equal, the division below would blow up, so the table
    // stays linear instead.
    if (std::abs(source - dst) >= 1.0 / 256) {
      const double out = std::pow(linSource * a + (1.0 - a) * linDst, 1.0 / kGamma);
      // Rescales the gamma-blended value into the span from destination to source, so coverage 0
      // stays 0 and coverage 255 stays 255.
      value = (out - dst) / (source - dst);
    }
    // Rounds to the nearest integer and clamps it into a byte.
    table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::clamp(std::floor(255.0 * value + 0.5), 0.0, 255.0));
  }
  return table;
}

const GammaTable& GammaFor(Color color) {
  // All eight tables are built once, on first use; static initialisation of a local is thread-safe
  // in C++.
  static const std::array<GammaTable, kLuminanceSteps> tables = [] {
    std::array<GammaTable, kLuminanceSteps> t{};
    for (int i = 0; i < kLuminanceSteps; ++i) t[static_cast<std::size_t>(i)] = TextGamma(i);
    return t;
  }();
  // The weights sum to 256, so white gives 255 and table 7. The default text green (0, 226, 0)
  // gives 161, and 161 >> 5 picks table 5.
  const int luminance = (Red(color) * 54 + Green(color) * 183 + Blue(color) * 19) >> 8;
  return tables[static_cast<std::size_t>(luminance >> 5)];
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes: 0xxxxxxx takes none, 110xxxxx one,
    // 1110xxxx two and 11110xxx three. Any other byte is marked -1.
    int extra = c < 0x80 ? 0 : c >> 5 == 6 ? 1 : c >> 4 == 14 ? 2 : c >> 3 == 30 ? 3 : -1;
    // A bad lead byte, or a sequence that would run past the end, becomes U+FFFD, and decoding
    // resumes one byte on. For example, a lone 0xC3 at the end has i + 1 >= size. A one-byte
    // character can never fail this test.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// The byte length of the first n code points of s.
std::size_t BytesOf(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < s.size()) {
    // Skips continuation bytes, so each code point is counted once at its lead byte.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

// Compares case-insensitively in ASCII, using the copies taken by value.
bool SameName(std::string a, std::string b) {
  auto lower = [](std::string& s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  lower(a);
  lower(b);
  return a == b;
}

// The font file fontconfig gives for a family, when it is that family or one that fontconfig
// binds strongly to it (its metric-compatible aliases); generic names take any match. This is
// how Chromium accepts or passes over a fontconfig match.
std::optional<std::pair<std::string, int>> Resolve(const std::string& family) {
  // fontconfig is initialised once; if that fails, every family resolves to nothing.
  static const bool initialised = FcInit();
  if (!initialised || family.empty()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, kPixelSize);
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // The configuration and default substitutions add alias families to the pattern, each with a
  // binding that tells strong aliases from weak ones.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  std::vector<std::string> accepted;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
    // Weakly bound families are loose fallbacks, so they do not make a match acceptable.
    if (value.type == FcTypeString && binding != FcValueBindingWeak) {
      accepted.emplace_back(reinterpret_cast<const char*>(value.u.s));
    }
  }
  const bool generic = SameName(family, "sans-serif") || SameName(family, "serif") || SameName(family, "monospace");
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::optional<std::pair<std::string, int>> found;
  if (match != nullptr) {
    FcChar8* file = nullptr;
    FcChar8* matched = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch) {
      const std::string name = reinterpret_cast<const char*>(matched);
      // A match outside the accepted names yields nothing, so For goes on to the next candidate
      // family.
      const bool ok = generic || std::any_of(accepted.begin(), accepted.end(),
                                             [&](const std::string& a) { return SameName(a, name); });
      // The index picks the face within a collection file.
      if (ok) found = std::pair{std::string(reinterpret_cast<const char*>(file)), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // FreeType's coverage
};

}  // namespace

struct PlaylistFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string family;
  // This baseline is kept when no face loads.
  int baseline = 9;
  double ellipsisWidth = 0;
  mutable std::mutex mutex;
  // Images are keyed by glyph and quarter-pixel offset, and advances by glyph. Both are filled
  // lazily by const methods while the mutex is held, which is why they are mutable.
  mutable std::map<std::pair<FT_UInt, int>, GlyphImage> images;
  mutable std::map<FT_UInt, double> advances;

  ~Impl() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  FT_UInt Glyph(char32_t c) const { return FT_Get_Char_Index(face, c); }

  // The unhinted advance in pixels; callers hold the mutex.
  double Advance(FT_UInt glyph) const {
    if (const auto it = advances.find(glyph); it != advances.end()) return it->second;
    double advance = 0;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
      // linearHoriAdvance is in 16.16 fixed point and unhinted, so dividing by 65536 gives
      // fractional pixels. A glyph that fails to load advances 0 and is cached as such.
      advance = face->glyph->linearHoriAdvance / 65536.0;
    }
    advances.emplace(glyph, advance);
    return advance;
  }

  double Kerning(FT_UInt left, FT_UInt right) const {
    if (left == 0 || right == 0 || !FT_HAS_KERNING(face)) return 0;
    FT_Vector k;
    if (FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    // Unscaled kerning is in font units; it is scaled to the 9-pixel em.
    return k.x * kPixelSize / face->units_per_EM;
  }

  // The glyphs' positions from the text's origin; the last entry is the width.
  struct Placed {
    FT_UInt glyph;
    double x;
  };
  // Kerning against the previous glyph is added before each glyph, and letter spacing after every
  // glyph, the last included. Two glyphs with advance 5 and no kerning land at 0 and 5.5, and the
  // width is 11.
  std::vector<Placed> Layout(const std::u32string& text, double* width) const {
    std::vector<Placed> out;
    double x = 0;
    FT_UInt previous = 0;
    for (char32_t c : text) {
      // A no-break space is laid out as an ordinary space.
      const FT_UInt glyph = Glyph(c == 0xA0 ? U' ' : c);
      x += Kerning(previous, glyph);
      out.push_back({glyph, x});
      x += Advance(glyph) + kLetterSpacing;
      previous = glyph;
    }
    if (width) *width = x;
    return out;
  }

  const GlyphImage& Image(FT_UInt glyph, int quarter) const {
    const auto key = std::pair{glyph, quarter};
    if (const auto it = images.find(key); it != images.end()) return it->second;
    GlyphImage image;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
      if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Shifts the outline right by quarter * 16 units of 26.6 fixed point, which is quarter / 4
        // of a pixel, before rendering.
        FT_Outline_Translate(&face->glyph->outline, quarter * 64 / kSubpixelSteps, 0);
      }
      if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& b = face->glyph->bitmap;
        image.left = face->glyph->bitmap_left;
        image.top = face->glyph->bitmap_top;
        image.width = static_cast<int>(b.width);
        image.height = static_cast<int>(b.rows);
        image.alpha.resize(static_cast<std::size_t>(image.width) * image.height);
        for (int y = 0; y < image.height; ++y) {
          for (int x = 0; x < image.width; ++x) {
            // One-bit bitmaps are expanded to coverage 0 or 255; grey bitmaps are copied byte by
            // byte.
            const std::uint8_t a = b.pixel_mode == FT_PIXEL_MODE_MONO
                                       ? ((b.buffer[y * b.pitch + x / 8] >> (7 - x % 8)) & 1) * 255
                                       : b.buffer[y * b.pitch + x];
            image.alpha[static_cast<std::size_t>(y) * image.width + x] = a;
          }
        }
      }
    }
    // The returned reference lasts as long as the font, since std::map elements do not move when
    // later entries are inserted.
    return images.emplace(key, std::move(image)).first->second;
  }
};

PlaylistFont::PlaylistFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PlaylistFont::~PlaylistFont() = default;

// Every call with the same family string gets the same object, including a failed, invalid one.
// The lock is held through resolution and loading.
std::shared_ptr<const PlaylistFont> PlaylistFont::For(const std::string& family) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const PlaylistFont>> fonts;
  std::lock_guard lock(mutex);
  if (const auto it = fonts.find(family); it != fonts.end()) return it->second;
  auto impl = std::make_unique<Impl>();
  std::optional<std::pair<std::string, int>> file;
  // The first family that resolves to an accepted match wins.
  for (const std::string& name : {family, std::string("Arial"), std::string("sans-serif")}) {
    if ((file = Resolve(name))) break;
  }
  if (file && FT_Init_FreeType(&impl->library) == 0 &&
      FT_New_Face(impl->library, file->first.c_str(), file->second, &impl->face) == 0) {
    // 9 * 64 in 26.6 units at 72 dpi gives a 9-pixel em.
    FT_Set_Char_Size(impl->face, 0, static_cast<FT_F26Dot6>(kPixelSize * 64), 72, 72);
    impl->family = impl->face->family_name != nullptr ? impl->face->family_name : "";
    // Chromium rounds the ascent and descent, then puts half the leading, rounded down, above.
    const double scale = kPixelSize / impl->face->units_per_EM;
    const int ascent = static_cast<int>(std::lround(impl->face->ascender * scale));
    const int descent = static_cast<int>(std::lround(-impl->face->descender * scale));
    // For example, an ascent of 8 and a descent of 2 leave a leading of 3, so the baseline is 8 +
    // 1 = 9.
    impl->baseline = ascent + static_cast<int>(std::floor((kLineHeight - ascent - descent) / 2.0));
    // The ellipsis is measured once here, so FitWithEllipsis can reserve room for it.
    impl->Layout(DecodeUtf8(kEllipsis), &impl->ellipsisWidth);
  } else {
    impl->face = nullptr;  // nothing to draw with: the renderer falls back to its bitmap font
  }
  auto font = std::shared_ptr<const PlaylistFont>(new PlaylistFont(std::move(impl)));
  fonts.emplace(family, font);
  return font;
}

bool PlaylistFont::Valid() const { return impl_->face != nullptr; }
std::string PlaylistFont::Family() const { return impl_->family; }
int PlaylistFont::Baseline() const { return impl_->baseline; }
double PlaylistFont::EllipsisWidth() const { return impl_->ellipsisWidth; }

double PlaylistFont::Width(std::string_view utf8) const {
  // An invalid font measures every text as 0 wide.
  if (!Valid()) return 0;
  std::lock_guard lock(impl_->mutex);
  double width = 0;
  impl_->Layout(DecodeUtf8(utf8), &width);
  return width;
}

std::size_t PlaylistFont::FitWithEllipsis(std::string_view utf8, double maxWidth) const {
  if (!Valid()) return 0;
  std::lock_guard lock(impl_->mutex);
  const std::u32string text = DecodeUtf8(utf8);
  double width = 0;
  const std::vector<Impl::Placed> placed = impl_->Layout(text, &width);
  const double room = maxWidth - impl_->ellipsisWidth;
  // Whole characters whose advance ends within the room stay.
  std::size_t n = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // A character ends where the next glyph starts, which includes its letter spacing and the next
    // kerning. The last character ends at the full width.
    const double end = i + 1 < placed.size() ? placed[i + 1].x : width;
    if (end > room) break;
    n = i + 1;
  }
  // The result is a byte count that cuts the UTF-8 text at a code-point boundary. With maxWidth 20
  // and an ellipsis 6 wide, room is 14; glyph ends at 5.5, 11 and 16.5 keep two characters.
  return BytesOf(utf8, n);
}

void PlaylistFont::Draw(std::string_view utf8, double x, int baseline, Color color,
                        const std::function<void(int, int, int)>& put) const {
  if (!Valid()) return;
  const GammaTable& gamma = GammaFor(color);
  std::lock_guard lock(impl_->mutex);
  for (const Impl::Placed& p : impl_->Layout(DecodeUtf8(utf8), nullptr)) {
    // Adding an eighth and flooring to a quarter reproduces the placement rule. For example, 10.3
    // becomes 10.425, giving column 10 and quarter 1.
    const double at = x + p.x + 1.0 / (2 * kSubpixelSteps);
    const int left = static_cast<int>(std::floor(at));
    // The clamp keeps floating-point rounding from producing quarter 4.
    const int quarter = std::clamp(static_cast<int>(std::floor((at - left) * kSubpixelSteps)), 0, kSubpixelSteps - 1);
    const GlyphImage& image = impl_->Image(p.glyph, quarter);
    for (int j = 0; j < image.height; ++j) {
      for (int i = 0; i < image.width; ++i) {
        // The coverage goes through the gamma table of the text colour, chosen once before the
        // lock is taken.
        const int a = gamma[image.alpha[static_cast<std::size_t>(j) * image.width + i]];
        // bitmap_top counts up from the baseline, so row j lands at baseline - top + j. Fully
        // transparent pixels are never passed to the callback.
        if (a > 0) put(left + image.left + i, baseline - image.top + j, a);
      }
    }
  }
}

Color BlendText(Color under, Color color, int alpha) {
  // Skia's opaque A8 blit: s * a / 255 + d * (255 - a) / 255, each product divided by 255 as
  // (x * y + x) >> 8.
  auto mix = [alpha](int s, int d) { return ((s * alpha + s) >> 8) + ((d * (255 - alpha) + d) >> 8); };
  return ColorOf(mix(Red(color), Red(under)), mix(Green(color), Green(under)), mix(Blue(color), Blue(under)));
}

}  // namespace tarvel
