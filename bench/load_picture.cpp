// Loading a 24-megapixel JPEG (6000 x 4000) whole, at a zoom and as the cut a 1:1 build reads,
// beside djpeg decoding it whole and whole tarvel-cli builds; refusing header bombs (a few
// bytes of PNG, GIF, WebP or TIFF whose header claims 60000 x 60000 pixels, or 12000 x 12000
// that the file cannot hold) and the small files of tests/core/PictureHostileFiles.h, with
// their time and peak memory.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/Canvas.h"
#include "core/SkinRequest.h"
#include "tests/core/PictureHostileFiles.h"

namespace {

// A made 24-megapixel JPEG, or the photo TARVEL_BENCH_JPEG names (a real photo's entropy
// coding costs more to decode than the made pattern's).
std::filesystem::path MakeJpeg() {
  if (const char* photo = std::getenv("TARVEL_BENCH_JPEG"); photo != nullptr && *photo != '\0') return photo;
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
      benchmark::DoNotOptimize(tarvel::CropRangeOf(picture.Width(), picture.Height()));
      benchmark::DoNotOptimize(picture.PixelAt(0, 0));
      state.PauseTiming();
      peak = std::max(peak, PeakMemoryMb());
      state.ResumeTiming();
    }
  }
  state.counters["peak_MB"] = peak;
  state.counters["bound_MB"] = 1.5 * 6000.0 * 4000.0 * 4.0 / (1024.0 * 1024.0) + 80.0;
}
BENCHMARK(BM_LoadJpeg24Mp)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same file loaded at a zoom: fill (520 x 347, decoded at one eighth and reduced)
// and 25 % (decoded at a quarter). Both must cost less than decoding the file whole.
void BM_LoadJpeg24MpZoomed(benchmark::State& state) {
  const auto file = MakeJpeg();
  const tarvel::ZoomChoice zoom = state.range(0) == 0 ? tarvel::ZoomChoice{true, 100}
                                                      : tarvel::ZoomChoice{false, static_cast<int>(state.range(0))};
  for (auto _ : state) benchmark::DoNotOptimize(tarvel::LoadZoomedPicture(file, zoom).picture->At(0, 0));
}
BENCHMARK(BM_LoadJpeg24MpZoomed)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same file at 1:1 with the crop offset in the middle: only the frame's part (and a
// margin) is decoded, as tarvel-cli build --offset does.
void BM_LoadJpeg24MpCut(benchmark::State& state) {
  const auto file = MakeJpeg();
  const tarvel::PictureRect needed{(6000 - 277) / 2 - 8, (4000 - 346) / 2 - 8, 277 + 16, 346 + 16};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        tarvel::LoadZoomedPicture(file, {false, 100}, tarvel::kMaxPictureFileBytes, needed).picture->At(0, 0));
  }
}
BENCHMARK(BM_LoadJpeg24MpCut)->Unit(benchmark::kMillisecond)->Iterations(10);

// libjpeg-turbo's own decoder on the same file, for the ratio.
void BM_Djpeg24Mp(benchmark::State& state) {
  const auto file = MakeJpeg();
  const std::string command = "djpeg -outfile /dev/null '" + file.string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("djpeg failed (package libjpeg-turbo-progs)");
  }
}
BENCHMARK(BM_Djpeg24Mp)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the user waits for: the whole tarvel-cli process building a skin from the same file at
// "fill" (start-up, decoding, composing, writing and syncing the skin), to set against
// decoding the file whole with djpeg above.
void BM_CliBuild24MpFill(benchmark::State& state) {
  const auto file = MakeJpeg();
  const auto skins = std::filesystem::temp_directory_path() / "tarvel-bench-skins";
  const std::string command = std::string("'") + TARVEL_CLI_PROGRAM + "' build --picture '" + file.string() +
                              "' --name bench --skins-dir '" + skins.string() + "' --zoom fill >/dev/null";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(skins);
    std::filesystem::create_directories(skins);
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("tarvel-cli build failed");
  }
  std::filesystem::remove_all(skins);
}
BENCHMARK(BM_CliBuild24MpFill)->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole tarvel-cli process building at 1:1 with the offset in the middle of the photo.
void BM_CliBuild24MpCut(benchmark::State& state) {
  const auto file = MakeJpeg();
  const auto skins = std::filesystem::temp_directory_path() / "tarvel-bench-skins";
  const std::string command = std::string("'") + TARVEL_CLI_PROGRAM + "' build --picture '" + file.string() +
                              "' --name bench --skins-dir '" + skins.string() + "' --offset " +
                              std::to_string((6000 - 277) / 2) + "," + std::to_string((4000 - 346) / 2) + " >/dev/null";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(skins);
    std::filesystem::create_directories(skins);
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("tarvel-cli build failed");
  }
  std::filesystem::remove_all(skins);
}
BENCHMARK(BM_CliBuild24MpCut)->Unit(benchmark::kMillisecond)->Iterations(10);

void AppendBe32(std::string& b, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) b += static_cast<char>((v >> shift) & 255);
}
void AppendLe(std::string& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 255);
}

// The bytes of a header bomb: 0 PNG, 1 GIF, 2 WebP, 3 TIFF, all 60000 x 60000; 4 PNG and
// 5 TIFF at 12000 x 12000, within the limits but far beyond what the file holds.
std::string HeaderBomb(int kind) {
  const std::uint32_t side = kind >= 4 ? 12000 : 60000;
  std::string b;
  if (kind == 0 || kind == 4) {
    b = std::string("\x89PNG\r\n\x1A\n", 8);
    AppendBe32(b, 13);
    b += "IHDR";
    AppendBe32(b, side);
    AppendBe32(b, side);
    b += std::string("\x08\x02\0\0\0\0\0\0\0", 9);
  } else if (kind == 1) {
    b = "GIF89a";
    AppendLe(b, side, 2);
    AppendLe(b, side, 2);
    b += std::string("\0\0\0\x2C\0\0\0\0", 8);
    AppendLe(b, side, 2);
    AppendLe(b, side, 2);
    b += std::string("\0\x02\x02\x4C\x01\0\x3B", 7);
  } else if (kind == 2) {
    b = "RIFF";
    AppendLe(b, 30, 4);
    b += "WEBPVP8X";
    AppendLe(b, 10, 4);
    AppendLe(b, 0, 4);
    AppendLe(b, side - 1, 3);
    AppendLe(b, side - 1, 3);
    b += std::string("VP8L\0\0\0\0", 8);
  } else {
    b = std::string("II*\0", 4);
    AppendLe(b, 8, 4);
    AppendLe(b, 3, 2);
    for (std::uint32_t tag : {256u, 257u}) {
      AppendLe(b, tag, 2);
      AppendLe(b, 4, 2);
      AppendLe(b, 1, 4);
      AppendLe(b, side, 4);
    }
    AppendLe(b, 259, 2);
    AppendLe(b, 3, 2);
    AppendLe(b, 1, 4);
    AppendLe(b, 1, 4);
    AppendLe(b, 0, 4);
  }
  return b;
}

void BM_RefuseHeaderBomb(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("tarvel-bench-bomb-" + std::to_string(state.range(0)));
  const std::string bytes = HeaderBomb(static_cast<int>(state.range(0)));
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ResetPeakMemory();
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(tarvel::LoadPicture(file));
      state.SkipWithError("the bomb was accepted");
    } catch (const tarvel::PictureError&) {
    }
  }
  state.counters["peak_MB"] = PeakMemoryMb();
  std::filesystem::remove(file);
}
BENCHMARK(BM_RefuseHeaderBomb)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

const std::vector<tarvel::test::HostileFile>& HostileFiles() {
  static const std::vector<tarvel::test::HostileFile> files = tarvel::test::HostilePictureFiles();
  return files;
}

// Each small hostile file: refused, or read, within 2 s and 300 MB.
void BM_HostileFile(benchmark::State& state) {
  const tarvel::test::HostileFile& hostile = HostileFiles()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(hostile.name);
  const auto file = std::filesystem::temp_directory_path() / (std::string("tarvel-bench-") + hostile.name);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(hostile.bytes.data()), static_cast<std::streamsize>(hostile.bytes.size()));
  ResetPeakMemory();
  // The files themselves are held by the benchmark: the decoder's cost is the rise above this.
  const double before = PeakMemoryMb();
  bool refused = false;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(tarvel::LoadPicture(file));
    } catch (const tarvel::PictureError&) {
      refused = true;
    }
  }
  state.counters["rise_MB"] = PeakMemoryMb() - before;
  state.counters["file_KB"] = static_cast<double>(hostile.bytes.size()) / 1024.0;
  state.counters["refused"] = refused ? 1 : 0;
  std::filesystem::remove(file);
}
BENCHMARK(BM_HostileFile)->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
