#include "core/PictureScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "core/SkinRequest.h"

namespace tarvel {

namespace {

// The smallest zoomed size a build accepts: wider than the frame's 277 and taller than its 346.
constexpr int kFillWidth = kFrameWidth + 1;
constexpr int kFillHeight = kFrameHeight + 1;

double SrgbToLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double LinearToSrgb(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// A channel value's light, and light back to the nearest channel value. The way back goes
// through 65536 steps of light: near black one step is a twentieth of a channel value, so a
// flat area keeps its exact colour.
constexpr int kLightSteps = 65535;

const std::array<float, 256>& DecodeTable() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(SrgbToLinear(i / 255.0));
    return t;
  }();
  return table;
}

const std::vector<std::uint8_t>& EncodeTable() {
  static const std::vector<std::uint8_t> table = [] {
    std::vector<std::uint8_t> t(kLightSteps + 1);
    for (int i = 0; i <= kLightSteps; ++i) {
      t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(LinearToSrgb(i / double(kLightSteps)) * 255));
    }
    return t;
  }();
  return table;
}

// Light outside 0..1 (the filter's negative lobes overshoot at hard edges) is clipped.
std::uint8_t Encode(const std::vector<std::uint8_t>& table, float light) {
  const long step = std::lround(static_cast<double>(light) * kLightSteps);
  return table[static_cast<std::size_t>(std::clamp(step, 0L, static_cast<long>(kLightSteps)))];
}

// The Lanczos window of three lobes: sinc(x) sinc(x / 3) for |x| < 3.
constexpr double kLobes = 3;
double Lanczos(double x) {
  x = std::abs(x);
  if (x < 1e-9) return 1;
  if (x >= kLobes) return 0;
  const double px = std::numbers::pi * x;
  return kLobes * std::sin(px) * std::sin(px / kLobes) / (px * px);
}

// Which source pixels one output pixel draws on along one axis, and with what weights. Output
// pixel i is centred on source position (i + 1/2) * ratio - 1/2, ratio = source size / output
// size, and the kernel is stretched by the ratio, so that it passes what the output can hold and
// stops what would fold back as moire. Near the picture's edges the weights of the pixels that
// exist are scaled up to add up to 1 again. (Folding the kernel back at the edge, the mirror
// image, does worse: a mirrored fine pattern has a seam of coarse detail the filter keeps.)
struct Taps {
  int first = 0;
  int count = 0;
  int weightsAt = 0;  // index of the first weight in Filter::weights
};

struct Filter {
  std::vector<Taps> taps;
  std::vector<float> weights;  // each output pixel's weights add up to 1
  int widest = 0;              // the largest count
};

Filter FilterOf(int source, int output) {
  Filter f;
  f.taps.resize(static_cast<std::size_t>(output));
  const double ratio = static_cast<double>(source) / output;
  const double reach = kLobes * ratio;
  std::vector<double> w;
  for (int i = 0; i < output; ++i) {
    const double centre = (i + 0.5) * ratio - 0.5;
    const int first = std::max(0, static_cast<int>(std::floor(centre - reach)) + 1);
    const int last = std::min(source - 1, static_cast<int>(std::ceil(centre + reach)) - 1);
    w.clear();
    double sum = 0;
    for (int s = first; s <= last; ++s) {
      w.push_back(Lanczos((s - centre) / ratio));
      sum += w.back();
    }
    Taps& t = f.taps[static_cast<std::size_t>(i)];
    t.first = first;
    t.count = last - first + 1;
    t.weightsAt = static_cast<int>(f.weights.size());
    for (double v : w) f.weights.push_back(static_cast<float>(v / sum));
    f.widest = std::max(f.widest, t.count);
  }
  return f;
}

// A pixel's light: red, green, blue and an unused fourth, as one vector the processor adds and
// multiplies in one step.
using Light = float __attribute__((vector_size(16)));

// The sum of count pixels' lights, each times its weight (given in all four places of a
// vector), four vectors at a time so that no addition waits for the one before. Both sums
// below add in the same order and neither fuses a multiplication with its addition (this
// file is built with -ffp-contract=off), so they give the same bits: a picture zooms to the
// same pixels on every processor and in every kind of build.
Light WeightedSum(const Light* lights, const Light* weights, int count) {
  Light a = {}, b = {}, c = {}, d = {};
  int k = 0;
  for (; k + 3 < count; k += 4) {
    a += weights[k] * lights[k];
    b += weights[k + 1] * lights[k + 1];
    c += weights[k + 2] * lights[k + 2];
    d += weights[k + 3] * lights[k + 3];
  }
  Light sum = (a + c) + (b + d);
  for (; k < count; ++k) sum += weights[k] * lights[k];
  return sum;
}

// The same on a processor with AVX2: two pixels' lights side by side in one 256-bit vector,
// the lanes of a and b holding what a, b and c, d hold above.
using LightPair = float __attribute__((vector_size(32)));

__attribute__((target("avx2,fma"))) Light WeightedSumWide(const Light* lights, const Light* weights, int count) {
  LightPair a = {}, b = {};
  int k = 0;
  for (; k + 3 < count; k += 4) {
    LightPair p0, p1, w0, w1;
    std::memcpy(&p0, lights + k, sizeof p0);
    std::memcpy(&w0, weights + k, sizeof w0);
    std::memcpy(&p1, lights + k + 2, sizeof p1);
    std::memcpy(&w1, weights + k + 2, sizeof w1);
    a += w0 * p0;
    b += w1 * p1;
  }
  const LightPair both = a + b;
  Light sum = Light{both[0], both[1], both[2], both[3]} + Light{both[4], both[5], both[6], both[7]};
  for (; k < count; ++k) sum += weights[k] * lights[k];
  return sum;
}

bool HasWideVectors() {
  static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return wide;
}

// The source rows in light, each filtered across to the output's width as it is first needed.
// An output row needs a window of them that only ever moves down, so a ring of the widest
// window's size holds them, and every source row is decoded and filtered once.
class FilteredRows {
 public:
  FilteredRows(const Picture& picture, const Filter& across, int capacity)
      : picture_(picture), across_(across), decode_(DecodeTable()), capacity_(capacity),
        width_(static_cast<int>(across.taps.size())), decoded_(static_cast<std::size_t>(picture.Width())),
        rows_(static_cast<std::size_t>(capacity) * static_cast<std::size_t>(width_)) {
    spread_.reserve(across.weights.size());
    for (const float w : across.weights) spread_.push_back(Light{w, w, w, w});
  }

  // Rows are asked for in order within a window, and windows never move up.
  const Light* Row(int y) {
    for (int next = std::max(filtered_, y - capacity_ + 1); next <= y; ++next) Load(next);
    filtered_ = std::max(filtered_, y + 1);
    return Slot(y);
  }

 private:
  Light* Slot(int y) { return rows_.data() + static_cast<std::size_t>(y % capacity_) * static_cast<std::size_t>(width_); }

  void Load(int y) {
    const Color* in = picture_.Pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.Width());
    for (std::size_t x = 0; x < decoded_.size(); ++x) {
      const Color c = in[x];
      decoded_[x] = Light{decode_[static_cast<std::size_t>(Red(c))], decode_[static_cast<std::size_t>(Green(c))],
                          decode_[static_cast<std::size_t>(Blue(c))], 0};
    }
    Light* out = Slot(y);
    const auto sum = HasWideVectors() ? WeightedSumWide : WeightedSum;
    for (int x = 0; x < width_; ++x) {
      const Taps& t = across_.taps[static_cast<std::size_t>(x)];
      out[x] = sum(decoded_.data() + t.first, spread_.data() + t.weightsAt, t.count);
    }
  }

  const Picture& picture_;
  const Filter& across_;
  const std::array<float, 256>& decode_;
  int capacity_;
  int width_;
  int filtered_ = 0;
  std::vector<Light> spread_;  // the weights across, each in all four places of a vector
  std::vector<Light> decoded_;
  std::vector<Light> rows_;
};

}  // namespace

double FillZoom(int width, int height) {
  if (width <= 0 || height <= 0) return 1;
  const double zoom = std::max(static_cast<double>(kFillWidth) / width, static_cast<double>(kFillHeight) / height);
  return std::min(1.0, zoom);
}

int LowestZoomPercent(int width, int height) {
  // A little below the exact fill zoom still rounds to the fill size, so tiny errors of the
  // division do not push the percentage one up.
  return std::clamp(static_cast<int>(std::ceil(FillZoom(width, height) * 100 - 1e-9)), 1, 100);
}

double ZoomFactor(const ZoomChoice& choice, int width, int height) {
  if (choice.fill) return FillZoom(width, height);
  return std::clamp(choice.percent, 1, 100) / 100.0;
}

PictureSize ZoomedSize(int width, int height, double factor) {
  if (factor >= 1) return {width, height};
  auto scaled = [factor](int size) { return std::max(1, static_cast<int>(std::lround(size * factor))); };
  return {scaled(width), scaled(height)};
}

PicturePtr ScalePicture(const PicturePtr& picture, int width, int height) {
  const int sourceWidth = picture->Width();
  const int sourceHeight = picture->Height();
  if (width == sourceWidth && height == sourceHeight) return picture;
  width = std::clamp(width, 1, sourceWidth);
  height = std::clamp(height, 1, sourceHeight);
  const auto& encode = EncodeTable();
  const Filter across = FilterOf(sourceWidth, width);
  const Filter down = FilterOf(sourceHeight, height);
  // Across first, one source row at a time while it is in the cache, then down over the
  // filtered rows, which are the output's width.
  FilteredRows rows(*picture, across, down.widest);
  std::vector<Light> sum(static_cast<std::size_t>(width));
  Pixels pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const Taps& t = down.taps[static_cast<std::size_t>(y)];
    const float* w = down.weights.data() + t.weightsAt;
    std::fill(sum.begin(), sum.end(), Light{});
    for (int k = 0; k < t.count; ++k) {
      const Light* row = rows.Row(t.first + k);
      const float weight = w[k];
      for (int x = 0; x < width; ++x) sum[static_cast<std::size_t>(x)] += weight * row[x];
    }
    Color* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const Light light = sum[static_cast<std::size_t>(x)];
      out[x] = ColorOf(Encode(encode, light[0]), Encode(encode, light[1]), Encode(encode, light[2]));
    }
  }
  return std::make_shared<const Picture>(width, height, std::move(pixels));
}

}  // namespace tarvel
