// Damaged picture files, made by mutating valid ones in many deterministic ways: each one is
// either decoded completely or refused with PictureError. (tests/fuzz has the open-ended
// libFuzzer driver for the same code.)
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <random>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

std::vector<unsigned char> Encode(const QImage& image, const char* format, bool progressive = false) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return {data.begin(), data.end()};
}

TEST(PictureRobustness, MutatedFilesDecodeWhollyOrAreRefused) {
  QImage colour(37, 23, QImage::Format_RGB32);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x) colour.setPixel(x, y, qRgb(x * 7, y * 11, (x ^ y) * 5));
  const std::vector<std::vector<unsigned char>> seeds = {
      EncodeBmp(*test::PatternPicture(37, 23)),
      Encode(colour.convertToFormat(QImage::Format_Indexed8), "bmp"),
      Encode(colour, "jpeg"),
      Encode(colour, "jpeg", true),
  };
  std::mt19937 rng(12345);
  int decoded = 0, refused = 0;
  for (const auto& seed : seeds) {
    for (int round = 0; round < 400; ++round) {
      std::vector<unsigned char> bytes = seed;
      switch (round % 4) {
        case 0:  // cut short
          bytes.resize(rng() % bytes.size());
          break;
        case 1:  // flip bytes in the header area
          for (int i = 0; i < 3; ++i) bytes[rng() % std::min<std::size_t>(bytes.size(), 64)] ^= 1u << (rng() % 8);
          break;
        case 2:  // overwrite anywhere with extreme values
          for (int i = 0; i < 4; ++i) bytes[rng() % bytes.size()] = (rng() & 1) ? 0xFF : 0x00;
          break;
        default:  // random bytes after the first few
          for (std::size_t i = 2 + rng() % 30; i < bytes.size(); i += 1 + rng() % 50) bytes[i] = rng() & 0xFF;
      }
      try {
        const PicturePtr p = DecodePicture({bytes.data(), bytes.size()}, "mutated");
        ASSERT_EQ(p->Pixels().size(), static_cast<std::size_t>(p->Width()) * p->Height());
        ASSERT_GT(p->Width(), 0);
        ++decoded;
      } catch (const PictureError&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace tarvel
