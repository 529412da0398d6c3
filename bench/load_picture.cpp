// Loading a 24-megapixel JPEG (6000 x 4000), and the sample BMP.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/PictureFile.h"
#include "core/SkinMain.h"
#include "core/Workbench.h"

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

void BM_LoadJpeg24Mp(benchmark::State& state) {
  const auto file = MakeJpeg();
  for (auto _ : state) {
    tarvel::Workbench bench;
    bench.Picture2.SetPicture(tarvel::LoadPicture(file));
    tarvel::LayoutSource(bench);
    benchmark::DoNotOptimize(bench.Picture2.Point(0, 0));
  }
}
BENCHMARK(BM_LoadJpeg24Mp)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
