#include "player/PlayerRenderText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "core/Text.h"
#include "player/skia/PathCoverage.h"

namespace tarvel {

namespace {

// Webamp's .track-cell: font-size 9px, letter-spacing 0.5px, line-height 13px, in CSS pixels;
// at a device scale Chromium draws the text that many times larger in device pixels: an 18 px
// font, 1 px spacing and 26-pixel rows at scale 2.
constexpr double kPixelSize = 9.0;
constexpr double kLetterSpacing = 0.5;
constexpr int kLineHeight = 13;
// Skia places glyphs at quarter pixels, rounding each position to the nearest quarter below
// it plus an eighth.
constexpr int kSubpixelSteps = 4;
// Chromium's glyphs sit one LayoutUnit (1/64 pixel) right of the origin the advances give:
// measured, it decides the quarter of the glyphs whose positions fall just below a boundary.
constexpr double kGlyphShift = 1.0 / 64;

// The mask gamma of Chromium's text on Linux: Skia's correcting tables for an exponent of 1.2
// and a contrast of 0.2 (Chromium's SK_GAMMA_EXPONENT and SK_GAMMA_CONTRAST there), one for
// each of eight luminance steps of the text colour, built for the step's grey (0, 36, 73 ..
// 255). Skia's scaler context keeps the exponent in 64ths, so the tables are those of 76/64 =
// 1.1875. The contrast raises the coverage of dark text most and fades out towards white.
// The step comes from the colour as Skia's scaler context reduces it: each channel cut to its
// top three bits and widened back to 0..255 (v << 5 | v << 2 | v >> 1), then the luminance
// (54 R + 183 G + 19 B) / 256, in eighths. Measured against Chromium's screenshots of the list
// in greys from black to white, blues, magenta and green on dark and light lists, and the
// blue-grey entries of the skins that ship with Audacious (#7ba7cd on #ccddec, #a6c1df on
// black), every glyph pixel gets Chromium's alpha.
constexpr int kLuminanceSteps = 8;
using GammaTable = std::array<std::uint8_t, 256>;

GammaTable TextGamma(int step) {
  constexpr float kGamma = 76.0f / 64, kContrast = 0.2f;
  const int level = (step << 5) | (step << 2) | (step >> 1);
  const float source = static_cast<float>(level) / 255.0f, linSource = std::pow(source, kGamma);
  const float dst = 1.0f - source, linDst = std::pow(dst, kGamma);
  const float contrast = kContrast * linDst;
  GammaTable table{};
  for (int i = 0; i < 256; ++i) {
    const float raw = static_cast<float>(i) / 255.0f;
    const float a = raw + (1.0f - raw) * contrast * raw;
    float value = a;
    if (std::abs(source - dst) >= 1.0f / 256) {
      const float out = std::pow(linSource * a + (1.0f - a) * linDst, 1.0f / kGamma);
      value = (out - dst) / (source - dst);
    }
    table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::clamp(std::floor(255.0f * value + 0.5f), 0.0f, 255.0f));
  }
  return table;
}

const GammaTable& GammaFor(Color color) {
  static const std::array<GammaTable, kLuminanceSteps> tables = [] {
    std::array<GammaTable, kLuminanceSteps> t{};
    for (int i = 0; i < kLuminanceSteps; ++i) t[static_cast<std::size_t>(i)] = TextGamma(i);
    return t;
  }();
  auto reduced = [](int channel) {
    const int top = channel >> 5;
    return (top << 5) | (top << 2) | (top >> 1);
  };
  const int luminance = (reduced(Red(color)) * 54 + reduced(Green(color)) * 183 + reduced(Blue(color)) * 19) >> 8;
  return tables[static_cast<std::size_t>(luminance >> 5)];
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c >> 5 == 6 ? 1 : c >> 4 == 14 ? 2 : c >> 3 == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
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
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

bool SameName(const std::string& a, const std::string& b) { return AsciiLower(a) == AsciiLower(b); }

// Families Chromium (through Skia's fontconfig interface) takes for one another: each class
// is a font and its metric-compatible replacements.
enum class MetricClass { Other, Sans, Serif, Mono, Symbol, Cambria, Calibri };
MetricClass MetricClassOf(const std::string& family) {
  static const std::pair<MetricClass, const char*> kClasses[] = {
      {MetricClass::Sans, "Arial"},           {MetricClass::Sans, "Arimo"},
      {MetricClass::Sans, "Liberation Sans"}, {MetricClass::Serif, "Times New Roman"},
      {MetricClass::Serif, "Tinos"},          {MetricClass::Serif, "Liberation Serif"},
      {MetricClass::Mono, "Courier New"},     {MetricClass::Mono, "Cousine"},
      {MetricClass::Mono, "Liberation Mono"}, {MetricClass::Symbol, "Symbol"},
      {MetricClass::Symbol, "Symbol Neu"},    {MetricClass::Cambria, "Cambria"},
      {MetricClass::Cambria, "Caladea"},      {MetricClass::Calibri, "Calibri"},
      {MetricClass::Calibri, "Carlito"},
  };
  for (const auto& [metricClass, name] : kClasses)
    if (SameName(family, name)) return metricClass;
  return MetricClass::Other;
}

// The font file fontconfig gives for a family, when Chromium would take it: a generic name
// takes any match; another name only a font whose family is the name asked for, the first
// family of the pattern after fontconfig's substitutions, or a metric-compatible replacement
// of the name (Arial: Liberation Sans). Fontconfig's other aliases (Helvetica: Nimbus Sans)
// are passed over, so Chromium goes on to the next family of the list.
std::optional<std::pair<std::string, int>> Resolve(const std::string& family) {
  static const bool initialised = FcInit();
  if (!initialised || family.empty()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, kPixelSize);
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcChar8* first = nullptr;
  const std::string afterConfig =
      FcPatternGetString(pattern, FC_FAMILY, 0, &first) == FcResultMatch ? reinterpret_cast<const char*>(first) : "";
  const bool generic = SameName(family, "sans-serif") || SameName(family, "sans") || SameName(family, "serif") ||
                       SameName(family, "monospace");
  const MetricClass metricClass = MetricClassOf(family);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::optional<std::pair<std::string, int>> found;
  if (match != nullptr) {
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    bool ok = generic;
    FcChar8* matched = nullptr;
    for (int i = 0; !ok && FcPatternGetString(match, FC_FAMILY, i, &matched) == FcResultMatch; ++i) {
      const std::string name = reinterpret_cast<const char*>(matched);
      ok = SameName(name, afterConfig) || SameName(name, family) ||
           (metricClass != MetricClass::Other && MetricClassOf(name) == metricClass);
    }
    if (ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      found = std::pair{std::string(reinterpret_cast<const char*>(file)), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // coverage, 0..255
};

// A hinted outline moved right by dx pixels, as a path in pixels with y down from the
// baseline. FreeType ends each contour back at its start.
CoveragePath OutlinePath(const FT_Outline& outline, double dx) {
  struct Context {
    CoveragePath path;
    double dx;
    PathPoint Map(const FT_Vector* v) const { return {v->x / 64.0 + dx, -v->y / 64.0}; }
  } context{{}, dx};
  FT_Outline_Funcs funcs{};
  funcs.move_to = [](const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    c->path.MoveTo(c->Map(to));
    return 0;
  };
  funcs.line_to = [](const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    c->path.LineTo(c->Map(to));
    return 0;
  };
  funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    c->path.QuadTo(c->Map(control), c->Map(to));
    return 0;
  };
  funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    // Not in TrueType fonts; a CFF font's cubic curve is drawn as short lines.
    auto* c = static_cast<Context*>(user);
    const CoveragePath::Contour& contour = c->path.Contours().back();
    const PathPoint p0 = contour.segments.empty() ? contour.start : contour.segments.back().to;
    const PathPoint p1 = c->Map(c1), p2 = c->Map(c2), p3 = c->Map(to);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      const double t = static_cast<double>(i) / kSteps, u = 1 - t;
      c->path.LineTo({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                      u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
    }
    return 0;
  };
  FT_Outline copy = outline;
  FT_Outline_Decompose(&copy, &funcs, &context);
  return std::move(context.path);
}

}  // namespace

struct PlaylistFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string family;
  double pixelSize = kPixelSize;
  double letterSpacing = kLetterSpacing;
  // FreeType's load flags: light hinting at scale 1; none above, where Chromium on Linux turns
  // hinting off for its subpixel positioning.
  FT_Int32 loadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
  int baseline = 9;
  double ellipsisWidth = 0;
  mutable std::mutex mutex;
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
    if (FT_Load_Glyph(face, glyph, loadFlags) == 0) {
      advance = face->glyph->linearHoriAdvance / 65536.0;
    }
    advances.emplace(glyph, advance);
    return advance;
  }

  double Kerning(FT_UInt left, FT_UInt right) const {
    if (left == 0 || right == 0 || !FT_HAS_KERNING(face)) return 0;
    FT_Vector k;
    if (FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return k.x * pixelSize / face->units_per_EM;
  }

  // The glyphs' positions from the text's origin; the last entry is the width.
  struct Placed {
    FT_UInt glyph;
    double x;
  };
  std::vector<Placed> Layout(const std::u32string& text, double* width) const {
    std::vector<Placed> out;
    double x = 0;
    FT_UInt previous = 0;
    for (char32_t c : text) {
      const FT_UInt glyph = Glyph(c == 0xA0 ? U' ' : c);
      x += Kerning(previous, glyph);
      out.push_back({glyph, x});
      x += Advance(glyph) + letterSpacing;
      previous = glyph;
    }
    if (width) *width = x;
    return out;
  }

  const GlyphImage& Image(FT_UInt glyph, int quarter) const {
    const auto key = std::pair{glyph, quarter};
    if (const auto it = images.find(key); it != images.end()) return it->second;
    GlyphImage image;
    if (FT_Load_Glyph(face, glyph, loadFlags) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      CoverageMask mask = FillPath(OutlinePath(face->glyph->outline, static_cast<double>(quarter) / kSubpixelSteps));
      image.left = mask.left;
      image.top = -mask.top;
      image.width = mask.width;
      image.height = mask.height;
      image.alpha = std::move(mask.alpha);
    }
    return images.emplace(key, std::move(image)).first->second;
  }
};

PlaylistFont::PlaylistFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PlaylistFont::~PlaylistFont() = default;

std::shared_ptr<const PlaylistFont> PlaylistFont::For(const std::string& family, int scale) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, int>, std::shared_ptr<const PlaylistFont>> fonts;
  scale = std::max(1, scale);
  std::lock_guard lock(mutex);
  if (const auto it = fonts.find({family, scale}); it != fonts.end()) return it->second;
  auto impl = std::make_unique<Impl>();
  impl->pixelSize = kPixelSize * scale;
  impl->letterSpacing = kLetterSpacing * scale;
  if (scale > 1) impl->loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  std::optional<std::pair<std::string, int>> file;
  for (const std::string& name : {family, std::string("Arial"), std::string("sans-serif")}) {
    if ((file = Resolve(name))) break;
  }
  if (file && FT_Init_FreeType(&impl->library) == 0 &&
      FT_New_Face(impl->library, file->first.c_str(), file->second, &impl->face) == 0) {
    FT_Set_Char_Size(impl->face, 0, static_cast<FT_F26Dot6>(impl->pixelSize * 64), 72, 72);
    impl->family = impl->face->family_name != nullptr ? impl->face->family_name : "";
    // Chromium rounds the ascent and descent of the 9 px font, then puts half the leading,
    // rounded down, above. At a device scale the baseline is that many times lower, as measured
    // (18 rows at scale 2 for Liberation Sans, where the 18 px font's own rounded metrics would
    // give 19).
    const double unit = kPixelSize / impl->face->units_per_EM;
    const int ascent = static_cast<int>(std::lround(impl->face->ascender * unit));
    const int descent = static_cast<int>(std::lround(-impl->face->descender * unit));
    impl->baseline = scale * (ascent + static_cast<int>(std::floor((kLineHeight - ascent - descent) / 2.0)));
    impl->Layout(DecodeUtf8(kEllipsis), &impl->ellipsisWidth);
  } else {
    impl->face = nullptr;  // nothing to draw with: the renderer falls back to its bitmap font
  }
  auto font = std::shared_ptr<const PlaylistFont>(new PlaylistFont(std::move(impl)));
  fonts.emplace(std::pair{family, scale}, font);
  return font;
}

bool PlaylistFont::Valid() const { return impl_->face != nullptr; }
std::string PlaylistFont::Family() const { return impl_->family; }
int PlaylistFont::Baseline() const { return impl_->baseline; }
double PlaylistFont::EllipsisWidth() const { return impl_->ellipsisWidth; }

double PlaylistFont::Width(std::string_view utf8) const {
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
    const double end = i + 1 < placed.size() ? placed[i + 1].x : width;
    if (end > room) break;
    n = i + 1;
  }
  return BytesOf(utf8, n);
}

void PlaylistFont::Draw(std::string_view utf8, double x, int baseline, Color color,
                        const std::function<void(int, int, int)>& put) const {
  if (!Valid()) return;
  const GammaTable& gamma = GammaFor(color);
  std::lock_guard lock(impl_->mutex);
  for (const Impl::Placed& p : impl_->Layout(DecodeUtf8(utf8), nullptr)) {
    const double at = x + kGlyphShift + p.x + 1.0 / (2 * kSubpixelSteps);
    const int left = static_cast<int>(std::floor(at));
    const int quarter = std::clamp(static_cast<int>(std::floor((at - left) * kSubpixelSteps)), 0, kSubpixelSteps - 1);
    const GlyphImage& image = impl_->Image(p.glyph, quarter);
    for (int j = 0; j < image.height; ++j) {
      for (int i = 0; i < image.width; ++i) {
        const int a = gamma[image.alpha[static_cast<std::size_t>(j) * image.width + i]];
        if (a > 0) put(left + image.left + i, baseline - image.top + j, a);
      }
    }
  }
}

std::vector<std::uint8_t> PolygonCoverage(const std::vector<std::array<double, 2>>& points, int width, int height) {
  CoveragePath path;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PathPoint p{points[i][0], points[i][1]};
    if (i == 0) {
      path.MoveTo(p);
    } else {
      path.LineTo(p);
    }
  }
  const CoverageMask mask = FillPath(path);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int outX = mask.left + x, outY = mask.top + y;
      if (outX < 0 || outY < 0 || outX >= width || outY >= height) continue;
      out[static_cast<std::size_t>(outY) * width + outX] = mask.alpha[static_cast<std::size_t>(y) * mask.width + x];
    }
  }
  return out;
}

int TextMaskAlpha(Color text, int coverage) { return GammaFor(text)[static_cast<std::size_t>(std::clamp(coverage, 0, 255))]; }

Color BlendText(Color under, Color color, int alpha) {
  // Skia's opaque A8 blit: s * a / 255 + d * (255 - a) / 255, each product divided by 255 as
  // (x * y + x) >> 8.
  auto mix = [alpha](int s, int d) { return ((s * alpha + s) >> 8) + ((d * (255 - alpha) + d) >> 8); };
  return ColorOf(mix(Red(color), Red(under)), mix(Green(color), Green(under)), mix(Blue(color), Blue(under)));
}

}  // namespace tarvel
