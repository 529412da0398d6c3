/*
 * Implements the shared test helpers in three groups: synthetic pictures built from a colour
 * function, filesystem utilities (temporary folders, sorted listings, locating a build's staging
 * folder), and hand-built BMP bytes. It also holds the reference image maths that the tests
 * compare generator output against. RefShade is the single channel rule beneath RefBevel,
 * RefEmboss and RefMainBackground, and Put16 and Put32 write every header field of BmpFile.
 */
#include "tests/TestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>


namespace tarvel::test {

PicturePtr MakePicture(int width, int height, const std::function<Color(int, int)>& f) {
  std::vector<Color> px(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) px[static_cast<std::size_t>(y) * width + x] = f(x, y);
  return std::make_shared<const Picture>(width, height, std::move(px));
}

// Each channel is reduced modulo 256; e.g. (40, 30) gives r = 370 % 256 = 114, g = 410 % 256 =
// 154, b = (54 * 5) % 256 = 14.
Color PatternColor(int x, int y) {
  const int r = (x * 7 + y * 3) % 256;
  const int g = (x * 2 + y * 11) % 256;
  const int b = ((x ^ y) * 5) % 256;
  return ColorOf(r, g, b);
}

PicturePtr PatternPicture(int width, int height) { return MakePicture(width, height, PatternColor); }

TempDir::TempDir() {
  std::random_device rd;
  // The folder name carries a number from std::random_device, so tests running side by side get
  // separate folders.
  path_ = std::filesystem::temp_directory_path() / ("tarvel-test-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

SkinRequest RequestFor(PicturePtr picture, int x, int y) {
  SkinRequest request;
  request.picture = std::move(picture);
  request.cropX = x;
  request.cropY = y;
  return request;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // directory_iterator yields entries in no set order; the sort makes the result comparable.
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path StagingFolderIn(const std::filesystem::path& skins) {
  for (const auto& e : std::filesystem::directory_iterator(skins)) {
    // rfind with position 0 is a prefix test; the first matching entry the iterator yields is
    // returned.
    if (e.path().filename().string().rfind(".tarvel-build-", 0) == 0) return e.path();
  }
  throw std::logic_error("no staging folder in " + skins.string());
}

// Top row and left column move by delta, bottom row and right column by -delta; the side columns
// exclude the corner rows, so each pixel is shaded once. A negative delta gives a sunken frame.
// Points outside the buffer are ignored.
void RefBevel(std::vector<Color>& px, int w, int h, int x1, int y1, int x2, int y2, int delta) {
  auto at = [&](int x, int y, int d) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = RefShade(px[static_cast<std::size_t>(y) * w + x], d);
  };
  for (int x = x1; x <= x2; ++x) at(x, y1, delta);
  for (int y = y1 + 1; y < y2; ++y) at(x1, y, delta);
  for (int x = x1; x <= x2; ++x) at(x, y2, -delta);
  for (int y = y1 + 1; y < y2; ++y) at(x2, y, -delta);
}

std::vector<Color> RefMainBackground(const Picture& pic, int h, int v, bool groove) {
  std::vector<Color> px(275 * 116);
  for (int y = 0; y < 116; ++y)
    for (int x = 0; x < 275; ++x) px[y * 275 + x] = pic.At(h + x, v + y);
  // Outer frame, then the frame one pixel inside it, then the two inner boxes; the groove is added
  // only when groove is set.
  RefBevel(px, 275, 116, 0, 0, 274, 115, 64);
  RefBevel(px, 275, 116, 1, 1, 273, 114, 64);
  RefBevel(px, 275, 116, 110, 25, 265, 34, 64);
  RefBevel(px, 275, 116, 23, 42, 100, 59, -64);
  if (groove) RefBevel(px, 275, 116, 15, 71, 264, 82, -64);
  return px;
}

void RefEmboss(const Picture& tmpl, std::vector<Color>& px, int w, int h, int dx, int dy, int strength) {
  for (int y = 0; y < tmpl.Height(); ++y) {
    for (int x = 0; x < tmpl.Width(); ++x) {
      const int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      Color& p = px[static_cast<std::size_t>(ty) * w + tx];
      // Only pure white and pure black template pixels shade; any other colour, such as the key
      // green, leaves the pixel as it is.
      if (tmpl.At(x, y) == 0xFFFFFF) p = RefShade(p, strength);
      if (tmpl.At(x, y) == 0) p = RefShade(p, -strength);
    }
  }
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Color RefShade(Color c, int delta) {
  // Colour is packed as ch0 + 256 ch1 + 65536 ch2. Clamping only happens in the direction of
  // delta: 0x10FF80 with +64 gives channels {192, 255 (clamped), 80}.
  int ch[3] = {c % 256, (c / 256) % 256, (c / 65536) % 256};
  for (int& v : ch) {
    v += delta;
    if (delta > 0 && v > 255) v = 255;
    if (delta < 0 && v < 0) v = 0;
  }
  return ch[0] + ch[1] * 256 + ch[2] * 65536;
}

void Put16(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  // Only the low 16 bits are written, least significant byte first.
  b[at] = v & 255;
  b[at + 1] = (v >> 8) & 255;
}

void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

std::vector<unsigned char> BmpFile(int width, int height, int bits, int compression,
                                   const std::vector<unsigned char>& extra, const std::vector<unsigned char>& data) {
  // 14-byte file header plus 40-byte info header plus the palette or masks; e.g. 8 bits with 256
  // palette entries makes extra 1024 bytes and offset 1078.
  const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(extra.size());
  std::vector<unsigned char> b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, offset + static_cast<std::uint32_t>(data.size()));
  Put32(b, 10, offset);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  Put32(b, 22, static_cast<std::uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<std::uint32_t>(bits));
  Put32(b, 30, static_cast<std::uint32_t>(compression));
  Put32(b, 34, static_cast<std::uint32_t>(data.size()));
  // Colours-used field: palette entries are 4 bytes each, so 1024 bytes of extra give 256.
  if (bits <= 8) Put32(b, 46, static_cast<std::uint32_t>(extra.size() / 4));
  std::copy(extra.begin(), extra.end(), b.begin() + 54);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

}  // namespace tarvel::test
