#include "preview/SuggestedPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "preview/ComposedPlayerSkin.h"
#include "core/Contrast.h"
#include "core/Templates.h"
#include "player/Lint.h"
#include "skin/ComposeSkin.h"
#include "skin/Layout.h"
#include "skin/Legible.h"

namespace tarvel {

namespace {

// The cut a skin needs around its offset: the frame, and the two rows below it that a few
// playlist copies reach.
constexpr int kCutWidth = kFrameWidth + 3;
constexpr int kCutHeight = kFrameHeight + 5;

// CIE L* as core/Contrast.h computes it, the channels' light taken from a table: the search
// reads a few hundred thousand pixels.
double FastLightness(Color c) {
  static const std::array<double, 256> light = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double v = i / 255.0;
      t[static_cast<std::size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  const double y = 0.2126 * light[static_cast<std::size_t>(Red(c))] + 0.7152 * light[static_cast<std::size_t>(Green(c))] +
                   0.0722 * light[static_cast<std::size_t>(Blue(c))];
  return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

// Where readability is lost first, in the frame's pixels (main window at the top, equalizer
// from row 116, playlist from row 232): the title strip, the time digits and song title, the
// transport and toggle buttons, the equalizer's switches and graph, the playlist's text and
// its buttons.
struct Region {
  int x, y, w, h;
};
constexpr Region kRegions[] = {
    {0, 0, 275, 14},    {20, 22, 82, 20},   {108, 22, 160, 14}, {14, 86, 150, 20}, {162, 86, 100, 20},
    {14, 132, 60, 14},  {84, 132, 118, 22}, {12, 252, 250, 60}, {10, 314, 255, 20},
};

// The lightness (0..100) of every step-th pixel of the picture, with running sums for the
// mean, the spread and the change between neighbours over any rectangle.
class SparseSample {
 public:
  SparseSample(const Picture& picture, int step) : step_(step) {
    width_ = (picture.Width() + step - 1) / step;
    height_ = (picture.Height() + step - 1) / step;
    std::vector<double> light(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) light[Index(x, y, width_)] = FastLightness(picture.At(x * step, y * step));
    const int w1 = width_ + 1;
    sum_.assign(static_cast<std::size_t>(w1) * (height_ + 1), 0);
    squares_ = sum_;
    change_ = sum_;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const double v = light[Index(x, y, width_)];
        const double right = x + 1 < width_ ? light[Index(x + 1, y, width_)] : v;
        const double below = y + 1 < height_ ? light[Index(x, y + 1, width_)] : v;
        Accumulate(sum_, x, y, v);
        Accumulate(squares_, x, y, v * v);
        Accumulate(change_, x, y, std::abs(right - v) + std::abs(below - v));
      }
    }
  }

  struct Stats {
    double mean = 0, spread = 0, change = 0;
  };
  // Over the picture rectangle (x, y, w, h), at least one sample.
  Stats Over(int x, int y, int w, int h) const {
    const int x0 = std::clamp(x / step_, 0, width_ - 1), y0 = std::clamp(y / step_, 0, height_ - 1);
    const int x1 = std::clamp((x + w) / step_, x0 + 1, width_), y1 = std::clamp((y + h) / step_, y0 + 1, height_);
    const double n = static_cast<double>(x1 - x0) * (y1 - y0);
    const double mean = Sum(sum_, x0, y0, x1, y1) / n;
    const double variance = std::max(0.0, Sum(squares_, x0, y0, x1, y1) / n - mean * mean);
    return {mean, std::sqrt(variance), Sum(change_, x0, y0, x1, y1) / n};
  }

 private:
  static std::size_t Index(int x, int y, int width) { return static_cast<std::size_t>(y) * width + x; }
  void Accumulate(std::vector<double>& table, int x, int y, double v) {
    const int w1 = width_ + 1;
    table[Index(x + 1, y + 1, w1)] = v + table[Index(x, y + 1, w1)] + table[Index(x + 1, y, w1)] - table[Index(x, y, w1)];
  }
  double Sum(const std::vector<double>& table, int x0, int y0, int x1, int y1) const {
    const int w1 = width_ + 1;
    return table[Index(x1, y1, w1)] - table[Index(x0, y1, w1)] - table[Index(x1, y0, w1)] + table[Index(x0, y0, w1)];
  }

  int step_;
  int width_ = 0, height_ = 0;
  std::vector<double> sum_, squares_, change_;
};

// The cheap estimate of a placement: light and busy places under the parts that must be read
// cost; lower is better. Emboss shading and picture-derived text colours lose contrast on
// light and on busy backgrounds.
double Estimate(const SparseSample& sample, int x, int y) {
  double cost = 0;
  for (const Region& r : kRegions) {
    const SparseSample::Stats s = sample.Over(x + r.x, y + r.y, r.w, r.h);
    cost += s.spread / 8 + std::max(0.0, s.mean - 50) / 10;
  }
  return cost;
}

// The part of the picture a skin cut at (x, y) reads, as a picture of its own, so that judging
// a skin costs the same however large the picture is; at the picture's right or bottom edge
// the part starts further left or up, so that it still fills the frame.
struct Cut {
  PicturePtr picture;
  int x = 0, y = 0;  // the offset inside it
};
Cut CutAround(const Picture& picture, int x, int y) {
  const int w = std::min(kCutWidth, picture.Width()), h = std::min(kCutHeight, picture.Height());
  const int left = std::min(x, picture.Width() - w), top = std::min(y, picture.Height() - h);
  Pixels pixels(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    const Color* from = picture.Pixels().data() + static_cast<std::size_t>(top + row) * picture.Width() + left;
    std::copy(from, from + w, pixels.data() + static_cast<std::size_t>(row) * w);
  }
  return {std::make_shared<const Picture>(w, h, std::move(pixels)), x - left, y - top};
}

// The mean lightness change between each pixel and its right and lower neighbours, under the
// regions where glyphs sit and over the rest of the frame at (x, y) of the picture.
struct Detail {
  double keys = 0, rest = 0;
};
Detail DetailOf(const Picture& p, int x0, int y0) {
  const int w = std::min(kFrameWidth, p.Width() - x0), h = std::min(kFrameHeight, p.Height() - y0);
  if (w < 2 || h < 2) return {};
  std::vector<double> light(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) light[static_cast<std::size_t>(y) * w + x] = FastLightness(p.At(x0 + x, y0 + y));
  std::vector<char> key(light.size(), 0);
  for (const Region& r : kRegions)
    for (int y = r.y; y < std::min(h, r.y + r.h); ++y)
      for (int x = r.x; x < std::min(w, r.x + r.w); ++x) key[static_cast<std::size_t>(y) * w + x] = 1;
  double sums[2] = {0, 0};
  int counts[2] = {0, 0};
  for (int y = 0; y + 1 < h; ++y)
    for (int x = 0; x + 1 < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      const double change = std::abs(light[i + 1] - light[i]) + std::abs(light[i + static_cast<std::size_t>(w)] - light[i]);
      sums[key[i] ? 0 : 1] += change;
      ++counts[key[i] ? 0 : 1];
    }
  return {counts[0] ? sums[0] / counts[0] : 0, counts[1] ? sums[1] / counts[1] : 0};
}

}  // namespace

bool PlacementScore::BetterThan(const PlacementScore& other) const {
  if (shortfalls != other.shortfalls) return shortfalls < other.shortfalls;
  if (std::abs(shortfall - other.shortfall) > 1e-9) return shortfall < other.shortfall;
  if (std::abs(Cost() - other.Cost()) > 1e-9) return Cost() < other.Cost();
  return y != other.y ? y < other.y : x < other.x;
}

int PaletteFlipsAround(const PicturePtr& picture, int x, int y) {
  const CropRange range = CropRangeOf(picture->Width(), picture->Height());
  const int maxX = std::max(range.maxX, 0), maxY = std::max(range.maxY, 0);
  const LegiblePalette here = LegiblePaletteOf(picture, x, y);
  int flips = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const int nx = std::clamp(x + dx * kPaletteStep, 0, maxX), ny = std::clamp(y + dy * kPaletteStep, 0, maxY);
      const LegiblePalette there = LegiblePaletteOf(picture, nx, ny);
      flips += there.lightInsets != here.lightInsets || HueDistance(there.accentHue.h, here.accentHue.h) > kAccentHueApart;
    }
  return flips;
}

PlacementScore CentredOffset(int width, int height) {
  const CropRange range = CropRangeOf(width, height);
  PlacementScore centred;
  centred.x = std::max(range.maxX, 0) / 2;
  centred.y = std::max(range.maxY, 0) / 2;
  return centred;
}

PlacementScore JudgePlacement(const SkinRequest& request, int x, int y) {
  SkinRequest cut = request;
  const Cut part = CutAround(*request.picture, x, y);
  cut.picture = part.picture;
  cut.cropX = part.x;
  cut.cropY = part.y;
  cut.paletteSource = request.picture, cut.paletteX = x, cut.paletteY = y;  // the build's palette
  cut.completeSkin = true;
  cut.archivePath.clear();
  const ComposedSkin skin = ComposeSkin(cut, StandardTemplates(), [](BuildStep) {});
  const LintReport report = LintSkin(PlayerSkinOf(skin));
  PlacementScore score;
  score.x = x;
  score.y = y;
  for (const LintRow& row : report.rows) {
    if (row.ok) continue;
    ++score.shortfalls;
    score.shortfall += row.Shortfall();
  }
  const Detail detail = DetailOf(*cut.picture, part.x, part.y);
  score.keyDetail = detail.keys;
  score.restDetail = detail.rest;
  if (request.legible) score.paletteFlips = PaletteFlipsAround(request.picture, x, y);
  return score;
}

namespace {

// Each placement judged in full, on up to kJudgingThreads threads (each judgement is
// independent and deterministic, so the order they finish in does not matter).
constexpr unsigned kJudgingThreads = 4;
std::vector<PlacementScore> JudgeAll(const SkinRequest& request, const std::vector<std::array<int, 2>>& at) {
  std::vector<PlacementScore> scores(at.size());
  const unsigned threads =
      std::min<unsigned>({kJudgingThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(at.size())});
  auto judgeFrom = [&](unsigned first) {
    for (std::size_t i = first; i < at.size(); i += threads) scores[i] = JudgePlacement(request, at[i][0], at[i][1]);
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(judgeFrom, t);
  judgeFrom(0);
  for (std::thread& worker : workers) worker.join();
  return scores;
}

}  // namespace

std::vector<PlacementScore> SuggestPlacements(const SkinRequest& request, int count) {
  const Picture& picture = *request.picture;
  const CropRange range = CropRangeOf(picture.Width(), picture.Height());
  const int maxX = std::max(range.maxX, 0), maxY = std::max(range.maxY, 0);
  // A grid of at most 25 x 25 offsets, estimated on a sample of about 400 x 400 pixels.
  constexpr int kGridSteps = 24, kJudgedFromGrid = 3, kRefineLevels = 3, kSpanSteps = 4;
  const int gridX = std::max(1, (maxX + kGridSteps - 1) / kGridSteps);
  const int gridY = std::max(1, (maxY + kGridSteps - 1) / kGridSteps);
  const int sampleStep = std::max(1, std::max(picture.Width(), picture.Height()) / 400);
  const SparseSample sample(picture, sampleStep);

  struct Estimated {
    int x, y;
    double cost;
  };
  std::vector<Estimated> grid;
  for (int y = 0;; y = std::min(y + gridY, maxY)) {
    for (int x = 0;; x = std::min(x + gridX, maxX)) {
      grid.push_back({x, y, Estimate(sample, x, y)});
      if (x == maxX) break;
    }
    if (y == maxY) break;
  }
  std::stable_sort(grid.begin(), grid.end(), [](const Estimated& a, const Estimated& b) { return a.cost < b.cost; });

  // Placements at least this far apart count as different suggestions.
  const int apart = layout::kWindowWidth / 5;
  auto near = [apart](int ax, int ay, int bx, int by) { return std::abs(ax - bx) < apart && std::abs(ay - by) < apart; };

  std::vector<PlacementScore> judged;
  // Judges the placements not judged yet (clamped to the crop range), all at once.
  auto judge = [&](std::vector<std::array<int, 2>> at) {
    std::vector<std::array<int, 2>> fresh;
    for (auto& p : at) {
      p = {std::clamp(p[0], 0, maxX), std::clamp(p[1], 0, maxY)};
      const auto same = [&](int x, int y) { return x == p[0] && y == p[1]; };
      if (std::any_of(judged.begin(), judged.end(), [&](const PlacementScore& s) { return same(s.x, s.y); }) ||
          std::any_of(fresh.begin(), fresh.end(), [&](const std::array<int, 2>& f) { return same(f[0], f[1]); }))
        continue;
      fresh.push_back(p);
    }
    for (const PlacementScore& s : JudgeAll(request, fresh)) judged.push_back(s);
  };
  // Judged in full: the placements of a 5 x 5 span over the whole crop range (its middle the
  // centred placement), so that the suggestion reads at least as well as any of them however
  // the estimate ranks the picture, and the few the estimate ranks best apart from those.
  std::vector<std::array<int, 2>> first;
  const PlacementScore centred = CentredOffset(picture.Width(), picture.Height());
  first.push_back({centred.x, centred.y});
  for (int j = 0; j <= kSpanSteps; ++j)
    for (int i = 0; i <= kSpanSteps; ++i) first.push_back({maxX * i / kSpanSteps, maxY * j / kSpanSteps});
  int taken = 0;
  for (const Estimated& e : grid) {
    if (taken == kJudgedFromGrid) break;
    bool distinct = true;
    for (const auto& p : first) distinct = distinct && !near(e.x, e.y, p[0], p[1]);
    if (!distinct) continue;
    first.push_back({e.x, e.y});
    ++taken;
  }
  judge(first);
  // Refining the best: its four neighbours at half the estimate's grid step, then a quarter,
  // an eighth.
  auto bestJudged = [&] {
    PlacementScore best = judged.front();
    for (const PlacementScore& s : judged)
      if (s.BetterThan(best)) best = s;
    return best;
  };
  int stepX = std::max(1, gridX / 2), stepY = std::max(1, gridY / 2);
  for (int level = 0; level < kRefineLevels; ++level) {
    const PlacementScore from = bestJudged();
    judge({{from.x - stepX, from.y}, {from.x + stepX, from.y}, {from.x, from.y - stepY}, {from.x, from.y + stepY}});
    stepX = std::max(1, stepX / 2);
    stepY = std::max(1, stepY / 2);
  }

  std::sort(judged.begin(), judged.end(), [](const PlacementScore& a, const PlacementScore& b) { return a.BetterThan(b); });
  std::vector<PlacementScore> chosen;
  for (const PlacementScore& s : judged) {
    if (static_cast<int>(chosen.size()) == count) break;
    bool distinct = true;
    for (const PlacementScore& c : chosen) distinct = distinct && !near(s.x, s.y, c.x, c.y);
    if (distinct) chosen.push_back(s);
  }
  return chosen;
}

PlacementScore SuggestionSteps::Next(const SkinRequest& request) {
  const bool sameRequest = request.picture == picture_ && request.zoom == zoom_ && request.legible == legible_;
  const bool atShown = shown_ >= 0 && shown_ < Count() && suggestions_[static_cast<std::size_t>(shown_)].x == request.cropX &&
                       suggestions_[static_cast<std::size_t>(shown_)].y == request.cropY;
  if (!sameRequest || !atShown || suggestions_.empty()) {
    if (!sameRequest || suggestions_.empty()) suggestions_ = SuggestPlacements(request, 3);
    picture_ = request.picture;
    zoom_ = request.zoom;
    legible_ = request.legible;
    shown_ = 0;
  } else {
    shown_ = (shown_ + 1) % Count();
  }
  return suggestions_[static_cast<std::size_t>(shown_)];
}

}  // namespace tarvel
