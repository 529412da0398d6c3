// Zooming pictures out: the fill zoom and its percentages, area averaging in linear light
// (expected values computed here from the sRGB formulas), and loading a JPEG at a zoom
// through the decoder's reduced sizes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cmath>
#include <fstream>
#include <vector>

#include "core/PictureFile.h"
#include "core/PictureScale.h"
#include "core/SkinRequest.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

double ToLight(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
int FromLight(double light) {
  const double v = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(v * 255));
}
Color Grey(int v) { return ColorOf(v, v, v); }

TEST(PictureScale, FillZoomJustFillsTheFrame) {
  const struct {
    int width, height;
    PictureSize filled;
    int lowestPercent;
  } cases[] = {
      {4000, 3000, {463, 347}, 12},   // landscape photo: the height limits
      {3000, 4000, {278, 371}, 10},   // portrait photo: the width limits
      {6016, 4016, {520, 347}, 9},    // 24 megapixels
      {469, 450, {362, 347}, 78},     // the sample picture
      {278, 347, {278, 347}, 100},    // already just filling
      {200, 900, {200, 900}, 100},    // too narrow: never enlarged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const double fill = FillZoom(c.width, c.height);
    EXPECT_EQ(ZoomedSize(c.width, c.height, fill), c.filled);
    EXPECT_EQ(LowestZoomPercent(c.width, c.height), c.lowestPercent);
    // The lowest whole percentage still gives a picture the build accepts, unless the
    // picture never filled the frame.
    const PictureSize lowest = ZoomedSize(c.width, c.height, c.lowestPercent / 100.0);
    if (FillsFrame(c.width, c.height)) EXPECT_TRUE(FillsFrame(lowest.width, lowest.height));
    EXPECT_EQ(ZoomedSize(c.width, c.height, ZoomFactor({true, 100}, c.width, c.height)), c.filled);
  }
  EXPECT_EQ(ZoomedSize(4000, 3000, ZoomFactor({false, 50}, 4000, 3000)), (PictureSize{2000, 1500}));
}

TEST(PictureScale, FinePatternsBecomeTheirMeanInLinearLight) {
  // One-pixel stripes and a checkerboard of black and white, zoomed to 10 %: a flat grey
  // of half the light, not moire and not the coded mean 128.
  const int expected = FromLight(0.5);
  ASSERT_EQ(expected, 188);
  const struct {
    const char* name;
    std::function<Color(int, int)> f;
  } patterns[] = {
      {"columns", [](int x, int) { return x % 2 ? kWhite : kBlack; }},
      {"rows", [](int, int y) { return y % 2 ? kWhite : kBlack; }},
      {"checkerboard", [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; }},
  };
  for (const auto& p : patterns) {
    SCOPED_TRACE(p.name);
    const PicturePtr zoomed = ScalePicture(test::MakePicture(1000, 700, p.f), 100, 70);
    ASSERT_EQ(zoomed->Width(), 100);
    ASSERT_EQ(zoomed->Height(), 70);
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 100; ++x) ASSERT_EQ(zoomed->At(x, y), Grey(expected)) << x << "," << y;
  }
  // Stripes 3 pixels apart at a ratio that is not whole: output pixels mix them in different
  // shares, but the row as a whole keeps a third of the light.
  const PicturePtr thirds = ScalePicture(
      test::MakePicture(999, 300, [](int x, int) { return x % 3 == 0 ? kWhite : kBlack; }), 140, 42);
  double light = 0;
  for (int x = 0; x < 140; ++x) light += ToLight(Red(thirds->At(x, 10)));
  EXPECT_NEAR(light / 140, 1.0 / 3, 0.005);
}

TEST(PictureScale, FlatAreasKeepTheirExactColour) {
  // 256 blocks of 4 x 4, one per grey level (and a tint), halved and quartered.
  auto block = [](int x, int y) {
    const int level = (y / 4) * 16 + x / 4;
    return ColorOf(level, 255 - level, (level * 7) % 256);
  };
  const PicturePtr picture = test::MakePicture(64, 64, block);
  for (int size : {32, 16}) {
    const PicturePtr zoomed = ScalePicture(picture, size, size);
    const int step = 64 / size;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) ASSERT_EQ(zoomed->At(x, y), block(x * step, y * step)) << size;
  }
}

TEST(PictureScale, PartlyCoveredPixelsCountByTheirShare) {
  // Three pixels into two: the middle one is split half and half.
  const int a = 10, b = 200, c = 90;
  const PicturePtr picture = test::MakePicture(3, 1, [&](int x, int) { return Grey(x == 0 ? a : x == 1 ? b : c); });
  const PicturePtr zoomed = ScalePicture(picture, 2, 1);
  EXPECT_EQ(zoomed->At(0, 0), Grey(FromLight((ToLight(a) + 0.5 * ToLight(b)) / 1.5)));
  EXPECT_EQ(zoomed->At(1, 0), Grey(FromLight((0.5 * ToLight(b) + ToLight(c)) / 1.5)));
  // Its own size is the same picture, and nothing is enlarged.
  EXPECT_EQ(ScalePicture(picture, 3, 1), picture);
  EXPECT_EQ(ScalePicture(picture, 6, 2)->Width(), 3);
}

// A photo-like picture of flat blocks in the format (JPEG, or lossy WebP), a JPEG stored
// turned for Exif orientation 6 when turned is set.
std::vector<unsigned char> BlockJpeg(int width, int height, bool turned, const std::function<QRgb(int, int)>& colour,
                                     const char* format = "jpeg") {
  QImage upright(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) upright.setPixel(x, y, colour(x, y));
  const QImage stored = turned ? upright.transformed(QTransform().rotate(-90)) : upright;
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(95);
  EXPECT_TRUE(writer.write(stored));
  std::vector<unsigned char> jpeg(data.begin(), data.end());
  if (!turned) return jpeg;
  // An APP1 Exif segment whose one entry is orientation 6, right after start-of-image.
  const std::vector<unsigned char> app1 = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                                           1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

TEST(PictureScale, JpegAndWebpLoadAtAZoomThroughReducedDecoding) {
  auto colour = [](int x, int y) { return qRgb(30 + (x / 100) * 25, 220 - (y / 100) * 12, ((x / 100) * 41 + (y / 100) * 67) % 200 + 20); };
  test::TempDir dir;
  const struct {
    const char* name;
    int width, height;
    bool turned;
    ZoomChoice zoom;
    const char* format = "jpeg";
  } cases[] = {
      {"landscape fill", 1600, 1200, false, {true, 100}},
      {"landscape 40 %", 1600, 1200, false, {false, 40}},
      {"portrait turned by Exif, fill", 800, 1600, true, {true, 100}},
      // libwebp's own scaling decodes at the fewest eighths that cover the zoomed size.
      {"WebP fill", 1600, 1200, false, {true, 100}, "webp"},
      {"WebP 40 %", 1600, 1200, false, {false, 40}, "webp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = BlockJpeg(c.width, c.height, c.turned, colour, c.format);
    const auto file = dir.Path() / (std::string(c.name) + ".jpg");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const ZoomedPicture zoomed = LoadZoomedPicture(file, c.zoom);
    EXPECT_EQ(zoomed.loadedSize, (PictureSize{c.width, c.height}));
    const PictureSize expected = ZoomedSize(c.width, c.height, ZoomFactor(c.zoom, c.width, c.height));
    ASSERT_EQ(zoomed.picture->Width(), expected.width);
    ASSERT_EQ(zoomed.picture->Height(), expected.height);
    EXPECT_DOUBLE_EQ(zoomed.zoom, ZoomFactor(c.zoom, c.width, c.height));
    // Each block's centre keeps the block's colour (JPEG's own error aside).
    for (int by = 0; by < c.height / 100; ++by)
      for (int bx = 0; bx < c.width / 100; ++bx) {
        const int x = static_cast<int>((bx * 100 + 50) * zoomed.zoom), y = static_cast<int>((by * 100 + 50) * zoomed.zoom);
        const Color got = zoomed.picture->At(x, y);
        const QRgb want = colour(bx * 100 + 50, by * 100 + 50);
        EXPECT_NEAR(Red(got), qRed(want), 6) << bx << "," << by;
        EXPECT_NEAR(Green(got), qGreen(want), 6) << bx << "," << by;
        EXPECT_NEAR(Blue(got), qBlue(want), 6) << bx << "," << by;
      }
  }
  // At 100 % it is the picture LoadPicture gives, and below fill the zoom is refused with the
  // lowest percentage before any decoding.
  const auto file = dir.Path() / "landscape fill.jpg";
  const PicturePtr whole = LoadPicture(file);
  EXPECT_EQ(LoadZoomedPicture(file, {false, 100}).picture->Pixels(), whole->Pixels());
  try {
    LoadZoomedPicture(file, {false, 20});
    ADD_FAILURE() << "20 % accepted";
  } catch (const ZoomOutOfRange& e) {
    EXPECT_EQ(e.lowestPercent, 29);
  }
}

}  // namespace
}  // namespace tarvel
