// A live preview's refresh: compose every sheet of a skin in memory and draw the player's
// three windows from them, for a 24-megapixel picture (6000 x 4000, a camera's). The bound a
// refresh must meet is 4 ms on a 2-core machine, so that the preview follows a dragged
// picture; see the README.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/PictureScale.h"
#include "core/Templates.h"
#include "skin/ComposeSkin.h"
#include "player/PlayerRender.h"
#include "preview/ComposedPlayerSkin.h"
#include "player/Lint.h"
#include "player/PlayerSkin.h"

namespace {

tarvel::PicturePtr CameraPicture() {
  constexpr int kWidth = 6000, kHeight = 4000;
  std::vector<tarvel::Color> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels[static_cast<std::size_t>(y) * kWidth + x] = tarvel::ColorOf(x * 7 & 255, y * 5 & 255, (x + y) & 255);
  return std::make_shared<const tarvel::Picture>(kWidth, kHeight, pixels);
}

// state.range(0): 1 for the legible style, 0 for the classic one.
void BM_PreviewRefresh(benchmark::State& state) {
  tarvel::SkinRequest request;
  request.picture = CameraPicture();
  request.cropX = 2500;
  request.cropY = 1800;
  request.name = "Preview 皮肤";
  request.completeSkin = true;
  request.legible = state.range(0) != 0;
  const tarvel::SkinTemplates& templates = tarvel::StandardTemplates();
  for (auto _ : state) {
    ++request.cropX;  // the picture moves by one pixel per refresh, as while dragging
    const tarvel::ComposedSkin skin = tarvel::ComposeSkin(request, templates, [](tarvel::BuildStep) {});
    const tarvel::PicturePtr windows = tarvel::RenderPlayer(tarvel::PlayerSkinOf(skin));
    benchmark::DoNotOptimize(windows->At(0, 0));
  }
}
BENCHMARK(BM_PreviewRefresh)
    ->ArgName("legible")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same refresh with the photo zoomed to 25 % (1500 x 1000): the zoomed picture is made
// once, when the zoom is chosen, and each refresh cuts from it.
void BM_PreviewRefreshZoomed25(benchmark::State& state) {
  tarvel::SkinRequest request;
  request.picture = tarvel::ScalePicture(CameraPicture(), 1500, 1000);
  request.zoom = 0.25;
  request.cropX = 600;
  request.cropY = 400;
  request.name = "Preview 皮肤";
  request.completeSkin = true;
  const tarvel::SkinTemplates& templates = tarvel::StandardTemplates();
  for (auto _ : state) {
    request.cropX = 600 + (request.cropX + 1) % 200;
    const tarvel::ComposedSkin skin = tarvel::ComposeSkin(request, templates, [](tarvel::BuildStep) {});
    const tarvel::PicturePtr windows = tarvel::RenderPlayer(tarvel::PlayerSkinOf(skin));
    benchmark::DoNotOptimize(windows->At(0, 0));
  }
}
BENCHMARK(BM_PreviewRefreshZoomed25)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The refresh as the desktop tool's preview does it, with the linter's verdict line.
void BM_PreviewRefreshWithVerdict(benchmark::State& state) {
  tarvel::SkinRequest request;
  request.picture = CameraPicture();
  request.cropX = 2500;
  request.cropY = 1800;
  request.name = "Preview 皮肤";
  request.completeSkin = true;
  const tarvel::SkinTemplates& templates = tarvel::StandardTemplates();
  for (auto _ : state) {
    ++request.cropX;
    const tarvel::ComposedSkin skin = tarvel::ComposeSkin(request, templates, [](tarvel::BuildStep) {});
    const tarvel::PlayerSkin player = tarvel::PlayerSkinOf(skin);
    benchmark::DoNotOptimize(tarvel::RenderPlayer(player)->At(0, 0));
    benchmark::DoNotOptimize(tarvel::LintSkin(player).Passed());
  }
}
BENCHMARK(BM_PreviewRefreshWithVerdict)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Choosing a zoom: the 24-megapixel picture reduced to fill (520 x 347) and to 25 %.
void BM_ZoomPicture(benchmark::State& state) {
  const tarvel::PicturePtr camera = CameraPicture();
  const double factor = state.range(0) == 0 ? tarvel::FillZoom(camera->Width(), camera->Height()) : state.range(0) / 100.0;
  const tarvel::PictureSize size = tarvel::ZoomedSize(camera->Width(), camera->Height(), factor);
  for (auto _ : state) benchmark::DoNotOptimize(tarvel::ScalePicture(camera, size.width, size.height)->At(0, 0));
}
BENCHMARK(BM_ZoomPicture)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

// The drawing alone, from sheets already composed.
void BM_RenderPlayer(benchmark::State& state) {
  tarvel::SkinRequest request;
  request.picture = tarvel::SamplePicture();
  request.completeSkin = true;
  const tarvel::ComposedSkin skin = tarvel::ComposeSkin(request, tarvel::StandardTemplates(), [](tarvel::BuildStep) {});
  const tarvel::PlayerSkin player = tarvel::PlayerSkinOf(skin);
  for (auto _ : state) benchmark::DoNotOptimize(tarvel::RenderPlayer(player)->At(0, 0));
}
BENCHMARK(BM_RenderPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
