// Loading a 24-megapixel JPEG (6000 x 4000), and the sample BMP.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/PictureFile.h"
#include "core/Canvas.h"
#include "core/SkinRequest.h"

namespace {

std::filesystem::path MakeJpeg() {
  const auto file = std::filesystem::temp_directory_path() / "tarvel-bench-24mp.jpg";
  if (std::filesystem::exists(file)) return file;
  QImage image(6000, 4000, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255);
  }
  QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
  writer.setQuality(90);
  writer.write(image);
  return file;
}

// Peak resident memory since the last reset, in MB (Linux: VmHWM, reset through clear_refs).
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Loading the picture onto the picture canvas and computing its crop range, as the main
// window does. Reports the peak memory and the bound: 1.5 times the decoded RGBA size plus 80 MB.
void BM_LoadJpeg24Mp(benchmark::State& state) {
  const auto file = MakeJpeg();
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeakMemory();
    state.ResumeTiming();
    {
      tarvel::Canvas picture("picture", 0, 0, tarvel::kControlFace, true);
      picture.SetPicture(tarvel::LoadPicture(file));
      benchmark::DoNotOptimize(tarvel::CropRangeOf(picture.ScaleWidth(), picture.ScaleHeight()));
      benchmark::DoNotOptimize(picture.Point(0, 0));
      state.PauseTiming();
      peak = std::max(peak, PeakMemoryMb());
      state.ResumeTiming();
    }
  }
  state.counters["peak_MB"] = peak;
  state.counters["bound_MB"] = 1.5 * 6000.0 * 4000.0 * 4.0 / (1024.0 * 1024.0) + 80.0;
}
BENCHMARK(BM_LoadJpeg24Mp)->Unit(benchmark::kMillisecond)->Iterations(5);

// libjpeg-turbo's own decoder on the same file, for the ratio.
void BM_Djpeg24Mp(benchmark::State& state) {
  const auto file = MakeJpeg();
  const std::string command = "djpeg -outfile /dev/null '" + file.string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("djpeg failed (package libjpeg-turbo-progs)");
  }
}
BENCHMARK(BM_Djpeg24Mp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
