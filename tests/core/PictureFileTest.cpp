/*
 * Checks picture decoding and BMP encoding. Hand-built BMP files of each layout must decode to the
 * 3 x 2 picture kExpected. JPEGs written through Qt must decode to colours within a small
 * tolerance. Broken files must throw a PictureError whose message names the file. EncodeBmp's
 * output is checked field by field and decoded back to kExpected.
 */
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "messages/Messages.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

using Bytes = std::vector<unsigned char>;

using test::BmpFile;
using test::Put16;
using test::Put32;

// Decodes bytes held in memory, so the layout tests need no files on disk.
PicturePtr Decode(const Bytes& b) { return DecodePicture({b.data(), b.size()}, "test.bmp"); }

// The expected 3 x 2 picture every hand-made file below encodes, top row first.
const Color kExpected[2][3] = {
    {ColorOf(255, 0, 0), ColorOf(0, 255, 0), ColorOf(0, 0, 255)},
    {ColorOf(255, 255, 255), ColorOf(0, 0, 0), ColorOf(128, 64, 32)},
};

// A wrong size stops the helper before the loop could read outside the picture; each wrong pixel
// is reported with its x,y.
void ExpectPicture(const PicturePtr& p) {
  ASSERT_EQ(p->Width(), 3);
  ASSERT_EQ(p->Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(p->At(x, y), kExpected[y][x]) << x << "," << y;
}

// Entry index is y * 3 + x of kExpected, so 0 is red, 3 white and 5 is (128, 64, 32); each entry
// is stored blue, green, red, then a zero byte.
Bytes Palette() {
  Bytes pal;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Color c = kExpected[y][x];
      pal.insert(pal.end(), {static_cast<unsigned char>(Blue(c)), static_cast<unsigned char>(Green(c)),
                             static_cast<unsigned char>(Red(c)), 0});
    }
  return pal;
}

TEST(LoadPicture, DecodesEveryBmpLayoutExactly) {
  // 24 bits, bottom-up: the bottom row is stored first, rows padded to 4 bytes.
  const Bytes rows24 = {255, 255, 255, 0, 0, 0, 32, 64, 128, 0, 0, 0,
                        0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
  // Each row is 3 x 3 = 9 bytes plus 3 zeros to reach 12, and the bytes 32, 64, 128 read
  // blue-green-red give ColorOf(128, 64, 32).
  ExpectPicture(Decode(BmpFile(3, 2, 24, 0, {}, rows24)));
  // 24 bits, top-down (negative height).
  const Bytes topDown24 = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                           255, 255, 255, 0, 0, 0, 32, 64, 128, 0, 0, 0};
  ExpectPicture(Decode(BmpFile(3, -2, 24, 0, {}, topDown24)));
  // 32 bits, plain.
  const Bytes rows32 = {255, 255, 255, 0, 0, 0, 0, 0, 32, 64, 128, 0,
                        0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  ExpectPicture(Decode(BmpFile(3, 2, 32, 0, {}, rows32)));
  // 8 bits with a palette of the six colours, indices 0..5.
  ExpectPicture(Decode(BmpFile(3, 2, 8, 0, Palette(), {3, 4, 5, 0, 0, 1, 2, 0})));
  // 8 bits, run-length encoded: each row as one literal run, then end of line / end of file.
  ExpectPicture(Decode(BmpFile(3, 2, 8, 1, Palette(), {0, 3, 3, 4, 5, 0, 0, 0, 0, 3, 0, 1, 2, 0, 0, 0, 0, 1})));
  // 4 bits: two pixels per byte.
  ExpectPicture(Decode(BmpFile(3, 2, 4, 0, Palette(), {0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0})));
}

TEST(LoadPicture, DecodesLowDepthsAndBitFields) {
  // 1 bit: black and white.
  Bytes pal2 = {0, 0, 0, 0, 255, 255, 255, 0};
  // Most significant bit first, bottom row stored first: 0b010 makes the bottom row black, white,
  // black and 0b101 the top row white, black, white.
  const PicturePtr mono = Decode(BmpFile(3, 2, 1, 0, pal2, {0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0}));
  EXPECT_EQ(mono->At(0, 0), kWhite);
  EXPECT_EQ(mono->At(1, 0), kBlack);
  EXPECT_EQ(mono->At(2, 0), kWhite);
  EXPECT_EQ(mono->At(1, 1), kWhite);
  // 16 bits, 5-5-5: full-scale channels come out as 255.
  const Bytes rows16 = {0xFF, 0x7F, 0x00, 0x00, 0x00, 0x7C, 0, 0, 0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0, 0};
  // Little-endian words with blue in the low five bits, then green, then red: the top row, stored
  // second, is 0x001F, 0x03E0, 0x7C00, and the bottom row starts with 0x7FFF.
  const PicturePtr p16 = Decode(BmpFile(3, 2, 16, 0, {}, rows16));
  EXPECT_EQ(p16->At(0, 0), ColorOf(0, 0, 255));
  EXPECT_EQ(p16->At(1, 0), ColorOf(0, 255, 0));
  EXPECT_EQ(p16->At(2, 0), ColorOf(255, 0, 0));
  EXPECT_EQ(p16->At(0, 1), kWhite);
  // 16 bits with 5-6-5 bit fields.
  Bytes masks(12, 0);
  // Compression 3 reads three 32-bit masks, red, green and blue, stored where a palette would go.
  Put32(masks, 0, 0xF800);
  Put32(masks, 4, 0x07E0);
  Put32(masks, 8, 0x001F);
  const Bytes rows565 = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0};
  Bytes file = BmpFile(3, 2, 16, 3, masks, rows565);
  const PicturePtr p565 = Decode(file);
  EXPECT_EQ(p565->At(0, 0), ColorOf(255, 0, 0));
  EXPECT_EQ(p565->At(1, 0), ColorOf(0, 255, 0));
  EXPECT_EQ(p565->At(2, 0), ColorOf(0, 0, 255));
}

// Quality 100 keeps the decoded colours within the tolerance the test allows; a failed write is
// reported, but the bytes are still returned.
Bytes Jpeg(const QImage& image, bool progressive) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(100);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image));
  return Bytes(data.begin(), data.end());
}

TEST(LoadPicture, DecodesJpegBaselineProgressiveAndGrey) {
  QImage colour(40, 24, QImage::Format_RGB32);
  colour.fill(QColor(200, 100, 50));
  QImage grey(40, 24, QImage::Format_Grayscale8);
  grey.fill(QColor(90, 90, 90));
  struct Case {
    QImage image;
    bool progressive;
    Color want;
  } cases[] = {{colour, false, ColorOf(200, 100, 50)},
               {colour, true, ColorOf(200, 100, 50)},
               {grey, false, ColorOf(90, 90, 90)}};
  for (const Case& c : cases) {
    const Bytes bytes = Jpeg(c.image, c.progressive);
    const PicturePtr p = DecodePicture({bytes.data(), bytes.size()}, "t.jpg");
    ASSERT_EQ(p->Width(), 40);
    ASSERT_EQ(p->Height(), 24);
    // The centre pixel is read, and each channel may differ by 3 because JPEG is lossy.
    const Color got = p->At(20, 12);
    EXPECT_NEAR(Red(got), Red(c.want), 3);
    EXPECT_NEAR(Green(got), Green(c.want), 3);
    EXPECT_NEAR(Blue(got), Blue(c.want), 3);
  }
}

// Each case is loaded from a file on disk, because the message must contain that path; any case
// that loads counts as a failure.
TEST(LoadPicture, RefusesBadFilesWithAMessageNamingThem) {
  const Bytes good24 = BmpFile(3, 2, 24, 0, {}, Bytes(24, 7));
  Bytes truncated = good24;
  truncated.resize(good24.size() - 5);
  Bytes zeroWidth = BmpFile(0, 2, 24, 0, {}, Bytes(24, 7));
  // A header claiming 30000 x 30000 pixels in a file of a few bytes: refused from the header.
  Bytes huge = BmpFile(30000, 30000, 24, 0, {}, Bytes(24, 7));
  // The stream {0, 1} is the end-of-bitmap escape, with no pixels before it.
  Bytes hugeRle = BmpFile(30000, 30000, 8, 1, Palette(), {0, 1});
  // Run-length streams that stop before the last row: a few bytes must not stand for a
  // picture of 196 megapixels, and a cut stream is no picture either.
  Bytes earlyEndRle = BmpFile(14000, 14000, 8, 1, Palette(), {0, 1});
  // The first row and its end-of-line escape are whole, but the stream stops at the second row's
  // literal-run header, before its pixels.
  Bytes cutRle = BmpFile(3, 2, 8, 1, Palette(), {0, 3, 3, 4, 5, 0, 0, 0, 0, 3});
  Bytes tooWide = BmpFile(kMaxPictureWidth + 1, 1, 24, 0, {}, Bytes(24, 7));
  Bytes badDepth = BmpFile(3, 2, 7, 0, {}, Bytes(24, 7));
  QImage img(64, 64, QImage::Format_RGB32);
  img.fill(Qt::red);
  Bytes jpeg = Jpeg(img, false);
  Bytes jpegCut(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() * 2 / 3));
  // Dropping the last two bytes removes the end-of-image marker.
  Bytes jpegNoEnd(jpeg.begin(), jpeg.end() - 2);
  Bytes progressiveCut = Jpeg(img, true);
  progressiveCut.resize(progressiveCut.size() / 2);
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"bmp magic only", Bytes{'B', 'M'}},
      {"truncated bmp", truncated},
      {"zero width", zeroWidth},
      {"huge header", huge},
      {"huge rle header", hugeRle},
      {"rle ending at once", earlyEndRle},
      {"rle cut short", cutRle},
      {"too wide", tooWide},
      {"bad depth", badDepth},
      {"jpeg cut", jpegCut},
      {"jpeg without end marker", jpegNoEnd},
      {"progressive jpeg cut", progressiveCut},
  };
  test::TempDir dir;
  for (const auto& [label, bytes] : cases) {
    const auto file = dir.Path() / (std::string(label) + ".bin");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    try {
      LoadPicture(file);
      ADD_FAILURE() << label << " was accepted";
    } catch (const PictureError& e) {
      EXPECT_NE(MessageOf(e).find(file.string()), std::string::npos) << label << ": " << MessageOf(e);
    }
  }
  EXPECT_THROW(LoadPicture(dir.Path() / "missing.bmp"), PictureError);
}

TEST(SavePicture, WritesTheExact24BitLayout) {
  const PicturePtr pic = test::MakePicture(3, 2, [](int x, int y) { return kExpected[y][x]; });
  const Bytes b = EncodeBmp(*pic);
  ASSERT_EQ(b.size(), 14u + 40u + 2u * 12u);  // rows of 9 bytes padded to 12
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; };
  // Offsets: 2 file size, 6 reserved, 10 pixel start (54 = 14 + 40), 14 info header size, 18
  // width, 22 height (positive, so rows run bottom-up), 28 bits per pixel, 30 compression, where 0
  // is none.
  EXPECT_EQ(u32(2), b.size());
  EXPECT_EQ(u32(6), 0u);
  EXPECT_EQ(u32(10), 54u);
  EXPECT_EQ(u32(14), 40u);
  EXPECT_EQ(u32(18), 3u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ(u32(30), 0u);
  // Bottom row first, blue-green-red.
  const Bytes firstRow(b.begin() + 54, b.begin() + 66);
  EXPECT_EQ(firstRow, (Bytes{255, 255, 255, 0, 0, 0, 32, 64, 128, 0, 0, 0}));
  ExpectPicture(Decode(b));

  test::TempDir dir;
  // A missing folder throws BuildError, not PictureError.
  EXPECT_THROW(SavePicture(*pic, dir.Path() / "no" / "such" / "x.bmp"), BuildError);
}

}  // namespace
}  // namespace tarvel
