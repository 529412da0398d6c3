#include "core/PictureScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

std::uint8_t Encode(const std::vector<std::uint8_t>& table, float light) {
  const long step = std::lround(static_cast<double>(light) * kLightSteps);
  return table[static_cast<std::size_t>(std::clamp(step, 0L, static_cast<long>(kLightSteps)))];
}

// Which source pixels one output pixel covers along one axis, and by how much: output pixel
// i covers [i * ratio, (i + 1) * ratio) of the source, ratio = source size / output size.
struct Span {
  int first = 0;
  int count = 0;
  int weightsAt = 0;  // index of the first weight in Coverage::weights
};

struct Coverage {
  std::vector<Span> spans;
  std::vector<float> weights;  // each span's weights add up to 1
};

Coverage CoverageOf(int source, int output) {
  Coverage c;
  c.spans.resize(static_cast<std::size_t>(output));
  const double ratio = static_cast<double>(source) / output;
  for (int i = 0; i < output; ++i) {
    const double start = i * ratio;
    const double end = std::min<double>((i + 1) * ratio, source);
    const int first = static_cast<int>(std::floor(start));
    const int last = std::min(source, static_cast<int>(std::ceil(end)));
    Span& span = c.spans[static_cast<std::size_t>(i)];
    span.first = first;
    span.count = last - first;
    span.weightsAt = static_cast<int>(c.weights.size());
    for (int s = first; s < last; ++s) {
      const double part = std::min<double>(end, s + 1) - std::max<double>(start, s);
      c.weights.push_back(static_cast<float>(part / (end - start)));
    }
  }
  return c;
}

// One source row averaged across into out (three lights per output pixel).
void ScaleRow(const Color* row, const Coverage& across, const std::array<float, 256>& decode, float* out) {
  for (const Span& span : across.spans) {
    float r = 0, g = 0, b = 0;
    const float* w = across.weights.data() + span.weightsAt;
    const Color* p = row + span.first;
    for (int k = 0; k < span.count; ++k) {
      const Color c = p[k];
      r += w[k] * decode[static_cast<std::size_t>(Red(c))];
      g += w[k] * decode[static_cast<std::size_t>(Green(c))];
      b += w[k] * decode[static_cast<std::size_t>(Blue(c))];
    }
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out += 3;
  }
}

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
  const auto& decode = DecodeTable();
  const auto& encode = EncodeTable();
  const Coverage across = CoverageOf(sourceWidth, width);
  const Coverage down = CoverageOf(sourceHeight, height);
  const std::size_t rowLights = static_cast<std::size_t>(width) * 3;
  std::vector<float> scaledRow(rowLights);
  std::vector<float> sum(rowLights);
  Pixels pixels(static_cast<std::size_t>(width) * height);
  const Color* source = picture->Pixels().data();
  for (int y = 0; y < height; ++y) {
    const Span& span = down.spans[static_cast<std::size_t>(y)];
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (int k = 0; k < span.count; ++k) {
      const float weight = down.weights[static_cast<std::size_t>(span.weightsAt + k)];
      ScaleRow(source + static_cast<std::size_t>(span.first + k) * sourceWidth, across, decode, scaledRow.data());
      for (std::size_t i = 0; i < rowLights; ++i) sum[i] += weight * scaledRow[i];
    }
    Color* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const float* light = sum.data() + static_cast<std::size_t>(x) * 3;
      out[x] = ColorOf(Encode(encode, light[0]), Encode(encode, light[1]), Encode(encode, light[2]));
    }
  }
  return std::make_shared<const Picture>(width, height, std::move(pixels));
}

}  // namespace tarvel
