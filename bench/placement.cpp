// The suggested placement on a 24-megapixel picture (6000 x 4000): at 1:1, where the search
// has the most room, and zoomed to fill, in the classic and the legible style. The bound is
// 300 ms; see the README.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "preview/SuggestedPlacement.h"
#include "core/PictureScale.h"

namespace {

// A photo-like picture: a light sky over darker, textured ground, with soft shapes.
tarvel::PicturePtr PhotoPicture() {
  constexpr int kWidth = 6000, kHeight = 4000;
  std::vector<tarvel::Color> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double sky = y < 1600 ? 1.0 : 0.35;
      const double wave = 0.5 + 0.5 * std::sin(x * 0.004) * std::cos(y * 0.003);
      const int grain = ((x * 7919) ^ (y * 104729)) % 23;
      const int v = static_cast<int>(200 * sky * (0.6 + 0.4 * wave)) + (y < 1600 ? 0 : grain);
      pixels[static_cast<std::size_t>(y) * kWidth + x] = tarvel::ColorOf(std::min(v + 20, 255), std::min(v + 10, 255), std::min(v + 35, 255));
    }
  }
  return std::make_shared<const tarvel::Picture>(kWidth, kHeight, pixels);
}

void BM_SuggestPlacement(benchmark::State& state) {
  static const tarvel::PicturePtr photo = PhotoPicture();
  tarvel::SkinRequest request;
  request.picture = photo;
  if (state.range(0) == 1) {
    request.zoom = tarvel::FillZoom(photo->Width(), photo->Height());
    const tarvel::PictureSize size = tarvel::ZoomedSize(photo->Width(), photo->Height(), request.zoom);
    request.picture = tarvel::ScalePicture(photo, size.width, size.height);
  }
  request.legible = state.range(1) == 1;
  for (auto _ : state) benchmark::DoNotOptimize(tarvel::SuggestPlacements(request, 3).front().x);
}
// Arguments: zoom (0: 1:1, 1: fill), style (0: classic, 1: legible).
BENCHMARK(BM_SuggestPlacement)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
