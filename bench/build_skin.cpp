// A full build, including creating the folder and writing the thirteen files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/SkinMain.h"
#include "core/Templates.h"
#include "core/Workbench.h"
#include "eqpl/SkinBuild.h"

namespace {

void BM_BuildSkin(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path skins = fs::temp_directory_path() / ("tarvel-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(skins);
  tarvel::Workbench bench;
  tarvel::PrepareTemplatesAndOptions(bench);
  bench.Picture2.SetPicture(tarvel::SamplePicture());
  tarvel::LayoutSource(bench);
  bench.SkinsDir = skins.string();
  bench.Text1 = "Benchmark";
  int n = 0;
  for (auto _ : state) {
    bench.Text2 = "skin" + std::to_string(n++);
    const tarvel::BuildOutcome out = tarvel::BuildSkin(bench);
    if (out.kind != tarvel::BuildOutcome::Kind::Built) state.SkipWithError("build failed");
  }
  fs::remove_all(skins);
}
BENCHMARK(BM_BuildSkin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
