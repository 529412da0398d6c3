#include "core/ReadabilityMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unordered_map>

namespace tarvel {

namespace {

// The figures of the faces and knobs measured last, by the pixels they were measured on: a
// preview refresh lints the skin again and most sprites have not changed since. Kept per
// thread; forgotten all at once when it grows past kRememberedFigures.
constexpr std::size_t kRememberedFigures = 256;
class FigureMemo {
 public:
  // The figure remembered for these pixels and parameters, or measure(pixels) remembered.
  template <typename Measure>
  static GraphicFigure Of(std::initializer_list<int> parameters, const std::vector<Color>& pixels, Measure measure) {
    thread_local std::unordered_map<std::string, GraphicFigure> figures;
    std::string key(parameters.size() * sizeof(int) + pixels.size() * sizeof(Color), '\0');
    std::memcpy(key.data(), std::data(parameters), parameters.size() * sizeof(int));
    std::memcpy(key.data() + parameters.size() * sizeof(int), pixels.data(), pixels.size() * sizeof(Color));
    if (const auto it = figures.find(key); it != figures.end()) return it->second;
    const GraphicFigure figure = measure(pixels);
    if (figures.size() >= kRememberedFigures) figures.clear();
    figures.emplace(std::move(key), figure);
    return figure;
  }
};

// The measure of one face: the figure, how many pixels were ink, and the face's box.
struct FaceFigure {
  GraphicFigure figure;
  int inkCount = 0;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
FaceFigure MeasureFace(const std::vector<OkLab>& lab, const std::vector<double>& lum, const std::vector<char>& inner, int w,
                       int h) {
  const int n = w * h;
  FaceFigure result;
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  // The face's colour: the densest cell of OKLab (cells kCell wide, each counted with its 26
  // neighbours), the mean of the inner pixels in it.
  constexpr double kCell = 0.04;
  auto cellOf = [](const OkLab& c) {
    auto axis = [](double v) { return static_cast<std::int64_t>(std::lround(v / kCell) + 64); };
    return (axis(c.l) << 16) | (axis(c.a) << 8) | axis(c.b);
  };
  std::vector<std::int64_t> cellAt(lab.size(), 0);
  std::vector<std::int64_t> keys;
  for (std::size_t i = 0; i < lab.size(); ++i)
    if (inner[i]) keys.push_back(cellAt[i] = cellOf(lab[i]));
  std::sort(keys.begin(), keys.end());
  // Each cell once with its count, in the keys' order.
  std::vector<std::pair<std::int64_t, int>> cells;
  for (std::int64_t key : keys) {
    if (cells.empty() || cells.back().first != key) cells.emplace_back(key, 0);
    ++cells.back().second;
  }
  // The counts by cell in a dense grid over the cells' extent and one cell around it, for the
  // 27 look-ups of each cell.
  auto lOf = [](std::int64_t key) { return static_cast<int>(key >> 16); };
  auto aOf = [](std::int64_t key) { return static_cast<int>((key >> 8) & 255); };
  auto bOf = [](std::int64_t key) { return static_cast<int>(key & 255); };
  int l0 = lOf(cells.front().first), l1 = l0, a0 = aOf(cells.front().first), a1 = a0, b0 = bOf(cells.front().first), b1 = b0;
  for (const auto& cell : cells) {
    l0 = std::min(l0, lOf(cell.first)), l1 = std::max(l1, lOf(cell.first));
    a0 = std::min(a0, aOf(cell.first)), a1 = std::max(a1, aOf(cell.first));
    b0 = std::min(b0, bOf(cell.first)), b1 = std::max(b1, bOf(cell.first));
  }
  const int gl = l1 - l0 + 3, ga = a1 - a0 + 3, gb = b1 - b0 + 3;
  std::vector<int> grid(static_cast<std::size_t>(gl) * static_cast<std::size_t>(ga) * static_cast<std::size_t>(gb), 0);
  auto gridAt = [&](int l, int a, int b) {
    return static_cast<std::size_t>(((l - l0 + 1) * ga + (a - a0 + 1)) * gb + (b - b0 + 1));
  };
  for (const auto& [key, count] : cells) grid[gridAt(lOf(key), aOf(key), bOf(key))] = count;
  // The cell's axes lie far inside their eight bits (OKLab of sRGB spans under 26 cells an
  // axis around 64), so a neighbour's key is the key with each axis moved.
  std::int64_t densest = keys.front();
  int densestCount = -1;
  for (const auto& [key, count] : cells) {
    const int l = lOf(key), a = aOf(key), b = bOf(key);
    int around = 0;
    for (int dl = -1; dl <= 1; ++dl)
      for (int da = -1; da <= 1; ++da)
        for (int db = -1; db <= 1; ++db) around += grid[gridAt(l + dl, a + da, b + db)];
    if (around > densestCount) densestCount = around, densest = key;
  }
  OkLab face;
  int inCell = 0;
  for (std::size_t i = 0; i < lab.size(); ++i)
    if (inner[i] && cellAt[i] == densest) face.l += lab[i].l, face.a += lab[i].a, face.b += lab[i].b, ++inCell;
  face.l /= inCell, face.a /= inCell, face.b /= inCell;
  std::vector<double> apart(lab.size());
  for (std::size_t i = 0; i < lab.size(); ++i) apart[i] = DeltaE(lab[i], face);

  // The largest 4-connected patch of inner pixels near the face colour, and its box.
  std::vector<int> patch(lab.size(), -1);
  int bestSize = 0, bx0 = 0, by0 = 0, bx1 = w - 1, by1 = h - 1;
  std::vector<int> stack;
  for (int start = 0; start < n; ++start) {
    const std::size_t s = static_cast<std::size_t>(start);
    if (!inner[s] || patch[s] >= 0 || apart[s] >= kFaceSpread) continue;
    int size = 0, px0 = w, py0 = h, px1 = -1, py1 = -1;
    stack.assign(1, start);
    patch[s] = start;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % w, y = at / w;
      ++size, px0 = std::min(px0, x), px1 = std::max(px1, x), py0 = std::min(py0, y), py1 = std::max(py1, y);
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& q : next) {
        if (q[0] < 0 || q[1] < 0 || q[0] >= w || q[1] >= h) continue;
        const std::size_t j = static_cast<std::size_t>(q[1] * w + q[0]);
        if (!inner[j] || patch[j] >= 0 || apart[j] >= kFaceSpread) continue;
        patch[j] = start;
        stack.push_back(q[1] * w + q[0]);
      }
    }
    if (size > bestSize) bestSize = size, bx0 = px0, by0 = py0, bx1 = px1, by1 = py1;
  }
  // A patch of less than a third of the face is a face of many shades (a shaded disc, a
  // gradient), not a plate: then the whole face counts. Ink may touch the patch's box, so the
  // box reaches one pixel further.
  std::size_t innerCount = 0;
  for (char c : inner) innerCount += c != 0;
  if (bestSize * 3 < static_cast<int>(innerCount)) bx0 = 0, by0 = 0, bx1 = w - 1, by1 = h - 1;
  bx0 = std::max(0, bx0 - 1), by0 = std::max(0, by0 - 1), bx1 = std::min(w - 1, bx1 + 1), by1 = std::min(h - 1, by1 + 1);
  result.x0 = bx0, result.y0 = by0, result.x1 = bx1, result.y1 = by1;
  auto inFace = [&](int x, int y) { return inner[static_cast<std::size_t>(y * w + x)] && x >= bx0 && x <= bx1 && y >= by0 && y <= by1; };

  double most = 0;
  OkLab inkColour = face;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      if (inFace(x, y) && apart[i] > most) most = apart[i], inkColour = lab[i];
    }
  // Ink fainter than the face's own spread is still measured (a ghost of a glyph reads 1.2:1,
  // not 1:1); a face with nothing visibly apart from it has no ink.
  if (most < kLeastVisible) return result;
  const double inkFrom = most < kFaceSpread ? most / 2 : std::max(kFaceSpread, most / 2);
  // Ink lies on the most distinct pixel's side of the face: the dark half of a glossy face is
  // not ink beside white letters.
  auto isInk = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y * w + x);
    return inFace(x, y) && apart[i] >= inkFrom && DeltaE(lab[i], inkColour) < apart[i];
  };
  // The ground is the face's own shades: a glyph's soft shadow or its anti-aliased rim is
  // neither ink nor ground. Where none lies within two pixels, the face's mean is the ground.
  const double groundBelow = most < kFaceSpread ? inkFrom : kFaceSpread;
  auto isGround = [&](int x, int y) { return inFace(x, y) && apart[static_cast<std::size_t>(y * w + x)] < groundBelow; };
  // Running sums of the ground's luminance, OKLab colour and count, for the ground within two
  // pixels of each ink pixel.
  const int w1 = w + 1;
  struct Sums {
    double lum = 0, l = 0, a = 0, b = 0;
    int count = 0;
    Sums& operator+=(const Sums& o) { return lum += o.lum, l += o.l, a += o.a, b += o.b, count += o.count, *this; }
    Sums& operator-=(const Sums& o) { return lum -= o.lum, l -= o.l, a -= o.a, b -= o.b, count -= o.count, *this; }
  };
  std::vector<Sums> ground(static_cast<std::size_t>(w1) * (h + 1));
  std::vector<char> ink(lab.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x), at = static_cast<std::size_t>((y + 1) * w1 + x + 1);
      ink[i] = isInk(x, y);
      Sums here;
      if (isGround(x, y)) here = {lum[i], lab[i].l, lab[i].a, lab[i].b, 1};
      here += ground[at - 1];
      here += ground[at - static_cast<std::size_t>(w1)];
      here -= ground[at - static_cast<std::size_t>(w1) - 1];
      ground[at] = here;
    }
  // A line of ink along three quarters or more of a side of the face's box, ten pixels long or
  // longer, is a bevel's light or shadow a pixel further in than the edge allowed for: not a
  // glyph (the bar of a 9 x 9 minimize button is shorter).
  constexpr int kLeastBevelLine = 10;
  auto dropBevelLine = [&](int x0, int y0, int x1, int y1) {
    const int length = std::max(x1 - x0, y1 - y0) + 1;
    if (length < kLeastBevelLine) return;
    int count = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) count += ink[static_cast<std::size_t>(y * w + x)];
    if (4 * count < 3 * length) return;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) ink[static_cast<std::size_t>(y * w + x)] = 0;
  };
  dropBevelLine(bx0, by0, bx1, by0);
  dropBevelLine(bx0, by1, bx1, by1);
  dropBevelLine(bx0, by0, bx0, by1);
  dropBevelLine(bx1, by0, bx1, by1);
  const Sums whole = ground.back();
  if (whole.count == 0) return result;
  auto box = [&](int x0, int y0, int x1, int y1) {  // x1, y1 excluded
    auto at = [w1](int x, int y) { return static_cast<std::size_t>(y * w1 + x); };
    Sums s = ground[at(x1, y1)];
    s -= ground[at(x0, y1)];
    s -= ground[at(x1, y0)];
    s += ground[at(x0, y0)];
    return s;
  };
  std::vector<double> ratios, aparts, chromaAparts;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      if (!ink[i]) continue;
      Sums near = box(std::max(0, x - 2), std::max(0, y - 2), std::min(w, x + 3), std::min(h, y + 3));
      if (near.count == 0) near = whole;
      const OkLab groundLab{near.l / near.count, near.a / near.count, near.b / near.count};
      ratios.push_back(ContrastOfLuminances(lum[i], near.lum / near.count));
      aparts.push_back(DeltaE(lab[i], groundLab));
      chromaAparts.push_back(std::hypot(lab[i].a - groundLab.a, lab[i].b - groundLab.b));
    }
  }
  if (ratios.empty()) return result;
  result.figure = {median(ratios), median(aparts), median(chromaAparts)};
  result.inkCount = static_cast<int>(ratios.size());
  return result;
}

GraphicFigure GlyphOnFaceOf(const std::vector<Color>& pixels, int w, int h, int edge) {
  const int n = w * h;
  std::vector<OkLab> lab(static_cast<std::size_t>(n));
  std::vector<double> lum(lab.size());
  std::vector<char> inner(lab.size());
  bool anyInner = false;
  // A sheet has few colours: each pixel of the colour just converted takes its conversion.
  Color last = kNoColor;
  OkLab lastLab;
  double lastLum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      const Color c = pixels[i];
      if (c != last || i == 0) last = c, lastLab = OkLabOf(c), lastLum = RelativeLuminance(c);
      lab[i] = lastLab;
      lum[i] = lastLum;
      inner[i] = std::min({x, y, w - 1 - x, h - 1 - y}) >= edge;
      anyInner = anyInner || inner[i];
    }
  if (!anyInner) return {};
  const FaceFigure first = MeasureFace(lab, lum, inner, w, h);
  // A control may show more than its face: a strip of the window beside a small plate. Where
  // the face found first leaves a third of the control or more outside its box, the rest is
  // measured as a face of its own, and the glyph lies on the face with more ink.
  std::vector<char> rest(inner.size(), 0);
  int innerCount = 0, restCount = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      innerCount += inner[i];
      rest[i] = inner[i] && (x < first.x0 || x > first.x1 || y < first.y0 || y > first.y1);
      restCount += rest[i];
    }
  if (restCount * 3 < innerCount) return first.figure;
  const FaceFigure second = MeasureFace(lab, lum, rest, w, h);
  return second.inkCount > first.inkCount ? second.figure : first.figure;
}

// The knob's measure on the pixels it reads: the track's (w + 4) x (h + 4) from two pixels
// above and left of the knob's corner, then the knob's w x h.
GraphicFigure KnobOnTrackOf(const std::vector<Color>& pixels, int w, int h) {
  const int W = w + 4, H = h + 4;
  const Color* trackPixels = pixels.data();
  const Color* knobPixels = pixels.data() + static_cast<std::ptrdiff_t>(W) * H;
  std::vector<double> lum(static_cast<std::size_t>(W * H), -1);
  std::vector<OkLab> lab(lum.size());
  std::vector<char> body(lum.size(), 0);
  int bodyCount = 0;
  // Runs of one colour, in the knob and in the track, take their conversion once.
  Color lastShown = kNoColor, lastUnder = kNoColor;
  OkLab shownLab, underLab;
  for (int y = -2; y < h + 2; ++y)
    for (int x = -2; x < w + 2; ++x) {
      const std::size_t i = static_cast<std::size_t>((y + 2) * W + x + 2);
      const Color under = trackPixels[i];
      const bool onKnob = x >= 0 && y >= 0 && x < w && y < h;
      const Color shown = onKnob ? knobPixels[y * w + x] : under;
      if (shown == kNoColor) continue;
      lum[i] = RelativeLuminance(shown);
      lab[i] = OkLabOf(shown);
      if (!onKnob || shown == under) continue;
      if (under != kNoColor) {
        if (shown != lastShown) lastShown = shown, shownLab = OkLabOf(shown);
        if (under != lastUnder) lastUnder = under, underLab = OkLabOf(under);
      }
      if (under == kNoColor || DeltaE(shownLab, underLab) >= kKnobApart) body[i] = 1, ++bodyCount;
    }
  if (bodyCount == 0) return {0, 0, 0};
  // The track is what lies outside the silhouette, reached from the window's border: pixels of
  // the track's colour enclosed by the knob's ring are the knob's, not the track.
  std::vector<char> outside(lum.size(), 0);
  std::vector<int> stack;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if ((x == 0 || y == 0 || x == W - 1 || y == H - 1) && !body[static_cast<std::size_t>(y * W + x)] &&
          lum[static_cast<std::size_t>(y * W + x)] >= 0) {
        outside[static_cast<std::size_t>(y * W + x)] = 1;
        stack.push_back(y * W + x);
      }
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int x = at % W, y = at / W;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& q : next) {
      if (q[0] < 0 || q[1] < 0 || q[0] >= W || q[1] >= H) continue;
      const std::size_t j = static_cast<std::size_t>(q[1] * W + q[0]);
      if (body[j] || outside[j] || lum[j] < 0) continue;
      outside[j] = 1;
      stack.push_back(q[1] * W + q[0]);
    }
  }
  for (std::size_t i = 0; i < body.size(); ++i)
    if (!outside[i] && lum[i] >= 0 && !body[i]) body[i] = 1, ++bodyCount;
  // Luminance and OKLab sums of the body and of the track around it.
  struct Sums {
    double lum = 0, l = 0, a = 0, b = 0;
    int count = 0;
    void Add(double y, const OkLab& c) { lum += y, l += c.l, a += c.a, b += c.b, ++count; }
    OkLab Lab() const { return {l / count, a / count, b / count}; }
  };
  auto chromaApart = [](const OkLab& x, const OkLab& y) { return std::hypot(x.a - y.a, x.b - y.b); };
  std::vector<double> ratios, aparts, chromaAparts;
  Sums bodySums, aroundSums, interiorSums;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * W + x);
      if (!body[i]) {
        if (lum[i] >= 0) aroundSums.Add(lum[i], lab[i]);
        continue;
      }
      bodySums.Add(lum[i], lab[i]);
      // Only the outline is compared with the track around it: a pixel with track beside it.
      auto isTrack = [&](int xx, int yy) {
        if (xx < 0 || yy < 0 || xx >= W || yy >= H) return false;
        const std::size_t j = static_cast<std::size_t>(yy * W + xx);
        return !body[j] && lum[j] >= 0;
      };
      if (!isTrack(x - 1, y) && !isTrack(x + 1, y) && !isTrack(x, y - 1) && !isTrack(x, y + 1)) {
        interiorSums.Add(lum[i], lab[i]);
        continue;
      }
      Sums near;
      for (int yy = std::max(0, y - 2); yy <= std::min(H - 1, y + 2); ++yy)
        for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx) {
          const std::size_t j = static_cast<std::size_t>(yy * W + xx);
          if (body[j] || lum[j] < 0) continue;
          near.Add(lum[j], lab[j]);
        }
      ratios.push_back(ContrastOfLuminances(lum[i], near.lum / near.count));
      aparts.push_back(DeltaE(lab[i], near.Lab()));
      chromaAparts.push_back(chromaApart(lab[i], near.Lab()));
    }
  GraphicFigure best;
  auto better = [&](const GraphicFigure& f) {
    best = {std::max(best.ratio, f.ratio), std::max(best.apart, f.apart), std::max(best.chromaApart, f.chromaApart)};
  };
  // The whole silhouette against the track around it, and its inside (the knob's face within
  // its outline: a light knob in a dark ring on a dark track shows by its face).
  for (const Sums* part : {&bodySums, &interiorSums}) {
    if (aroundSums.count == 0 || part->count == 0) continue;
    better({ContrastOfLuminances(part->lum / part->count, aroundSums.lum / aroundSums.count),
            DeltaE(part->Lab(), aroundSums.Lab()), chromaApart(part->Lab(), aroundSums.Lab())});
  }
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  if (!ratios.empty()) {
    const GraphicFigure outline{median(ratios), median(aparts), median(chromaAparts)};
    best = {std::max(best.ratio, outline.ratio), std::max(best.apart, outline.apart),
            std::max(best.chromaApart, outline.chromaApart)};
  }
  return best;
}

}  // namespace

GraphicFigure GlyphOnFace(const std::vector<Color>& pixels, int w, int h, int edge) {
  return FigureMemo::Of({0, w, h, edge}, pixels, [&](const std::vector<Color>& face) { return GlyphOnFaceOf(face, w, h, edge); });
}

GraphicFigure GlyphOnFace(const Picture& sheet, int x0, int y0, int w, int h, int edge) {
  std::vector<Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y * w + x)] = sheet.At(x0 + x, y0 + y);
  return GlyphOnFace(pixels, w, h, edge);
}

GraphicFigure KnobOnTrack(const std::vector<Color>& track, const std::vector<Color>& knob, int w, int h) {
  std::vector<Color> pixels(track);
  pixels.insert(pixels.end(), knob.begin(), knob.end());
  return FigureMemo::Of({1, w, h}, pixels, [&](const std::vector<Color>& read) { return KnobOnTrackOf(read, w, h); });
}

}  // namespace tarvel
