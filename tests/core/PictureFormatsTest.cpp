// PNG, GIF, WebP and TIFF pictures, and Exif orientation: a table of fixtures made here (by
// Qt's writers, or by hand where a writer cannot make them: GIF, and the Exif data added to
// JPEG, PNG and WebP files), each loaded to its expected pixels and built into the expected
// main.bmp; and header bombs of every format refused from the header.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/PictureHeaders.h"
#include "messages/Messages.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel {
namespace {

using Bytes = std::vector<unsigned char>;

// The upright test picture: 9 x 11 flat blocks of 32 x 32 pixels (288 x 352, larger than
// the 277 x 346 frame), each block its own colour, so lossy codings keep block centres and a
// turned or mirrored picture shows at once.
constexpr int kBlock = 32, kBlocksX = 9, kBlocksY = 11;
constexpr int kWidth = kBlock * kBlocksX, kHeight = kBlock * kBlocksY;

QRgb BlockColour(int bx, int by) {
  return qRgb(20 + bx * 26, 230 - by * 19, (bx * 53 + by * 97) % 200 + 30);
}
int BlockAlpha(int bx, int by) { return (bx * 7 + by * 13) % 4 == 0 ? 0 : 255 - ((bx + by) % 3) * 100; }

QImage Upright() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, BlockColour(x / kBlock, y / kBlock));
  return image;
}

// The image stored so that orientation o shows it upright (the inverse of Exif's turn).
QImage StoredFor(const QImage& upright, int orientation) {
  switch (orientation) {
    case 3: return upright.transformed(QTransform().rotate(180));
    case 6: return upright.transformed(QTransform().rotate(-90));  // shown turned 90 clockwise
    case 8: return upright.transformed(QTransform().rotate(90));
    default: return upright;
  }
}

Bytes Write(const QImage& image, const char* format, int quality = -1) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
  return Bytes(data.begin(), data.end());
}

void Append(Bytes& b, std::initializer_list<unsigned> bytes) {
  for (unsigned v : bytes) b.push_back(static_cast<unsigned char>(v));
}
void AppendLe16(Bytes& b, unsigned v) { Append(b, {v & 255, (v >> 8) & 255}); }
void AppendLe32(Bytes& b, std::uint32_t v) { Append(b, {v & 255, (v >> 8) & 255, (v >> 16) & 255, v >> 24}); }
void AppendBe32(Bytes& b, std::uint32_t v) { Append(b, {v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255}); }

// Exif data: a little-endian TIFF structure whose one directory entry is the orientation.
Bytes ExifTiff(int orientation) {
  Bytes t = {'I', 'I', 42, 0};
  AppendLe32(t, 8);
  AppendLe16(t, 1);
  AppendLe16(t, 274);  // Orientation
  AppendLe16(t, 3);    // SHORT
  AppendLe32(t, 1);
  AppendLe16(t, static_cast<unsigned>(orientation));
  AppendLe16(t, 0);
  AppendLe32(t, 0);  // no further directory
  return t;
}

// A JPEG with an APP1 Exif segment right after its start-of-image marker.
Bytes JpegWithOrientation(const QImage& stored, int orientation) {
  const Bytes jpeg = Write(stored, "jpeg", 100);
  const Bytes tiff = ExifTiff(orientation);
  Bytes app1 = {0xFF, 0xE1};
  const unsigned length = 2 + 6 + static_cast<unsigned>(tiff.size());
  Append(app1, {length >> 8, length & 255, 'E', 'x', 'i', 'f', 0, 0});
  app1.insert(app1.end(), tiff.begin(), tiff.end());
  Bytes out(jpeg.begin(), jpeg.begin() + 2);
  out.insert(out.end(), app1.begin(), app1.end());
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

std::uint32_t Crc32(const unsigned char* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A PNG with an eXIf chunk after its IHDR chunk.
Bytes PngWithOrientation(const QImage& stored, int orientation) {
  const Bytes png = Write(stored, "png");
  const Bytes tiff = ExifTiff(orientation);
  Bytes chunk;
  AppendBe32(chunk, static_cast<std::uint32_t>(tiff.size()));
  Append(chunk, {'e', 'X', 'I', 'f'});
  chunk.insert(chunk.end(), tiff.begin(), tiff.end());
  AppendBe32(chunk, Crc32(chunk.data() + 4, chunk.size() - 4));
  Bytes out(png.begin(), png.begin() + 33);
  out.insert(out.end(), chunk.begin(), chunk.end());
  out.insert(out.end(), png.begin() + 33, png.end());
  return out;
}

// A lossless WebP in the extended layout (VP8X) with an EXIF chunk after the image.
Bytes WebpWithOrientation(const QImage& stored, int orientation) {
  const Bytes simple = Write(stored, "webp", 100);
  EXPECT_EQ(std::string(simple.begin() + 12, simple.begin() + 16), "VP8L");
  const Bytes tiff = ExifTiff(orientation);
  Bytes body = {'W', 'E', 'B', 'P', 'V', 'P', '8', 'X'};
  AppendLe32(body, 10);
  Append(body, {0x08, 0, 0, 0});
  const unsigned w = static_cast<unsigned>(stored.width() - 1), h = static_cast<unsigned>(stored.height() - 1);
  Append(body, {w & 255, (w >> 8) & 255, w >> 16, h & 255, (h >> 8) & 255, h >> 16});
  body.insert(body.end(), simple.begin() + 12, simple.end());
  Append(body, {'E', 'X', 'I', 'F'});
  AppendLe32(body, static_cast<std::uint32_t>(tiff.size()));
  body.insert(body.end(), tiff.begin(), tiff.end());
  if (tiff.size() & 1) body.push_back(0);
  Bytes out = {'R', 'I', 'F', 'F'};
  AppendLe32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A GIF of the frames (at most 256 colours each, one global colour table from the first),
// coded as 9-bit LZW literals with a clear code every 250 pixels, so no dictionary is needed.
// transparent >= 0 marks that colour index transparent in the first frame.
Bytes GifFile(const std::vector<QImage>& frames, int transparent) {
  const QImage first = frames[0];
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  AppendLe16(b, static_cast<unsigned>(first.width()));
  AppendLe16(b, static_cast<unsigned>(first.height()));
  Append(b, {0xF7, 0, 0});
  const QList<QRgb> table = first.colorTable();
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < table.size() ? table[i] : 0;
    Append(b, {static_cast<unsigned>(qRed(c)), static_cast<unsigned>(qGreen(c)), static_cast<unsigned>(qBlue(c))});
  }
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const QImage& frame = frames[f];
    if (f == 0 && transparent >= 0) Append(b, {0x21, 0xF9, 4, 1, 0, 0, static_cast<unsigned>(transparent), 0});
    Append(b, {0x2C, 0, 0, 0, 0});
    AppendLe16(b, static_cast<unsigned>(frame.width()));
    AppendLe16(b, static_cast<unsigned>(frame.height()));
    Append(b, {0, 8});  // no local table; LZW minimum code size 8
    Bytes codes;
    std::uint32_t acc = 0;
    int bits = 0;
    auto put = [&](unsigned code) {
      acc |= code << bits;
      bits += 9;
      while (bits >= 8) {
        codes.push_back(static_cast<unsigned char>(acc & 255));
        acc >>= 8;
        bits -= 8;
      }
    };
    int run = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        if (run++ % 250 == 0) put(256);
        put(frame.pixelIndex(x, y));
      }
    }
    put(257);
    if (bits > 0) codes.push_back(static_cast<unsigned char>(acc & 255));
    for (std::size_t at = 0; at < codes.size(); at += 255) {
      const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
      b.push_back(static_cast<unsigned char>(n));
      b.insert(b.end(), codes.begin() + static_cast<long>(at), codes.begin() + static_cast<long>(at + n));
    }
    b.push_back(0);
  }
  b.push_back(0x3B);
  return b;
}

// The upright picture with block colours at 16 bits per channel, grey, palette or alpha.
QImage Variant(QImage::Format format) {
  QImage image = Upright().convertToFormat(format == QImage::Format_Indexed8 ? QImage::Format_RGB32 : format);
  if (format == QImage::Format_Indexed8) {
    QList<QRgb> table;
    for (int by = 0; by < kBlocksY; ++by)
      for (int bx = 0; bx < kBlocksX; ++bx) table << BlockColour(bx, by);
    QImage indexed(kWidth, kHeight, QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) indexed.setPixel(x, y, static_cast<uint>((y / kBlock) * kBlocksX + x / kBlock));
    return indexed;
  }
  if (format == QImage::Format_ARGB32) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const QRgb c = BlockColour(x / kBlock, y / kBlock);
        image.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), BlockAlpha(x / kBlock, y / kBlock)));
      }
  }
  if (format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16) {
    // Grey levels set directly (a conversion would pick its own weighting of the channels).
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int v = qGreen(BlockColour(x / kBlock, y / kBlock));
        if (format == QImage::Format_Grayscale8) {
          image.scanLine(y)[x] = static_cast<uchar>(v);
        } else {
          reinterpret_cast<quint16*>(image.scanLine(y))[x] = static_cast<quint16>(v * 257 + (v < 255 ? 0x70 : 0));
        }
      }
    }
  }
  if (format == QImage::Format_RGBX64) {
    // Low bytes that a 16-bit reader must not drop wholesale: 0x..C0 rounds the high byte up.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const QRgb c = BlockColour(x / kBlock, y / kBlock);
        auto wide = [](int v) { return static_cast<quint16>(v * 257 + (v < 255 ? 0x70 : 0)); };
        image.setPixelColor(x, y, QColor::fromRgba64(wide(qRed(c)), wide(qGreen(c)), wide(qBlue(c))));
      }
  }
  return image;
}

// Expected colour of upright pixel (x, y) for a fixture kind.
enum class Expect { Colour, Grey, OverWhite };

Color ExpectedAt(Expect kind, int x, int y) {
  const int bx = x / kBlock, by = y / kBlock;
  const QRgb c = BlockColour(bx, by);
  if (kind == Expect::Grey) {
    const int g = qGreen(c);
    return ColorOf(g, g, g);
  }
  if (kind == Expect::OverWhite) {
    const double a = BlockAlpha(bx, by) / 255.0;
    auto over = [&](int v) { return static_cast<int>(std::lround(v * a + 255 * (1 - a))); };
    return ColorOf(over(qRed(c)), over(qGreen(c)), over(qBlue(c)));
  }
  return ColorOf(qRed(c), qGreen(c), qBlue(c));
}

struct Fixture {
  const char* name;
  std::function<Bytes()> make;
  Expect kind;
  int tolerance;     // 0: every pixel exact; otherwise block centres within this distance
  PictureFormat format;
};

Bytes PngOf(QImage::Format f) { return Write(Variant(f), "png"); }

std::vector<Fixture> Fixtures() {
  const QImage up = Upright();
  std::vector<Fixture> list = {
      {"png-8bit.png", [] { return PngOf(QImage::Format_RGB888); }, Expect::Colour, 0, PictureFormat::Png},
      {"png-16bit.png", [] { return PngOf(QImage::Format_RGBX64); }, Expect::Colour, 0, PictureFormat::Png},
      {"png-palette.png", [] { return PngOf(QImage::Format_Indexed8); }, Expect::Colour, 0, PictureFormat::Png},
      {"png-grey.png", [] { return PngOf(QImage::Format_Grayscale8); }, Expect::Grey, 0, PictureFormat::Png},
      {"png-grey16.png", [] { return PngOf(QImage::Format_Grayscale16); }, Expect::Grey, 0, PictureFormat::Png},
      {"png-alpha.png", [] { return PngOf(QImage::Format_ARGB32); }, Expect::OverWhite, 0, PictureFormat::Png},
      {"webp-lossless.webp", [up] { return Write(up, "webp", 100); }, Expect::Colour, 0, PictureFormat::WebP},
      {"webp-lossy.webp", [up] { return Write(up, "webp", 90); }, Expect::Colour, 12, PictureFormat::WebP},
      {"gif-two-frames.gif",
       [] {
         const QImage first = Variant(QImage::Format_Indexed8);
         QImage second = first;
         second.fill(0);
         return GifFile({first, second}, -1);
       },
       Expect::Colour, 0, PictureFormat::Gif},
      {"tiff.tif", [up] { return Write(up, "tiff"); }, Expect::Colour, 0, PictureFormat::Tiff},
      {"png-exif-6.png", [up] { return PngWithOrientation(StoredFor(up, 6), 6); }, Expect::Colour, 0, PictureFormat::Png},
      {"webp-exif-8.webp", [up] { return WebpWithOrientation(StoredFor(up, 8), 8); }, Expect::Colour, 0,
       PictureFormat::WebP},
  };
  for (int o : {1, 3, 6, 8}) {
    list.push_back({o == 1 ? "jpeg-exif-1.jpg" : o == 3 ? "jpeg-exif-3.jpg" : o == 6 ? "jpeg-exif-6.jpg" : "jpeg-exif-8.jpg",
                    [up, o] { return JpegWithOrientation(StoredFor(up, o), o); }, Expect::Colour, 4,
                    PictureFormat::Jpeg});
  }
  return list;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// main.bmp of a tarvel-cli build from a picture file.
Bytes BuiltMain(const std::filesystem::path& picture, const std::filesystem::path& skins, const std::string& folder) {
  const test::CliRun r = test::Cli({"build", "--skins-dir", skins.string(), "--picture", picture.string(),
                                    "--name", "F", "--folder", folder, "--offset", "5,4"});
  EXPECT_EQ(r.status, 0) << picture << ": " << r.err;
  return ReadFile(skins / folder / "main.bmp");
}

TEST(PictureFormats, FixturesLoadUprightToTheirPixelsAndBuildTheExpectedMainSheet) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "skins");
  int n = 0;
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    const Bytes bytes = f.make();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(SniffFormat(bytes), f.format);
    const std::filesystem::path file = dir.Path() / f.name;
    WriteFile(file, bytes);
    const PicturePtr p = LoadPicture(file);
    ASSERT_EQ(p->Width(), kWidth);
    ASSERT_EQ(p->Height(), kHeight);
    if (f.tolerance == 0) {
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(p->At(x, y), ExpectedAt(f.kind, x, y)) << x << "," << y;
    } else {
      for (int by = 0; by < kBlocksY; ++by)
        for (int bx = 0; bx < kBlocksX; ++bx) {
          const int x = bx * kBlock + kBlock / 2, y = by * kBlock + kBlock / 2;
          const Color got = p->At(x, y), want = ExpectedAt(f.kind, x, y);
          EXPECT_NEAR(Red(got), Red(want), f.tolerance) << x << "," << y;
          EXPECT_NEAR(Green(got), Green(want), f.tolerance) << x << "," << y;
          EXPECT_NEAR(Blue(got), Blue(want), f.tolerance) << x << "," << y;
        }
    }
    // The same pixels from memory as from the file.
    EXPECT_EQ(DecodePicture(bytes, f.name)->Pixels(), p->Pixels());
    // A build from the file writes the main.bmp of a build from those pixels in a BMP file.
    const std::filesystem::path reference = dir.Path() / (std::string(f.name) + ".bmp");
    SavePicture(*p, reference);
    const std::string folder = "f" + std::to_string(n++);
    const Bytes built = BuiltMain(file, dir.Path() / "skins", folder);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built, BuiltMain(reference, dir.Path() / "skins", folder + "-ref"));
  }
}

TEST(PictureFormats, TheFixturesAreWhatTheirNamesSay) {
  // IHDR bit depth and colour type of the PNG fixtures, and the frames of the GIF.
  const struct {
    QImage::Format format;
    int depth, colourType;
  } pngs[] = {{QImage::Format_RGB888, 8, 2},        {QImage::Format_RGBX64, 16, 2},
              {QImage::Format_Indexed8, 8, 3},      {QImage::Format_Grayscale8, 8, 0},
              {QImage::Format_Grayscale16, 16, 0},  {QImage::Format_ARGB32, 8, 6}};
  for (const auto& c : pngs) {
    const Bytes png = PngOf(c.format);
    EXPECT_EQ(png[24], c.depth) << c.format;
    EXPECT_EQ(png[25], c.colourType) << c.format;
  }
  QByteArray gif;
  for (unsigned char b : Fixtures()[8].make()) gif.append(static_cast<char>(b));
  QBuffer buffer(&gif);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  EXPECT_EQ(reader.imageCount(), 2);
}

TEST(PictureFormats, CutFilesAreRefused) {
  // Each fixture cut at a third, inside its (first) image: no format's reader may make a
  // picture of what is left (the GIF reader would fill the rest of its frame with nothing).
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    Bytes bytes = f.make();
    bytes.resize(bytes.size() / 3);
    EXPECT_THROW(DecodePicture(bytes, f.name), PictureError);
  }
}

TEST(PictureFormats, TransparentGifPixelsAreWhite) {
  QImage frame = Variant(QImage::Format_Indexed8);
  const Bytes gif = GifFile({frame}, 0);  // block (0, 0) uses index 0
  const PicturePtr p = DecodePicture(gif, "t.gif");
  EXPECT_EQ(p->At(3, 3), kWhite);
  EXPECT_EQ(p->At(kBlock + 3, 3), ExpectedAt(Expect::Colour, kBlock + 3, 3));
}

TEST(PictureFormats, EveryExifOrientationComesOutUpright) {
  // A 3 x 2 picture, each pixel its own colour, stored for each orientation by hand: the
  // stored pixel (sx, sy) that upright pixel (x, y) shows.
  const int w = 3, h = 2;
  auto colour = [](int x, int y) { return qRgb(x * 100, y * 200, 50); };
  for (int o = 1; o <= 8; ++o) {
    SCOPED_TRACE(o);
    const bool swaps = o >= 5;
    const int sw = swaps ? h : w, sh = swaps ? w : h;
    QImage stored(sw, sh, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sx = x, sy = y;
        switch (o) {
          case 2: sx = w - 1 - x; break;
          case 3: sx = w - 1 - x; sy = h - 1 - y; break;
          case 4: sy = h - 1 - y; break;
          case 5: sx = y; sy = x; break;
          case 6: sx = y; sy = w - 1 - x; break;
          case 7: sx = h - 1 - y; sy = w - 1 - x; break;
          case 8: sx = h - 1 - y; sy = x; break;
          default: break;
        }
        stored.setPixel(sx, sy, colour(x, y));
      }
    const Bytes png = PngWithOrientation(stored, o);
    const PicturePtr p = DecodePicture(png, "o.png");
    ASSERT_EQ(p->Width(), w);
    ASSERT_EQ(p->Height(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QRgb c = colour(x, y);
        EXPECT_EQ(p->At(x, y), ColorOf(qRed(c), qGreen(c), qBlue(c))) << x << "," << y;
      }
  }
  // A TIFF's own orientation tag, written by Qt's TIFF writer.
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "tiff");
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  const QImage up = Upright();
  ASSERT_TRUE(writer.write(StoredFor(up, 6)));
  const PicturePtr t = DecodePicture({reinterpret_cast<const unsigned char*>(data.constData()),
                                      static_cast<std::size_t>(data.size())}, "o.tif");
  ASSERT_EQ(t->Width(), kWidth);
  EXPECT_EQ(t->At(5, 5), ExpectedAt(Expect::Colour, 5, 5));
  EXPECT_EQ(t->At(kWidth - 5, kHeight - 5), ExpectedAt(Expect::Colour, kWidth - 5, kHeight - 5));
}

// A few bytes of each format whose header claims 60000 x 60000 pixels (or, where the format
// cannot say that, the most it can): refused from the header, with the file named.
struct Bomb {
  const char* name;
  Bytes bytes;
  const char* reason;  // refused by our header checks, not by a reader that tried
};

std::vector<Bomb> HeaderBombs() {
  const char* kTooLarge = "图片尺寸过大";
  const char* kCannotHold = "容不下文件头声明的";
  std::vector<Bomb> bombs;
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  AppendBe32(png, 60000);
  AppendBe32(png, 60000);
  Append(png, {8, 2, 0, 0, 0});
  AppendBe32(png, Crc32(png.data() + 12, 17));
  // libpng's own limit on the width and height, set to ours, refuses it.
  bombs.push_back({"bomb.png", png, "exceeds user limit"});
  // Within the picture limits but far beyond what 60 bytes of deflate can hold: the header and
  // the start of the image data.
  Bytes pngSmall = png;
  for (int i = 0; i < 4; ++i) pngSmall[16 + i] = pngSmall[20 + i] = static_cast<unsigned char>((i == 2 ? 0x2E : i == 3 ? 0xE0 : 0));
  pngSmall.resize(29);
  AppendBe32(pngSmall, Crc32(pngSmall.data() + 12, 17));
  const std::size_t idat = pngSmall.size();
  AppendBe32(pngSmall, 8);
  Append(pngSmall, {'I', 'D', 'A', 'T', 0x78, 0x9C, 0, 0, 0, 0, 0, 0});
  AppendBe32(pngSmall, Crc32(pngSmall.data() + idat + 4, 12));
  bombs.push_back({"bomb-12000.png", pngSmall, kCannotHold});
  // A whole small PNG with one more chunk before its end whose length claims 1.9 GB (found by
  // the fuzz driver: the PNG library cleared that much memory before finding the file short).
  QImage small(4, 4, QImage::Format_RGB32);
  small.fill(Qt::red);
  Bytes longChunk = Write(small, "png");
  const Bytes claim = {0x74, 0x45, 0x58, 0x74, 'd', 'a', 'T', 'e'};
  longChunk.insert(longChunk.end() - 12, claim.begin(), claim.end());
  bombs.push_back({"chunk-beyond-end.png", longChunk, "文件已截断或已损坏"});
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  AppendLe16(gif, 60000);
  AppendLe16(gif, 60000);
  Append(gif, {0, 0, 0, 0x2C, 0, 0, 0, 0, 0x60, 0xEA, 0x60, 0xEA, 0, 2, 2, 0x4C, 0x01, 0, 0x3B});
  bombs.push_back({"bomb.gif", gif, kTooLarge});
  // A 3000 x 3000 screen (small enough for any file to claim) and a first frame of 2 x 2
  // pixels: the reader would fill the rest of 9 megapixels.
  Bytes smallFrame = {'G', 'I', 'F', '8', '9', 'a'};
  AppendLe16(smallFrame, 3000);
  AppendLe16(smallFrame, 3000);
  Append(smallFrame, {0, 0, 0, 0x21, 0xFE});
  for (int block = 0; block < 60; ++block) {
    smallFrame.push_back(255);
    smallFrame.insert(smallFrame.end(), 255, 'x');
  }
  Append(smallFrame, {0, 0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2, 2, 0x4C, 0x01, 0, 0x3B});
  bombs.push_back({"small-frame.gif", smallFrame, "GIF的第一帧不到画面的一半"});
  Bytes webp = {'R', 'I', 'F', 'F', 30, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X', 10, 0, 0, 0, 0, 0, 0, 0};
  Append(webp, {0x5F, 0xEA, 0, 0x5F, 0xEA, 0});  // 60000 - 1 in 24 bits, twice
  Append(webp, {'V', 'P', '8', 'L', 0, 0, 0, 0});
  // libwebp's demuxer refuses a canvas whose chunk sizes do not add up before any size is read.
  bombs.push_back({"bomb.webp", webp, "文件已截断或已损坏"});
  Bytes tiff = {'I', 'I', 42, 0};
  AppendLe32(tiff, 8);
  // Width, height, no compression, one strip at offset 8 of 16 bytes.
  AppendLe16(tiff, 5);
  for (unsigned tag : {256u, 257u}) {
    AppendLe16(tiff, tag);
    AppendLe16(tiff, 4);
    AppendLe32(tiff, 1);
    AppendLe32(tiff, 60000);
  }
  for (const auto& [tag, value] : {std::pair{259u, 1u}, {273u, 8u}, {279u, 16u}}) {
    AppendLe16(tiff, tag);
    AppendLe16(tiff, 4);
    AppendLe32(tiff, 1);
    AppendLe32(tiff, value);
  }
  AppendLe32(tiff, 0);
  bombs.push_back({"bomb.tif", tiff, kTooLarge});
  // Uncompressed TIFF within the limits: the strips cannot fit in the file.
  Bytes tiffSmall = tiff;
  for (std::size_t at : {18u, 30u}) {
    tiffSmall[at] = 0xE0;
    tiffSmall[at + 1] = 0x2E;
  }
  bombs.push_back({"bomb-12000.tif", tiffSmall, kCannotHold});
  // A JPEG's frame header (SOF0) claiming 60000 x 60000, and a BMP's.
  Bytes jpeg = Write(QImage(16, 16, QImage::Format_RGB32), "jpeg");
  for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
      for (std::size_t field : {at + 5, at + 7}) {
        jpeg[field] = 0xEA;
        jpeg[field + 1] = 0x60;
      }
      break;
    }
  }
  bombs.push_back({"bomb.jpg", jpeg, kTooLarge});
  Bytes bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0};
  AppendLe32(bmp, 60000);
  AppendLe32(bmp, 60000);
  Append(bmp, {1, 0, 24, 0});
  bmp.resize(54, 0);
  bombs.push_back({"bomb.bmp", bmp, kTooLarge});
  return bombs;
}

TEST(PictureFormats, HeaderBombsAreRefusedFromTheHeader) {
  test::TempDir dir;
  for (const Bomb& bomb : HeaderBombs()) {
    SCOPED_TRACE(bomb.name);
    const std::filesystem::path file = dir.Path() / bomb.name;
    WriteFile(file, bomb.bytes);
    try {
      LoadPicture(file);
      ADD_FAILURE() << "accepted";
    } catch (const PictureError& e) {
      EXPECT_NE(MessageOf(e).find(file.string()), std::string::npos) << MessageOf(e);
      EXPECT_NE(MessageOf(e).find(bomb.reason), std::string::npos) << MessageOf(e);
    }
  }
}

// LZW codes as a GIF encoder writes them: a dictionary of strings, codes that widen as it
// grows (up to 12 bits), and a clear code when it is full. `stopAfter` cuts the stream after
// that many pixels (then the end code), as a writer that gave up would.
Bytes LzwCodes(const std::vector<unsigned char>& indices, int minCodeSize, std::size_t stopAfter) {
  const unsigned clear = 1u << minCodeSize, end = clear + 1;
  Bytes out;
  std::uint32_t acc = 0;
  int bits = 0, width = minCodeSize + 1;
  auto put = [&](unsigned code) {
    acc |= code << bits;
    bits += width;
    while (bits >= 8) {
      out.push_back(static_cast<unsigned char>(acc & 255));
      acc >>= 8;
      bits -= 8;
    }
  };
  std::map<std::pair<unsigned, unsigned char>, unsigned> dictionary;
  unsigned next = clear + 2;
  put(clear);
  const std::size_t count = std::min(indices.size(), stopAfter);
  unsigned current = indices.empty() ? 0 : indices[0];
  for (std::size_t i = 1; i <= count; ++i) {
    if (i < count) {
      const auto found = dictionary.find({current, indices[i]});
      if (found != dictionary.end()) {
        current = found->second;
        continue;
      }
    }
    put(current);
    if (i == count) break;
    if (next < 4096) {
      dictionary[{current, indices[i]}] = next++;
      if (next > (1u << width) && width < 12) ++width;
    } else {
      put(clear);
      dictionary.clear();
      next = clear + 2;
      width = minCodeSize + 1;
    }
    current = indices[i];
  }
  put(end);
  if (bits > 0) out.push_back(static_cast<unsigned char>(acc & 255));
  return out;
}

// A GIF of width x height with a four-colour global table and one frame of the LZW data.
Bytes GifWithData(int width, int height, const Bytes& codes) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  AppendLe16(b, static_cast<unsigned>(width));
  AppendLe16(b, static_cast<unsigned>(height));
  Append(b, {0x81, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
  Append(b, {0x2C, 0, 0, 0, 0});
  AppendLe16(b, static_cast<unsigned>(width));
  AppendLe16(b, static_cast<unsigned>(height));
  Append(b, {0, 2});
  for (std::size_t at = 0; at < codes.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
    b.push_back(static_cast<unsigned char>(n));
    b.insert(b.end(), codes.begin() + static_cast<long>(at), codes.begin() + static_cast<long>(at + n));
  }
  Append(b, {0, 0x3B});
  return b;
}

TEST(PictureFormats, GifLzwDataMustCodeTheWholeFirstFrame) {
  constexpr int kW = 400, kH = 300;
  const std::size_t all = static_cast<std::size_t>(kW) * kH;
  // Flat (the longest strings, and a full dictionary many times over), stripes of a few
  // pixels, and a pattern with few repeats.
  std::vector<std::vector<unsigned char>> pictures(3, std::vector<unsigned char>(all));
  for (std::size_t i = 0; i < all; ++i) {
    const std::size_t x = i % kW, y = i / kW;
    pictures[0][i] = 2;
    pictures[1][i] = static_cast<unsigned char>((x / 3 + y / 5) % 4);
    pictures[2][i] = static_cast<unsigned char>((x * x * 7 + y * 13 + x * y) % 4);
  }
  const Color palette[4] = {ColorOf(0, 0, 0), ColorOf(255, 0, 0), ColorOf(0, 255, 0), ColorOf(0, 0, 255)};
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    SCOPED_TRACE(k);
    const std::vector<unsigned char>& indices = pictures[k];
    const Bytes whole = GifWithData(kW, kH, LzwCodes(indices, 2, all));
    const PicturePtr p = DecodePicture(whole, "whole.gif");
    ASSERT_EQ(p->Width(), kW);
    ASSERT_EQ(p->Height(), kH);
    for (std::size_t i = 0; i < all; i += 997) {
      ASSERT_EQ(p->At(static_cast<int>(i % kW), static_cast<int>(i / kW)), palette[indices[i]]) << i;
    }
    // Data that ends at once, after one pixel, or one pixel short of the frame.
    for (std::size_t coded : {std::size_t{0}, std::size_t{1}, all / 2, all - 1}) {
      const Bytes cut = GifWithData(kW, kH, LzwCodes(indices, 2, coded));
      try {
        DecodePicture(cut, "cut.gif");
        ADD_FAILURE() << coded << " pixels coded, accepted";
      } catch (const PictureError& e) {
        // giflib's own words for data that ends too soon.
        EXPECT_NE(MessageOf(e).find("cut.gif"), std::string::npos) << MessageOf(e);
        EXPECT_NE(MessageOf(e).find("文件已截断或已损坏"), std::string::npos) << MessageOf(e);
      }
    }
  }
}

// A lossless WebP of one colour whose prefix codes each have a single symbol, so no pixel
// takes a bit: the header, five codes and nothing else, whatever the size.
Bytes ZeroBitWebp(unsigned width, unsigned height) {
  Bytes stream;
  std::uint64_t acc = 0;
  int bits = 0;
  auto put = [&](std::uint32_t value, int n) {
    acc |= static_cast<std::uint64_t>(value) << bits;
    bits += n;
    while (bits >= 8) {
      stream.push_back(static_cast<unsigned char>(acc & 255));
      acc >>= 8;
      bits -= 8;
    }
  };
  put(0x2F, 8);
  put(width - 1, 14);
  put(height - 1, 14);
  put(0, 1);  // no alpha
  put(0, 3);  // version 0
  put(0, 1);  // no transform
  put(0, 1);  // no colour cache
  put(0, 1);  // no meta prefix codes
  for (unsigned symbol : {90u, 40u, 160u, 255u}) {  // green, red, blue, alpha
    put(1, 1);  // a simple code
    put(0, 1);  // of one symbol
    put(1, 1);  // of 8 bits
    put(symbol, 8);
  }
  put(1, 1);  // the distance code: one symbol of 1 bit
  put(0, 1);
  put(0, 1);
  put(0, 1);
  if (bits > 0) stream.push_back(static_cast<unsigned char>(acc & 255));
  if (stream.size() & 1) stream.push_back(0);
  Bytes out = {'R', 'I', 'F', 'F'};
  AppendLe32(out, static_cast<std::uint32_t>(4 + 8 + stream.size()));
  Append(out, {'W', 'E', 'B', 'P', 'V', 'P', '8', 'L'});
  AppendLe32(out, static_cast<std::uint32_t>(stream.size()));
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

TEST(PictureFormats, LosslessWebpTooSmallForItsSizeIsRefused) {
  // A small one decodes: the stream is a real one.
  const PicturePtr small = DecodePicture(ZeroBitWebp(300, 200), "small.webp");
  ASSERT_EQ(small->Width(), 300);
  EXPECT_EQ(small->At(299, 199), ColorOf(40, 90, 160));
  const Bytes bomb = ZeroBitWebp(16383, 12207);
  EXPECT_LE(bomb.size(), 40u);
  try {
    DecodePicture(bomb, "bomb.webp");
    ADD_FAILURE() << "accepted";
  } catch (const PictureError& e) {
    EXPECT_NE(MessageOf(e).find("容不下文件头声明的 16383 x 12207 像素"), std::string::npos) << MessageOf(e);
  }
  // libwebp's own coding of a flat picture of 9 megapixels keeps above the bound and loads.
  QImage flat(3000, 3000, QImage::Format_RGB32);
  flat.fill(qRgb(40, 90, 160));
  const PicturePtr p = DecodePicture(Write(flat, "webp", 100), "flat.webp");
  EXPECT_EQ(p->At(2999, 2999), ColorOf(40, 90, 160));
}

TEST(PictureFormats, JpegOrientationIsReadFromItsExifSegment) {
  // A JPEG's orientation, and none where the Exif data is cut or absent.
  const Bytes jpeg = JpegWithOrientation(Upright(), 6);
  EXPECT_EQ(JpegOrientation(jpeg), 6);
  const Bytes plain = Write(Upright(), "jpeg");
  EXPECT_EQ(JpegOrientation(plain), 1);
  const Bytes cut(jpeg.begin(), jpeg.begin() + 20);
  EXPECT_EQ(JpegOrientation(cut), 1);
}

}  // namespace
}  // namespace tarvel
