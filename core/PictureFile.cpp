#include "core/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Errors.h"
#include "core/BmpRle.h"
#include "core/ImageReadLimit.h"
#include "core/JpegDecode.h"
#include "core/SafeFile.h"
#include "core/Orientation.h"
#include "core/PictureHeaders.h"
#include "core/QtPictureReader.h"
#include "core/Translate.h"

namespace tarvel {

namespace {

constexpr int kAllocationLimitMb = 1024;
constexpr std::size_t kJpegReadBufferBytes = std::size_t{1} << 20;

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
  throw PictureError(msg::CannotReadPicture(name, reason));
}

std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The pixel limit of the read in progress: the decoders take the size check as a plain
// function, so a lower limit for one call is set here for that call (reads on one thread run
// one at a time).
thread_local long long pixelLimit = kMaxPicturePixels;

class ScopedPixelLimit {
 public:
  explicit ScopedPixelLimit(long long pixels) : previous_(pixelLimit) { pixelLimit = std::min(pixels, previous_); }
  ~ScopedPixelLimit() { pixelLimit = previous_; }
  ScopedPixelLimit(const ScopedPixelLimit&) = delete;
  ScopedPixelLimit& operator=(const ScopedPixelLimit&) = delete;

 private:
  long long previous_;
};

void CheckSize(long long width, long long height, const std::string& name) {
  if (width <= 0 || height <= 0) Fail(name, Translate("Picture", "图片尺寸为零"));
  if (width > kMaxPictureWidth || height > kMaxPictureHeight ||
      width * height > pixelLimit) {
    Fail(name, Fill(Translate("Picture", "图片尺寸过大（%1 x %2）"), {std::to_string(width), std::to_string(height)}));
  }
}

RleShape RleShapeOf(const unsigned char* head) {
  const auto height = static_cast<std::int32_t>(U32(head + 22));
  return {static_cast<std::int32_t>(U32(head + 18)), height < 0 ? -height : height, U32(head + 30) == 2, height < 0};
}

// Checks a BMP header against the file before anything is decoded: dimensions, bit depth,
// compression, and that an uncompressed file really holds the rows its header claims.
void CheckBmpHeader(QIODevice& device, const unsigned char* head, std::size_t headLen,
                    long long fileSize, const std::string& name) {
  if (headLen < 26) Fail(name, Translate("Picture", "文件已截断"));
  const std::uint32_t dataOffset = U32(head + 10);
  const std::uint32_t infoSize = U32(head + 14);
  long long width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0;
  if (infoSize == 12) {
    width = U16(head + 18);
    height = U16(head + 20);
    bits = U16(head + 24);
  } else if (infoSize >= 40 && infoSize <= 124) {
    if (headLen < 54) Fail(name, Translate("Picture", "文件已截断"));
    width = static_cast<std::int32_t>(U32(head + 18));
    height = static_cast<std::int32_t>(U32(head + 22));
    bits = U16(head + 28);
    compression = U32(head + 30);
  } else {
    Fail(name, Translate("Picture", "不支持的BMP文件头"));
  }
  if (height < 0) height = -height;  // top-down rows
  CheckSize(width, height, name);
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    Fail(name, Fill(Translate("Picture", "不支持的BMP位深度 %1"), {std::to_string(bits)}));
  }
  if (dataOffset >= fileSize) Fail(name, Translate("Picture", "文件已截断"));
  const bool rle = compression == 1 || compression == 2;
  if (!rle) {
    const long long rowBytes = ((width * bits + 31) / 32) * 4;
    if (dataOffset + rowBytes * height > fileSize) Fail(name, Translate("Picture", "文件已截断"));
  } else {
    // A run-length stream must paint what it claims (see BmpRle.h); it is walked in pieces
    // before the picture is allocated.
    if ((compression == 1) != (bits == 8) || (compression == 2) != (bits == 4)) Fail(name, Translate("Picture", "不支持的BMP压缩方式"));
    const qint64 start = device.pos();
    const bool paints = device.seek(dataOffset) && RleStreamPaintsPicture(device, RleShapeOf(head));
    if (!device.seek(start) || !paints) Fail(name, Translate("Picture", "文件已截断或已损坏（压缩数据没有画满图片）"));
  }
}

// The palette of an 8- or 4-bit BMP: entries of blue, green, red and a spare byte after the
// info header, as many as the header says (0: all 2^bits).
std::vector<Color> ReadPalette(QIODevice& device, const unsigned char* head, const std::string& name) {
  const std::uint32_t infoSize = U32(head + 14);
  const std::uint32_t bits = U16(head + 28);
  std::uint32_t count = U32(head + 46);
  if (count == 0 || count > (1u << bits)) count = 1u << bits;
  const qint64 start = device.pos();
  if (!device.seek(14 + infoSize)) Fail(name, Translate("Picture", "文件已截断"));
  const QByteArray table = device.read(4 * count);
  device.seek(start);
  if (table.size() != static_cast<qsizetype>(4 * count)) Fail(name, Translate("Picture", "文件已截断"));
  std::vector<Color> palette(count);
  const auto* p = reinterpret_cast<const unsigned char*>(table.constData());
  for (std::uint32_t i = 0; i < count; ++i) palette[i] = ColorOf(p[4 * i + 2], p[4 * i + 1], p[4 * i]);
  return palette;
}

// 16-bit BMP files: Qt widens a 5-bit channel by shifting (31 becomes 248); full scale has to
// stay full scale, so each channel is scaled to 0..255 and rounded instead.
int MaskShift(std::uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

PicturePtr Decode16BitBmp(const QByteArray& file) {
  const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
  const std::uint32_t dataOffset = U32(p + 10);
  const std::uint32_t infoSize = U32(p + 14);
  const int width = static_cast<std::int32_t>(U32(p + 18));
  const int signedHeight = static_cast<std::int32_t>(U32(p + 22));
  const int height = signedHeight < 0 ? -signedHeight : signedHeight;
  std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (U32(p + 30) == 3) {
    // Bit fields follow a 40-byte header, or sit inside a larger one.
    for (int i = 0; i < 3; ++i) masks[i] = U32(p + 14 + 40 + 4 * i);
    (void)infoSize;
  }
  const std::size_t rowBytes = ((static_cast<std::size_t>(width) * 16 + 31) / 32) * 4;
  Pixels pixels(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    const int y = signedHeight < 0 ? row : height - 1 - row;
    const unsigned char* in = p + dataOffset + static_cast<std::size_t>(row) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = in[2 * x] | (in[2 * x + 1] << 8);
      int channel[3];
      for (int i = 0; i < 3; ++i) {
        // In 64 bits: a mask may be up to 32 bits wide, and raw * 510 overflows 32 bits.
        const std::uint64_t max = masks[i] >> MaskShift(masks[i]);
        const std::uint64_t raw = (v & masks[i]) >> MaskShift(masks[i]);
        channel[i] = max == 0 ? 0 : static_cast<int>((raw * 255 * 2 + max) / (2 * max));
      }
      pixels[static_cast<std::size_t>(y) * width + x] = ColorOf(channel[0], channel[1], channel[2]);
    }
  }
  return std::make_shared<const Picture>(width, height, std::move(pixels));
}

PicturePtr ToPicture(const QImage& decoded) {
  const QImage image = decoded.convertToFormat(QImage::Format_RGB32);
  const int w = image.width();
  const int h = image.height();
  Pixels pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    Color* out = pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) out[x] = ColorOf(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
  }
  return std::make_shared<const Picture>(w, h, std::move(pixels));
}

PicturePtr Decode(QIODevice& device, long long size, const std::string& name) {
  if (size == 0) Fail(name, Translate("Picture", "文件为空"));
  unsigned char head[64] = {};
  const qint64 got = device.peek(reinterpret_cast<char*>(head), sizeof head);
  const std::size_t headLen = got > 0 ? static_cast<std::size_t>(got) : 0;
  QByteArray format;
  if (headLen >= 2 && head[0] == 'B' && head[1] == 'M') {
    CheckBmpHeader(device, head, headLen, size, name);
    const std::uint32_t compression = headLen >= 34 && U32(head + 14) >= 40 ? U32(head + 30) : 0;
    if (U32(head + 14) >= 40 && U16(head + 28) == 16 && (compression == 0 || compression == 3)) {
      if (compression == 3 && 14 + 40 + 12 > U32(head + 10)) Fail(name, Translate("Picture", "文件已损坏"));
      return Decode16BitBmp(device.readAll());
    }
    if (U32(head + 14) >= 40 && (compression == 1 || compression == 2)) {
      const std::vector<Color> palette = ReadPalette(device, head, name);
      if (!device.seek(U32(head + 10))) Fail(name, Translate("Picture", "文件已截断"));
      return DecodeRle(device, RleShapeOf(head), palette);
    }
    format = "bmp";
  } else if (const PictureFormat other = SniffFormat({head, headLen}); QtFormatName(other) != nullptr) {
    return DecodeWithQtReader(device, size, other, name, &CheckSize);
  } else {
    Fail(name, Translate("Picture", "不是支持的图片格式（BMP、JPEG、PNG、WebP、GIF、TIFF）"));
  }

  // Qt's allocation limit is one value for the whole process: it is raised for this read
  // only, so other readers (the interface skin's images) keep their own limits.
  const ScopedImageReadLimit limit(kAllocationLimitMb);
  QImageReader reader(&device, format);
  reader.setAutoTransform(false);
  const QSize claimed = reader.size();
  if (claimed.isValid()) CheckSize(claimed.width(), claimed.height(), name);

  QImage image = reader.read();
  if (image.isNull()) Fail(name, Fill(Translate("Picture", "文件已损坏（%1）"), {reader.errorString().toStdString()}));
  CheckSize(image.width(), image.height(), name);
  return ToPicture(image);
}

bool IsJpeg(const unsigned char* head, std::size_t len) {
  return len >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
}

}  // namespace

namespace {

// The smallest number of eighths at which a width x height picture still covers target.
int EighthsCovering(long long width, long long height, PictureSize target) {
  for (int eighths = 1; eighths < 8; ++eighths) {
    if ((width * eighths + 7) / 8 >= target.width && (height * eighths + 7) / 8 >= target.height) return eighths;
  }
  return 8;
}

// Loads a picture; planZoom, when given, is told the upright size from the header and
// answers the size to reduce to, which a JPEG uses to decode at fewer eighths.
using ZoomPlanner = std::function<PictureSize(int width, int height)>;

PicturePtr Load(const std::filesystem::path& file, std::size_t maxFileBytes, const ZoomPlanner& planZoom) {
  const std::string name = file.string();
  // Opened once, without blocking, and only as a regular file: a FIFO or device in place of
  // the picture is refused at once instead of hanging the program.
  std::optional<RegularFile> opened;
  try {
    opened.emplace(file, maxFileBytes);
  } catch (const FileReadError& e) {
    Fail(name, e.what() == std::string("file does not exist") ? Translate("Picture", "文件不存在")
                                                             : Fill(Translate("Picture", "无法打开文件（%1）"), {e.what()}));
  }
  unsigned char head[3] = {};
  const std::size_t headLen = opened->ReadAt(0, head, sizeof head);
  const int fd = ::dup(opened->Descriptor());
  if (fd < 0) Fail(name, Translate("Picture", "无法打开文件"));
  if (IsJpeg(head, headLen)) {
    // A phone photo is stored as the sensor saw it; its Exif orientation says how to show it.
    const int orientation = JpegOrientation(
        [&opened](std::uint64_t offset, unsigned char* out, std::size_t n) {
          return opened->ReadAt(static_cast<std::size_t>(offset), out, n) == n;
        },
        static_cast<std::uint64_t>(opened->Size()));
    // libjpeg asks for 4 KiB at a time; a larger buffer (glibc needs one given to it, and it
    // must outlive the stream) reads a photo in a few calls instead of a few thousand.
    std::vector<char> buffer(kJpegReadBufferBytes);
    std::unique_ptr<FILE, int (*)(FILE*)> stream(::fdopen(fd, "rb"), &std::fclose);
    if (!stream) {
      ::close(fd);
      Fail(name, Translate("Picture", "无法打开文件"));
    }
    std::setvbuf(stream.get(), buffer.data(), _IOFBF, buffer.size());
    JpegScaleChooser scale;
    if (planZoom) {
      scale = [&planZoom, orientation](long long width, long long height) {
        // Orientations 5 to 8 turn the picture a quarter: its upright width is the stored height.
        const bool turned = orientation >= 5 && orientation <= 8;
        const long long uprightWidth = turned ? height : width;
        const long long uprightHeight = turned ? width : height;
        const PictureSize target = planZoom(static_cast<int>(uprightWidth), static_cast<int>(uprightHeight));
        return EighthsCovering(uprightWidth, uprightHeight, target);
      };
    }
    return Oriented(DecodeJpegFile(stream.get(), name, &CheckSize, scale), orientation);
  }
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    Fail(name, Translate("Picture", "无法打开文件"));
  }
  return Decode(f, static_cast<long long>(opened->Size()), name);
}

}  // namespace

PicturePtr LoadPicture(const std::filesystem::path& file, std::size_t maxFileBytes) {
  return Load(file, maxFileBytes, ZoomPlanner{});
}

ZoomedPicture LoadZoomedPicture(const std::filesystem::path& file, const ZoomChoice& zoom, std::size_t maxFileBytes) {
  ZoomedPicture result;
  PictureSize target;
  const ZoomPlanner plan = [&](int width, int height) {
    if (!zoom.fill && zoom.percent < LowestZoomPercent(width, height)) {
      throw ZoomOutOfRange(LowestZoomPercent(width, height));
    }
    result.loadedSize = {width, height};
    result.zoom = ZoomFactor(zoom, width, height);
    target = ZoomedSize(width, height, result.zoom);
    return target;
  };
  PicturePtr picture = Load(file, maxFileBytes, plan);
  // Formats other than JPEG are planned once decoded.
  if (result.loadedSize.width == 0) plan(picture->Width(), picture->Height());
  result.picture = ScalePicture(picture, target.width, target.height);
  return result;
}

PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name) {
  if (bytes.empty()) Fail(name, Translate("Picture", "文件为空"));
  if (IsJpeg(bytes.data(), bytes.size())) {
    return Oriented(DecodeJpegBytes(bytes, name, &CheckSize), JpegOrientation(MemoryReader(bytes), bytes.size()));
  }
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return Decode(buffer, static_cast<long long>(bytes.size()), name);
}

PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name, long long maxPixels) {
  const ScopedPixelLimit limit(maxPixels);
  return DecodePicture(bytes, name);
}

std::vector<unsigned char> EncodeBmp(const Picture& picture) {
  const std::uint32_t w = static_cast<std::uint32_t>(picture.Width());
  const std::uint32_t h = static_cast<std::uint32_t>(picture.Height());
  const std::uint32_t rowBytes = (w * 3 + 3) & ~3u;
  const std::uint32_t imageSize = rowBytes * h;
  const std::uint32_t offset = 14 + 40;
  std::vector<unsigned char> out(offset + imageSize, 0);
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    out[at] = v & 255;
    out[at + 1] = (v >> 8) & 255;
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, offset + imageSize);  // file size; reserved words stay 0
  put32(10, offset);
  put32(14, 40);                 // BITMAPINFOHEADER
  put32(18, w);
  put32(22, h);                  // positive: rows bottom-up
  put16(26, 1);                  // planes
  put16(28, 24);                 // bits per pixel
  put32(30, 0);                  // uncompressed
  put32(34, imageSize);
  put32(38, 2835);               // 72 dpi
  put32(42, 2835);
  for (std::uint32_t y = 0; y < h; ++y) {
    unsigned char* row = out.data() + offset + static_cast<std::size_t>(h - 1 - y) * rowBytes;
    const Color* src = picture.Pixels().data() + static_cast<std::size_t>(y) * w;
    for (std::uint32_t x = 0; x < w; ++x) {
      const Color c = src[x];
      row[x * 3 + 0] = static_cast<unsigned char>(Blue(c));
      row[x * 3 + 1] = static_cast<unsigned char>(Green(c));
      row[x * 3 + 2] = static_cast<unsigned char>(Red(c));
    }
  }
  return out;
}

void WriteFileBytes(std::span<const unsigned char> bytes, const std::filesystem::path& file) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), &std::fclose);
  auto fail = [&](int err) {
    throw BuildError(BuildFailure::CannotWrite, file.parent_path().string(),
                     file.filename().string() + ": " + std::strerror(err));
  };
  if (!f) fail(errno);
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) fail(errno);
  if (std::fflush(f.get()) != 0) fail(errno);
  FILE* raw = f.release();
  if (std::fclose(raw) != 0) fail(errno);
}

void SavePicture(const Picture& picture, const std::filesystem::path& file) {
  WriteFileBytes(EncodeBmp(picture), file);
}

}  // namespace tarvel
