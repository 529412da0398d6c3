// Zooming pictures out: the fill zoom and its percentages, the reduction filter in linear light
// (expected values computed here from the sRGB formulas) checked across and down alike, and
// loading a JPEG at a zoom through the decoder's reduced sizes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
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

// The spread of an output's grey levels (its red channel) over the pixels where keep says so.
double GreySpread(const Picture& picture, const std::function<bool(int, int)>& keep) {
  double sum = 0, squares = 0;
  int n = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      if (!keep(x, y)) continue;
      const double v = Red(picture.At(x, y));
      sum += v, squares += v * v, ++n;
    }
  return n ? std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n))) : 0;
}

// Where a row of lights rising from 0 to 1 crosses half, in output pixels from the row's start
// (pixel i spans i to i + 1), between the two pixels around it.
double HalfLightCrossing(const std::vector<double>& lights) {
  for (std::size_t i = 1; i < lights.size(); ++i)
    if (lights[i - 1] < 0.5 && lights[i] >= 0.5)
      return static_cast<double>(i) - 0.5 + (0.5 - lights[i - 1]) / (lights[i] - lights[i - 1]);
  return -1;
}

TEST(PictureScale, FinePatternsBecomeTheirMeanInLinearLight) {
  // Stripes of one and two pixels and a checkerboard of black and white, across and down,
  // zoomed to 10 % and to the fill zoom of a 1600 x 1200 picture (a ratio that is not whole,
  // and not the same across and down): a flat grey of half the light, not moire and not the
  // coded mean 128.
  const int expected = FromLight(0.5);
  ASSERT_EQ(expected, 188);
  const struct {
    const char* name;
    std::function<Color(int, int)> f;
  } patterns[] = {
      {"columns", [](int x, int) { return x % 2 ? kWhite : kBlack; }},
      {"rows", [](int, int y) { return y % 2 ? kWhite : kBlack; }},
      {"checkerboard", [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; }},
      {"2-pixel columns", [](int x, int) { return x % 4 < 2 ? kWhite : kBlack; }},
      {"2-pixel rows", [](int, int y) { return y % 4 < 2 ? kWhite : kBlack; }},
  };
  const PictureSize fill = ZoomedSize(1600, 1200, FillZoom(1600, 1200));
  for (const auto& p : patterns) {
    SCOPED_TRACE(p.name);
    const PicturePtr tenth = ScalePicture(test::MakePicture(1000, 700, p.f), 100, 70);
    ASSERT_EQ(tenth->Width(), 100);
    ASSERT_EQ(tenth->Height(), 70);
    const PicturePtr filled = ScalePicture(test::MakePicture(1600, 1200, p.f), fill.width, fill.height);
    for (const PicturePtr& zoomed : {tenth, filled}) {
      // Within the filter's reach of the picture's edge (three output pixels) the pattern is
      // cut short and its mean only roughly kept: a seam no wider than that, faint on the
      // whole.
      auto inside = [&](int x, int y) { return x >= 3 && y >= 3 && x < zoomed->Width() - 3 && y < zoomed->Height() - 3; };
      int worstInside = 0, worstEdge = 0;
      for (int y = 0; y < zoomed->Height(); ++y)
        for (int x = 0; x < zoomed->Width(); ++x) {
          int& worst = inside(x, y) ? worstInside : worstEdge;
          worst = std::max(worst, std::abs(Red(zoomed->At(x, y)) - expected));
        }
      EXPECT_LE(worstInside, 1) << zoomed->Width();
      EXPECT_LE(worstEdge, 20) << zoomed->Width();
      EXPECT_LE(GreySpread(*zoomed, [](int, int) { return true; }), 1.5) << zoomed->Width();
    }
  }
  // Stripes 3 pixels apart at a ratio that is not whole: the row as a whole keeps a third of
  // the light, and so does the column.
  const PicturePtr thirds = ScalePicture(
      test::MakePicture(999, 300, [](int x, int) { return x % 3 == 0 ? kWhite : kBlack; }), 140, 42);
  double light = 0;
  for (int x = 0; x < 140; ++x) light += ToLight(Red(thirds->At(x, 10)));
  EXPECT_NEAR(light / 140, 1.0 / 3, 0.005);
  const PicturePtr thirdsDown = ScalePicture(
      test::MakePicture(300, 999, [](int, int y) { return y % 3 == 0 ? kWhite : kBlack; }), 42, 140);
  light = 0;
  for (int y = 0; y < 140; ++y) light += ToLight(Red(thirdsDown->At(10, y)));
  EXPECT_NEAR(light / 140, 1.0 / 3, 0.005);
}

TEST(PictureScale, AZonePlateLosesTheRingsTheZoomCannotHold) {
  // Rings whose frequency grows with the distance from the centre, up to the source's finest
  // at the corners, and one as a stretched ellipse so that the rows and the columns reduce by
  // different ratios. Where the rings are finer than twice what the output can hold, the
  // output is flat grey; the coarse rings near the centre, which it can hold, keep their swing.
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{"square", 1600, 1600}, {"wide", 2400, 1200}, {"tall", 1000, 1800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double cx = c.width / 2.0, cy = c.height / 2.0;
    const double corner = cx * cx + cy * cy;
    // A phase of pi k r^2 has the local frequency k r cycles a pixel: half a cycle at the corners.
    const double k = 0.5 / std::sqrt(corner);
    auto frequency = [&](double x, double y) { return k * std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)); };
    const PicturePtr plate = test::MakePicture(c.width, c.height, [&](int x, int y) {
      const double r2 = (x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy);
      return Grey(FromLight(0.5 + 0.5 * std::cos(std::numbers::pi * k * r2)));
    });
    const PictureSize fill = ZoomedSize(c.width, c.height, FillZoom(c.width, c.height));
    const PicturePtr zoomed = ScalePicture(plate, fill.width, fill.height);
    const double rx = static_cast<double>(c.width) / fill.width, ry = static_cast<double>(c.height) / fill.height;
    const double held = 0.5 / std::max(rx, ry);  // the finest frequency the output holds, in source cycles per pixel
    auto source = [&](int x, int y) { return std::pair{(x + 0.5) * rx, (y + 0.5) * ry}; };
    const double fine = GreySpread(*zoomed, [&](int x, int y) {
      const auto [sx, sy] = source(x, y);
      return frequency(sx, sy) > 2 * held;
    });
    EXPECT_LE(fine, 3.0);
    const double coarse = GreySpread(*zoomed, [&](int x, int y) {
      const auto [sx, sy] = source(x, y);
      return frequency(sx, sy) < 0.3 * held;
    });
    EXPECT_GT(coarse, 30.0);
  }
}

TEST(PictureScale, FlatAreasKeepTheirExactColour) {
  // Every grey level and a tint of each, zoomed to sizes whose ratios are whole, not whole and
  // different across and down.
  const PictureSize sizes[] = {{32, 24}, {21, 17}, {50, 13}, {7, 40}};
  for (int level = 0; level < 256; ++level) {
    for (const Color colour : {Grey(level), ColorOf(level, 255 - level, (level * 7) % 256)}) {
      const PicturePtr flat = SolidPicture(64, 48, colour);
      for (const PictureSize& size : sizes) {
        const PicturePtr zoomed = ScalePicture(flat, size.width, size.height);
        for (int y = 0; y < size.height; ++y)
          for (int x = 0; x < size.width; ++x)
            ASSERT_EQ(zoomed->At(x, y), colour) << level << " at " << size.width << "x" << size.height;
      }
    }
  }
}

TEST(PictureScale, AStepEdgeKeepsItsPlace) {
  // A black-to-white edge, across (a vertical edge) and down (a horizontal one), at ratios that
  // are and are not whole: the output's light crosses half where the edge falls in output
  // pixels, within a tenth of a pixel, and both sides stay flat away from it. Its own size is
  // the same picture, and nothing is enlarged.
  const struct {
    int source, output, edge;
  } cases[] = {{600, 300, 300}, {600, 300, 301}, {1000, 347, 420}, {999, 140, 123}, {700, 463, 350}};
  for (const auto& c : cases) {
    for (const bool across : {true, false}) {
      SCOPED_TRACE(std::to_string(c.source) + "->" + std::to_string(c.output) + " edge " + std::to_string(c.edge) +
                   (across ? " across" : " down"));
      const int other = 30;
      const PicturePtr picture = across ? test::MakePicture(c.source, other, [&](int x, int) { return x >= c.edge ? kWhite : kBlack; })
                                        : test::MakePicture(other, c.source, [&](int, int y) { return y >= c.edge ? kWhite : kBlack; });
      const PicturePtr zoomed = across ? ScalePicture(picture, c.output, other / 2) : ScalePicture(picture, other / 2, c.output);
      std::vector<double> lights;
      for (int i = 0; i < c.output; ++i) lights.push_back(ToLight(Red(across ? zoomed->At(i, 7) : zoomed->At(7, i))));
      const double ratio = static_cast<double>(c.source) / c.output;
      EXPECT_NEAR(HalfLightCrossing(lights), c.edge / ratio, 0.1);
      // Past the filter's reach (three lobes, three output pixels) each side is its own colour.
      const int reach = 4;
      const int at = static_cast<int>(c.edge / ratio);
      for (int i = 0; i < c.output; ++i) {
        if (std::abs(i - at) <= reach) continue;
        EXPECT_EQ(lights[static_cast<std::size_t>(i)], i < at ? 0.0 : 1.0) << i;
      }
    }
  }
  const PicturePtr small = test::MakePicture(3, 1, [](int x, int) { return Grey(x * 50); });
  EXPECT_EQ(ScalePicture(small, 3, 1), small);
  EXPECT_EQ(ScalePicture(small, 6, 2)->Width(), 3);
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
