// Composing a skin in memory: the main background and every generator, no file I/O. The
// bound a build must meet is a few milliseconds per skin on a 2-core machine; see the README.
#include <benchmark/benchmark.h>

#include "core/SkinMain.h"
#include "core/Templates.h"
#include "core/Workbench.h"
#include "eqpl/SkinBuild.h"

namespace {

void PrepareBench(tarvel::Workbench& bench) {
  tarvel::PrepareTemplatesAndOptions(bench);
  bench.Picture2.SetPicture(tarvel::SamplePicture());
  tarvel::LayoutSource(bench);
  bench.HScroll1.Value = 40;
  bench.VScroll1.Value = 30;
  bench.Text1 = "Benchmark 皮肤";
}

void BM_ComposeSkin(benchmark::State& state) {
  tarvel::Workbench bench;
  PrepareBench(bench);
  const tarvel::Generators& gen = tarvel::StandardGenerators();
  for (auto _ : state) {
    bench.Picture3.Cls();
    tarvel::DrawMainBackground(bench);
    for (tarvel::Canvas* c : {&bench.Picture23, &bench.Picture12, &bench.Picture4, &bench.Picture16,
                              &bench.Picture17}) {
      c->Cls();
    }
    bench.Picture4.PaintPicture(bench.Picture2.GetPicture(), 0, 0, 275, 116, bench.HScroll1.Value,
                                bench.VScroll1.Value + 116);
    for (tarvel::GeneratorFn fn : {gen.DrawEqualizer, gen.DrawControlButtons, gen.DrawShuffleRepeat,
                                   gen.DrawMonoStereo, gen.DrawBalance, gen.DrawPlaylist, gen.DrawNumbers,
                                   gen.DrawEqualizerShade}) {
      if (fn != nullptr) fn(bench);
    }
    benchmark::DoNotOptimize(bench.Picture26.Point(0, 0));
  }
}
BENCHMARK(BM_ComposeSkin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
