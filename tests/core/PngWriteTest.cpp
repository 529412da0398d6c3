#include <gtest/gtest.h>

#include <QImage>

#include <random>
#include <vector>

#include "core/PngWrite.h"

namespace tarvel {
namespace {

// Every pixel comes back from a decoder exactly, for widths whose rows are not a multiple of
// four bytes as well as for those that are.
TEST(PngWrite, DecodesToTheSamePixels) {
  std::mt19937 random(7);
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{275, 348}, std::pair{550, 84}}) {
    std::vector<Color> pixels(static_cast<std::size_t>(width * height));
    for (Color& c : pixels) c = ColorOf(random() & 255, random() & 255, random() & 255);
    const Picture picture(width, height, pixels);
    const std::vector<unsigned char> png = EncodePng(picture);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) << width << "x" << height;
    ASSERT_EQ(decoded.width(), width);
    ASSERT_EQ(decoded.height(), height);
    EXPECT_FALSE(decoded.hasAlphaChannel());
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const QRgb rgb = decoded.pixel(x, y);
        ASSERT_EQ(ColorOf(qRed(rgb), qGreen(rgb), qBlue(rgb)), picture.At(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace tarvel
