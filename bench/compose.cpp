// Composing a skin in memory: every generator on fresh sheets, no file I/O. The bound a build
// must meet is a few milliseconds per skin on a 2-core machine; see the README.
#include <benchmark/benchmark.h>

#include "core/SkinSheets.h"
#include "core/Templates.h"
#include "skin/ComposeSkin.h"

namespace {

void BM_ComposeSkin(benchmark::State& state) {
  tarvel::SkinRequest request;
  request.picture = tarvel::SamplePicture();
  request.cropX = 40;
  request.cropY = 30;
  request.name = "Benchmark 皮肤";
  const tarvel::SkinTemplates& templates = tarvel::StandardTemplates();
  for (auto _ : state) {
    const tarvel::ComposedSkin skin = tarvel::ComposeSkin(request, templates, [](tarvel::BuildStep) {});
    benchmark::DoNotOptimize(skin.sheets[tarvel::SheetId::EqualizerShade].PixelAt(0, 0));
  }
}
BENCHMARK(BM_ComposeSkin)->Unit(benchmark::kMillisecond);

// The part of a composition spent on a fresh set of sheets.
void BM_FreshSheets(benchmark::State& state) {
  for (auto _ : state) {
    const tarvel::SkinSheets sheets;
    benchmark::DoNotOptimize(sheets[tarvel::SheetId::Main].PixelAt(0, 0));
  }
}
BENCHMARK(BM_FreshSheets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
