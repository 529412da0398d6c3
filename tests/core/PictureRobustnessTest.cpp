// Damaged picture files, made by mutating valid ones in many deterministic ways: each one is
// either decoded completely or refused with PictureError. (tests/fuzz has the open-ended
// libFuzzer driver for the same code.)
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "messages/Messages.h"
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

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data, bool goodCrc = true) {
  return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
         BigEndian(Crc32(type + data) ^ (goodCrc ? 0u : 1u));
}

std::string Zlib(const std::string& raw) {
  const QByteArray packed = qCompress(QByteArray::fromStdString(raw));
  return packed.toStdString().substr(4);  // qCompress puts the length in front of the zlib stream
}

// A grey 8 x 8 PNG with an iCCP chunk libpng warns about ("known incorrect" or "bad" profile),
// its image data's check sum right or wrong.
std::vector<unsigned char> WarnedPng(bool goodImageData) {
  std::string rows;
  for (int y = 0; y < 8; ++y) rows += std::string(1, '\0') + std::string(8, '\x80');
  const std::string header = BigEndian(8) + BigEndian(8) + std::string("\x08\x00\x00\x00\x00", 5);
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
                          Chunk("iCCP", std::string("bad\0\0", 5) + Zlib("x")) +
                          Chunk("IDAT", Zlib(rows), goodImageData) + Chunk("IEND", "");
  return {png.begin(), png.end()};
}

// What a picture library says while decoding never reaches the terminal: a picture that
// decodes drops its warnings, and one that fails carries the library's reason in its message.
// Nothing takes the standard error stream away while a decoder runs, so a sanitizer's report
// from inside a library stays visible.
TEST(PictureRobustness, LibraryWarningsAreNotPrintedAndErrorsBecomeTheReason) {
  testing::internal::CaptureStderr();
  const std::vector<unsigned char> warned = WarnedPng(true);
  const PicturePtr picture = DecodePicture({warned.data(), warned.size()}, "warned.png");
  EXPECT_EQ(picture->Width(), 8);
  EXPECT_EQ(picture->At(3, 3), ColorOf(0x80, 0x80, 0x80));

  const std::vector<unsigned char> broken = WarnedPng(false);
  std::string reason;
  try {
    DecodePicture({broken.data(), broken.size()}, "broken.png");
  } catch (const PictureError& e) {
    reason = MessageOf(e);
  }
  std::fputs("after the decodes\n", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after the decodes\n");
  EXPECT_NE(reason.find("broken.png"), std::string::npos) << reason;
  EXPECT_NE(reason.find("CRC"), std::string::npos) << reason;
}

}  // namespace
}  // namespace tarvel
