// A full build, including creating the folder and writing the thirteen files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/Templates.h"
#include "skin/BuildSkin.h"

namespace {

void BM_BuildSkin(benchmark::State& state) {
  namespace fs = std::filesystem;
  // The random suffix keeps separate runs from sharing one folder under the temporary directory.
  const fs::path skins = fs::temp_directory_path() / ("tarvel-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(skins);
  tarvel::SkinRequest request;
  request.picture = tarvel::SamplePicture();
  request.skinsFolder = skins.string();
  request.name = "Benchmark";
  tarvel::BuildObserver quiet;
  int n = 0;
  for (auto _ : state) {
    // Each iteration gets a new folder name (skin0, skin1, ...), so no build meets the folder left
    // by the one before.
    request.folderName = "skin" + std::to_string(n++);
    if (!tarvel::BuildSkin(request, quiet).Built()) state.SkipWithError("build failed");
  }
  // Removes every skin written during the run along with the folder.
  fs::remove_all(skins);
}
BENCHMARK(BM_BuildSkin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
