#include "core/QtPictureReader.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

#include "core/DecoderNotes.h"
#include "core/Errors.h"
#include "core/ImageReadLimit.h"
#include "core/Orientation.h"
#include "core/Translate.h"

namespace tarvel {

namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
  throw PictureError(msg::CannotReadPicture(name, reason));
}

// The megabytes of the widest image Qt may make for width x height pixels (16 bits for each
// of four channels), and one to spare.
int AllocationMegabytes(long long width, long long height) {
  return static_cast<int>(width * height * 8 / (1024 * 1024)) + 1;
}

ReadAt DeviceReader(QIODevice& device) {
  return [&device](std::uint64_t offset, unsigned char* out, std::size_t n) {
    if (!device.seek(static_cast<qint64>(offset))) return false;
    return device.read(reinterpret_cast<char*>(out), static_cast<qint64>(n)) == static_cast<qint64>(n);
  };
}

// Where the opacity of the pictures decoded on this thread goes, when it is kept.
thread_local std::vector<std::uint8_t>* keptOpacity = nullptr;

// (c * a + 255 * (255 - a)) / 255, rounded: the colour c at opacity a over white.
int OverWhite(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }

// The picture's colours over white, or as stored with their opacity put in opacity.
PicturePtr Flatten(const QImage& decoded, std::vector<std::uint8_t>* opacity) {
  const bool alpha = decoded.hasAlphaChannel();
  if (opacity != nullptr && alpha) opacity->resize(static_cast<std::size_t>(decoded.width()) * decoded.height());
  const QImage image = decoded.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int w = image.width();
  const int h = image.height();
  Pixels pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    Color* out = pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const QRgb p = line[x];
      const int a = alpha ? qAlpha(p) : 255;
      if (opacity != nullptr && alpha) {
        (*opacity)[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(a);
        out[x] = ColorOf(qRed(p), qGreen(p), qBlue(p));
      } else {
        out[x] = ColorOf(OverWhite(qRed(p), a), OverWhite(qGreen(p), a), OverWhite(qBlue(p), a));
      }
    }
  }
  return std::make_shared<const Picture>(w, h, std::move(pixels));
}

}  // namespace

ScopedOpacityKept::ScopedOpacityKept(std::vector<std::uint8_t>& opacity) : previous_(keptOpacity) {
  opacity.clear();
  keptOpacity = &opacity;
}
ScopedOpacityKept::~ScopedOpacityKept() { keptOpacity = previous_; }

PicturePtr DecodeWithQtReader(QIODevice& device, long long fileSize, PictureFormat format,
                              const std::string& name,
                              void (*checkSize)(long long, long long, const std::string&)) {
  const char* qtName = QtFormatName(format);
  if (qtName == nullptr) Fail(name, Translate("Picture", "不支持的图片格式"));
  PictureHeader header;
  std::string reason;
  if (!ReadPictureHeader(format, DeviceReader(device), static_cast<std::uint64_t>(fileSize), header, reason)) {
    Fail(name, reason);
  }
  const bool swaps = header.orientation >= 5;
  checkSize(swaps ? header.height : header.width, swaps ? header.width : header.height, name);
  if (fileSize < header.minFileBytes) {
    Fail(name, Fill(Translate("Picture", "文件已截断或已损坏（%1 字节容不下文件头声明的 %2 x %3 像素）"),
                    {std::to_string(fileSize), std::to_string(header.width), std::to_string(header.height)}));
  }
  if (!header.implausible.empty()) Fail(name, header.implausible);
  if (!device.seek(0)) Fail(name, Translate("Picture", "无法读取文件"));

  QImage image;
  {
    const ScopedImageReadLimit limit(AllocationMegabytes(header.width, header.height));
    const DecoderNotes notes;
    QImageReader reader(&device, qtName);
    reader.setAutoTransform(false);
    image = reader.read();
    if (image.isNull()) {
      // The reader's own words are often only "Unable to read image data"; what the library
      // warned about on the way says why.
      std::string why = reader.errorString().toStdString();
      const std::string libraryNotes = notes.Joined();
      if (!libraryNotes.empty()) why += ": " + libraryNotes;
      Fail(name, Fill(Translate("Picture", "文件已截断或已损坏（%1）"), {why}));
    }
  }
  // A reader may make a picture of another size than the header's (a GIF without a logical
  // screen takes its frame's): the picture itself must keep within the limits too.
  checkSize(swaps ? image.height() : image.width(), swaps ? image.width() : image.height(), name);
  // Only an upright picture keeps its opacity: it is not turned with the colours.
  constexpr int kUpright = 1;
  PicturePtr picture = Flatten(image, header.orientation <= kUpright ? keptOpacity : nullptr);
  image = QImage();
  return Oriented(picture, header.orientation);
}

}  // namespace tarvel
