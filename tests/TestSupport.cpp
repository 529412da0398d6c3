#include "tests/TestSupport.h"

#include <algorithm>
#include <random>

#include "core/SkinMain.h"
#include "core/Templates.h"

namespace tarvel::test {

PicturePtr MakePicture(int width, int height, const std::function<Color(int, int)>& f) {
  std::vector<Color> px(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) px[static_cast<std::size_t>(y) * width + x] = f(x, y);
  return std::make_shared<const Picture>(width, height, std::move(px));
}

Color PatternColor(int x, int y) {
  const int r = (x * 7 + y * 3) % 256;
  const int g = (x * 2 + y * 11) % 256;
  const int b = ((x ^ y) * 5) % 256;
  return ColorOf(r, g, b);
}

PicturePtr PatternPicture(int width, int height) { return MakePicture(width, height, PatternColor); }

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("tarvel-test-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void PrepareBench(Workbench& bench, PicturePtr picture) {
  LoadTemplates(bench);
  bench.SelectOption1();
  bench.SelectOption3();
  bench.Picture2.SetPicture(std::move(picture));
  LayoutSource(bench);
}

Color RefShade(Color c, int delta) {
  int ch[3] = {c % 256, (c / 256) % 256, (c / 65536) % 256};
  for (int& v : ch) {
    v += delta;
    if (delta > 0 && v > 255) v = 255;
    if (delta < 0 && v < 0) v = 0;
  }
  return ch[0] + ch[1] * 256 + ch[2] * 65536;
}

}  // namespace tarvel::test
