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
// Chromium's glyphs sit one LayoutUnit (1/64 pixel) right of the origin the advances give:
// measured, it decides the quarter of the glyphs whose positions fall just below a boundary.
constexpr double kGlyphShift = 1.0 / 64;

// The mask gamma of Chromium's text on Linux: Skia's correcting tables for an exponent of 1.2
// and a contrast of 0.2 (Chromium's SK_GAMMA_EXPONENT and SK_GAMMA_CONTRAST there), one for
// each of eight luminances of the text colour (3 bits of (54 R + 183 G + 19 B) / 256). The
// contrast raises the coverage of dark text most and fades out towards white. The table of the
// lightest luminance is the one of a near-white (252) source, which fits Chromium's
// screenshots better than pure white.
constexpr int kLuminanceSteps = 8;
using GammaTable = std::array<std::uint8_t, 256>;

GammaTable TextGamma(int step) {
  constexpr float kGamma = 1.2f, kContrast = 0.2f;
  const int level = step == kLuminanceSteps - 1 ? 252 : (step << 5) | (step << 2) | (step >> 1);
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
  const int luminance = (Red(color) * 54 + Green(color) * 183 + Blue(color) * 19) >> 8;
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
  static const bool initialised = FcInit();
  if (!initialised || family.empty()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, kPixelSize);
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  std::vector<std::string> accepted;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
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
      const bool ok = generic || std::any_of(accepted.begin(), accepted.end(),
                                             [&](const std::string& a) { return SameName(a, name); });
      if (ok) found = std::pair{std::string(reinterpret_cast<const char*>(file)), index};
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

// A line of a glyph's outline in the glyph image's pixels, y down, y0 < y1; winding +1 or -1.
struct Edge {
  double x0, y0, x1, y1;
  int winding;
};

// Skia does not let FreeType rasterise the glyph: it takes the hinted outline as a path and
// fills it with its analytic anti-aliasing scan converter. That converter works in 16.16 fixed
// point on coordinates truncated to 1/256 pixel, snaps the ends of its edges to quarter rows,
// and steps each quadratic curve in as few lines as keep it within about an eighth of a pixel
// (with a 9-pixel font often two). The edges here are Skia's; the filling below is exact area
// coverage, which is what the analytic converter computes for them.
using Fixed = std::int32_t;
constexpr Fixed kFixedOne = 1 << 16;
constexpr int kMaxCurveShift = 6;

Fixed ToFixed(double v) { return static_cast<Fixed>(static_cast<std::int32_t>(v * 256) * 256); }  // via 1/256 px
Fixed SnapY(Fixed y) { return ((y + (1 << 13)) >> 14) << 14; }
double FromFixed(Fixed v) { return v / 65536.0; }

struct Point {
  double x, y;
};

class EdgeBuilder {
 public:
  std::vector<Edge> edges;

  void Line(Point p0, Point p1) {
    Add(ToFixed(p0.x), SnapY(ToFixed(p0.y)), ToFixed(p1.x), SnapY(ToFixed(p1.y)));
  }

  // A quadratic curve, cut where it turns in y as Skia cuts it (each part monotonic in y).
  void Quad(Point p0, Point p1, Point p2) {
    const double a = p0.y, b = p1.y, c = p2.y;
    if ((a < b && b > c) || (a > b && b < c)) {
      const double t = (a - b) / (a - b - b + c);
      if (t > 0 && t < 1) {
        const Point q0{p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t};
        const Point q1{p1.x + (p2.x - p1.x) * t, p1.y + (p2.y - p1.y) * t};
        Point mid{q0.x + (q1.x - q0.x) * t, q0.y + (q1.y - q0.y) * t};
        MonotonicQuad(p0, {q0.x, mid.y}, mid);
        MonotonicQuad(mid, {q1.x, mid.y}, p2);
        return;
      }
      p1.y = std::abs(a - b) < std::abs(b - c) ? a : c;
    }
    MonotonicQuad(p0, p1, p2);
  }

  void Cubic(Point p0, Point p1, Point p2, Point p3) {  // not in TrueType fonts: fine lines
    constexpr int kSteps = 16;
    Point previous = p0;
    for (int i = 1; i <= kSteps; ++i) {
      const double t = static_cast<double>(i) / kSteps, u = 1 - t;
      const Point p{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                    u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
      Line(previous, p);
      previous = p;
    }
  }

 private:
  void Add(Fixed x0, Fixed y0, Fixed x1, Fixed y1) {
    if ((y0 >> 10) == (y1 >> 10)) return;
    if (y0 < y1) {
      edges.push_back({FromFixed(x0), FromFixed(y0), FromFixed(x1), FromFixed(y1), 1});
    } else {
      edges.push_back({FromFixed(x1), FromFixed(y1), FromFixed(x0), FromFixed(y0), -1});
    }
  }

  void MonotonicQuad(Point p0, Point p1, Point p2) {
    // Points in 1/256 pixel (Skia's FDot6 of four times the size).
    std::int32_t x0 = static_cast<std::int32_t>(p0.x * 256), y0 = static_cast<std::int32_t>(p0.y * 256);
    std::int32_t x1 = static_cast<std::int32_t>(p1.x * 256), y1 = static_cast<std::int32_t>(p1.y * 256);
    std::int32_t x2 = static_cast<std::int32_t>(p2.x * 256), y2 = static_cast<std::int32_t>(p2.y * 256);
    int winding = 1;
    if (y0 > y2) {
      std::swap(x0, x2);
      std::swap(y0, y2);
      winding = -1;
    }
    if (((y0 + 32) >> 6) == ((y2 + 32) >> 6)) return;
    int shift = 0;
    {
      const std::int32_t dx = std::abs(((x1 * 2) - x0 - x2) >> 2), dy = std::abs(((y1 * 2) - y0 - y2) >> 2);
      std::uint32_t dist = static_cast<std::uint32_t>(dx > dy ? dx + (dy >> 1) : dy + (dx >> 1));
      dist = (dist + (1 << 4)) >> 5;
      int bits = 0;
      while (dist != 0) {
        ++bits;
        dist >>= 1;
      }
      shift = bits >> 1;
    }
    shift = std::clamp(shift, 1, kMaxCurveShift);
    const int curveShift = shift - 1;
    auto coefficients = [shift](std::int32_t v0, std::int32_t v1, std::int32_t v2) {
      const Fixed a = (v0 - v1 - v1 + v2) * (1 << 9), b = (v1 - v0) * (1 << 10);
      return std::array<Fixed, 4>{(v0 * (1 << 10)) >> 2, (b + (a >> shift)) >> 2, (a >> (shift - 1)) >> 2,
                                  (v2 * (1 << 10)) >> 2};
    };
    const auto [qx, qdx0, qddx, lastX] = coefficients(x0, x1, x2);
    const auto [qy0, qdy0, qddy, lastY0] = coefficients(y0, y1, y2);
    const Fixed qy = SnapY(qy0), lastY = SnapY(lastY0);
    Fixed oldX = qx, oldY = qy, dx = qdx0, dy = qdy0, snappedX = qx, snappedY = qy;
    for (int count = 1 << shift; count > 0;) {
      Fixed newX, newY, newSnappedX, newSnappedY;
      double slope = 0;
      bool steep = true;
      if (--count > 0) {
        newX = oldX + (dx >> curveShift);
        newY = oldY + (dy >> curveShift);
        steep = (dy >> 10) > 0;
        if (steep) slope = static_cast<double>(dx >> 10) / (dy >> 10);
        if (std::abs(dy) >= 2 * kFixedOne) {
          newSnappedY = std::min(lastY, ((newY + kFixedOne / 2) >> 16) << 16);
          newSnappedX = newX + static_cast<Fixed>(slope * (newSnappedY - newY));
        } else {
          newSnappedY = std::min(lastY, SnapY(newY));
          newSnappedX = newX;
        }
        dx += qddx;
        dy += qddy;
      } else {
        newX = newSnappedX = lastX;
        newY = newSnappedY = lastY;
        steep = ((newSnappedY - snappedY) >> 10) != 0;
      }
      if (steep && ((newSnappedY - snappedY) >> 10) != 0) {
        edges.push_back(
            {FromFixed(snappedX), FromFixed(snappedY), FromFixed(newSnappedX), FromFixed(newSnappedY), winding});
        snappedX = newSnappedX;
        snappedY = newSnappedY;
      }
      oldX = newX;
      oldY = newY;
    }
  }
};

// The edges of a hinted outline moved right by dx pixels, in the coordinates of the image
// *left, *top (whole pixels, y down from the baseline).
std::vector<Edge> EdgesOf(const FT_Outline& outline, double dx, int* left, int* top) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  *left = static_cast<int>(std::floor(box.xMin / 64.0 + dx));
  *top = static_cast<int>(std::floor(-box.yMax / 64.0));
  struct Context {
    EdgeBuilder builder;
    Point at{0, 0};
    double dx, left, top;
    Point Map(const FT_Vector* v) const { return {v->x / 64.0 + dx - left, -v->y / 64.0 - top}; }
  } context{{}, {0, 0}, dx, static_cast<double>(*left), static_cast<double>(*top)};
  FT_Outline_Funcs funcs{};
  funcs.move_to = [](const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    c->at = c->Map(to);
    return 0;
  };
  funcs.line_to = [](const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    const Point p = c->Map(to);
    c->builder.Line(c->at, p);
    c->at = p;
    return 0;
  };
  funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    const Point p = c->Map(to);
    c->builder.Quad(c->at, c->Map(control), p);
    c->at = p;
    return 0;
  };
  funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* c = static_cast<Context*>(user);
    const Point p = c->Map(to);
    c->builder.Cubic(c->at, c->Map(c1), c->Map(c2), p);
    c->at = p;
    return 0;
  };
  // FreeType closes each contour with a line back to its start.
  FT_Outline copy = outline;
  FT_Outline_Decompose(&copy, &funcs, &context);
  return std::move(context.builder.edges);
}

// Exact area coverage of the edges (non-zero winding is not needed: glyph contours do not
// overlap), 0..255.
GlyphImage Rasterise(const std::vector<Edge>& edges, int left, int top) {
  GlyphImage image;
  image.left = left;
  image.top = -top;
  double maxX = 0, maxY = 0;
  for (const Edge& e : edges) {
    maxX = std::max({maxX, e.x0, e.x1});
    maxY = std::max(maxY, e.y1);
  }
  image.width = static_cast<int>(std::ceil(maxX)) + 1;
  image.height = static_cast<int>(std::ceil(maxY));
  if (edges.empty()) {
    image.width = image.height = 0;
    return image;
  }
  const int stride = image.width + 1;
  std::vector<double> accumulation(static_cast<std::size_t>(stride) * image.height + 1, 0.0);
  for (const Edge& e : edges) {
    const double dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
    double x = e.x0;
    for (int row = static_cast<int>(std::floor(e.y0)); row < e.y1 && row < image.height; ++row) {
      const double y0 = std::max<double>(row, e.y0), y1 = std::min<double>(row + 1, e.y1);
      if (y1 <= y0) continue;
      const double d = (y1 - y0) * e.winding;
      const double xNext = x + dxdy * (y1 - y0);
      double* line = &accumulation[static_cast<std::size_t>(row) * stride];
      const double xa = std::max(0.0, std::min(x, xNext)), xb = std::max(0.0, std::max(x, xNext));
      const int ia = static_cast<int>(std::floor(xa));
      if (xb <= ia + 1) {
        const double mid = 0.5 * (xa + xb) - ia;
        line[ia] += d * (1 - mid);
        line[ia + 1] += d * mid;
      } else {
        // Split the span at pixel boundaries; each piece gives its area to its pixel and the
        // rest of its height to the next.
        const double slope = (xb - xa) == 0 ? 0 : d / (xb - xa);
        double from = xa;
        for (int px = ia; from < xb; ++px) {
          const double to = std::min<double>(px + 1, xb);
          const double h = slope * (to - from);
          const double mid = 0.5 * (from + to) - px;
          line[px] += h * (1 - mid);
          line[px + 1] += h * mid;
          from = to;
        }
      }
      x = xNext;
    }
  }
  image.alpha.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (int y = 0; y < image.height; ++y) {
    double sum = 0;
    for (int x = 0; x < image.width; ++x) {
      sum += accumulation[static_cast<std::size_t>(y) * stride + x];
      const double a = std::min(1.0, std::abs(sum));
      // Skia's converter turns an area into alpha by dropping the low bits of 1/256 steps.
      image.alpha[static_cast<std::size_t>(y) * image.width + x] = static_cast<std::uint8_t>(std::min(255, static_cast<int>(a * 256)));
    }
  }
  return image;
}

}  // namespace

struct PlaylistFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string family;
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
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
      advance = face->glyph->linearHoriAdvance / 65536.0;
    }
    advances.emplace(glyph, advance);
    return advance;
  }

  double Kerning(FT_UInt left, FT_UInt right) const {
    if (left == 0 || right == 0 || !FT_HAS_KERNING(face)) return 0;
    FT_Vector k;
    if (FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return k.x * kPixelSize / face->units_per_EM;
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
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      int left = 0, top = 0;
      const std::vector<Edge> edges =
          EdgesOf(face->glyph->outline, static_cast<double>(quarter) / kSubpixelSteps, &left, &top);
      image = Rasterise(edges, left, top);
    }
    return images.emplace(key, std::move(image)).first->second;
  }
};

PlaylistFont::PlaylistFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PlaylistFont::~PlaylistFont() = default;

std::shared_ptr<const PlaylistFont> PlaylistFont::For(const std::string& family) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const PlaylistFont>> fonts;
  std::lock_guard lock(mutex);
  if (const auto it = fonts.find(family); it != fonts.end()) return it->second;
  auto impl = std::make_unique<Impl>();
  std::optional<std::pair<std::string, int>> file;
  for (const std::string& name : {family, std::string("Arial"), std::string("sans-serif")}) {
    if ((file = Resolve(name))) break;
  }
  if (file && FT_Init_FreeType(&impl->library) == 0 &&
      FT_New_Face(impl->library, file->first.c_str(), file->second, &impl->face) == 0) {
    FT_Set_Char_Size(impl->face, 0, static_cast<FT_F26Dot6>(kPixelSize * 64), 72, 72);
    impl->family = impl->face->family_name != nullptr ? impl->face->family_name : "";
    // Chromium rounds the ascent and descent, then puts half the leading, rounded down, above.
    const double scale = kPixelSize / impl->face->units_per_EM;
    const int ascent = static_cast<int>(std::lround(impl->face->ascender * scale));
    const int descent = static_cast<int>(std::lround(-impl->face->descender * scale));
    impl->baseline = ascent + static_cast<int>(std::floor((kLineHeight - ascent - descent) / 2.0));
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
  EdgeBuilder builder;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& a = points[i];
    const auto& b = points[(i + 1) % points.size()];
    builder.Line({a[0], a[1]}, {b[0], b[1]});
  }
  const GlyphImage image = Rasterise(builder.edges, 0, 0);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < std::min(height, image.height); ++y) {
    for (int x = 0; x < std::min(width, image.width); ++x) {
      out[static_cast<std::size_t>(y) * width + x] = image.alpha[static_cast<std::size_t>(y) * image.width + x];
    }
  }
  return out;
}

Color BlendText(Color under, Color color, int alpha) {
  // Skia's opaque A8 blit: s * a / 255 + d * (255 - a) / 255, each product divided by 255 as
  // (x * y + x) >> 8.
  auto mix = [alpha](int s, int d) { return ((s * alpha + s) >> 8) + ((d * (255 - alpha) + d) >> 8); };
  return ColorOf(mix(Red(color), Red(under)), mix(Green(color), Green(under)), mix(Blue(color), Blue(under)));
}

}  // namespace tarvel
