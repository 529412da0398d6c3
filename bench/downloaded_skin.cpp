// Reading a downloaded skin as `preview` and `lint` do, read and drawn or refused: the largest
// skin the budget accepts (three 4-megapixel sheets of 16 MB, 48 MB in all) and the hostile
// ones it refuses or bounds (five sheets of 60 MiB, a pledit.txt of 60 MiB, an outline of
// 16,000 points). The bound each case must meet is 2 s and 150 MB on a 2-core machine; the
// process's peak resident size is reported as peak_rss_mb (it only grows, so run one case
// at a time with --benchmark_filter to read it for that case).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "player/PlayerRender.h"
#include "player/PlayerSkin.h"
#include "player/SkinFiles.h"

namespace {

namespace fs = std::filesystem;

// The cases are written in pieces, so that making them does not raise the peak measured.
void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A 32-bit BMP of noise, width x height.
void WriteNoiseBmp(const fs::path& file, int width, int height) {
  const std::uint32_t data = static_cast<std::uint32_t>(width) * height * 4;
  std::string header(54, '\0');
  auto put = [&header](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
  };
  header[0] = 'B', header[1] = 'M';
  put(2, 54 + data, 4), put(10, 54, 4), put(14, 40, 4), put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4), put(26, 1, 2), put(28, 32, 2), put(34, data, 4);
  std::ofstream out(file, std::ios::binary);
  out << header;
  std::mt19937 random(7);
  std::string row(static_cast<std::size_t>(width) * 4, '\0');
  for (int y = 0; y < height; ++y) {
    for (char& c : row) c = static_cast<char>(random());
    out << row;
  }
}

fs::path MakeCase(int which) {
  const fs::path dir = fs::temp_directory_path() / ("tarvel-bench-skin-" + std::to_string(which));
  fs::remove_all(dir);
  fs::create_directories(dir);
  switch (which) {
    case 0:
      for (const char* name : {"main.bmp", "eqmain.bmp", "pledit.bmp"}) WriteNoiseBmp(dir / name, 2000, 2000);
      break;
    case 1:
      for (const char* name : {"main.bmp", "eqmain.bmp", "pledit.bmp", "text.bmp", "volume.bmp"}) {
        WriteFile(dir / name, "x");
        fs::resize_file(dir / name, std::uintmax_t{60} << 20);
      }
      break;
    case 2: {
      WriteNoiseBmp(dir / "main.bmp", 275, 116);
      std::ofstream text(dir / "pledit.txt", std::ios::binary);
      text << "[Text]\r\nNormal=#00FF00\r\nFont=";
      const std::string mebibyte(std::size_t{1} << 20, 'A');
      for (int i = 0; i < 60; ++i) text << mebibyte;
      text << "\r\n";
      break;
    }
    default: {
      WriteNoiseBmp(dir / "main.bmp", 275, 116);
      std::string list;
      for (int i = 0; i < 4000; ++i) list += "0,0,270,0,270,110,0,110,";
      WriteFile(dir / "region.txt", "[Normal]\nNumPoints=16000\nPointList=" + list + "\n");
    }
  }
  return dir;
}

// state.range(0): 0 the largest skin accepted, 1 five sheets of 60 MiB, 2 a pledit.txt of
// 60 MiB, 3 an outline of 16,000 points.
void BM_ReadDownloadedSkin(benchmark::State& state) {
  const fs::path dir = MakeCase(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    try {
      const tarvel::PlayerSkin skin = tarvel::LoadPlayerSkin(dir);
      benchmark::DoNotOptimize(tarvel::RenderPlayer(skin, tarvel::PlayerState{})->At(0, 0));
    } catch (const tarvel::SkinReadError&) {
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  fs::remove_all(dir);
}
BENCHMARK(BM_ReadDownloadedSkin)->ArgName("case")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
