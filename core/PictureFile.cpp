/*
 * Reads a picture file whole, tells its format from the first bytes and hands it to that format's
 * decoder, then keeps or scales the result; it also encodes pictures as 24-bit BMP and writes
 * bytes to a file. Every load goes through ReadPictureFile, then Decode. The DecodePicture
 * overloads differ only in the pixel limit and whether opacity is collected. DecodeZoomedPicture
 * gives the decoder a zoom planner that records the upright size, zoom factor and target size when
 * it is called.
 */
#include "core/PictureFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/Errors.h"
#include "core/PictureDecode.h"
#include "core/PictureHeaders.h"
#include "core/SafeFile.h"

namespace tarvel {

namespace {

// Empty input is refused before sniffing; an unknown format falls out of the switch to
// UnknownFormat, and since RefusePicture never returns, nothing is returned after it.
DecodedPicture Decode(const DecodeInput& in) {
  if (in.bytes.empty()) RefusePicture(in.name, PictureFailure::Empty);
  switch (SniffFormat(in.bytes)) {
    case PictureFormat::Bmp: return DecodeBmp(in);
    case PictureFormat::Jpeg: return DecodeJpeg(in);
    case PictureFormat::Png: return DecodePng(in);
    case PictureFormat::Gif: return DecodeGif(in);
    case PictureFormat::WebP: return DecodeWebp(in);
    case PictureFormat::Tiff: return DecodeTiff(in);
    case PictureFormat::Unknown: break;
  }
  RefusePicture(in.name, PictureFailure::UnknownFormat);
}

// The whole file, read once: a FIFO or device in place of the picture is refused at once
// instead of hanging the program, and a file that changes while it is read is decoded as it
// was read (a shorter one is refused as cut), never read again.
FileBytes ReadPictureFile(const std::filesystem::path& file, std::size_t maxFileBytes) {
  // A missing file and any other read failure become different PictureFailures, the second
  // carrying the reader's message.
  try {
    return ReadRegularFileBytes(file, maxFileBytes);
  } catch (const FileReadError& e) {
    if (e.Missing()) RefusePicture(file.string(), PictureFailure::Missing);
    RefusePicture(file.string(), PictureFailure::CannotOpen, {}, e.what());
  }
}

}  // namespace

PicturePtr LoadPicture(const std::filesystem::path& file, std::size_t maxFileBytes) {
  const FileBytes bytes = ReadPictureFile(file, maxFileBytes);
  return DecodePicture(bytes, file.string());
}

ZoomedPicture DecodeZoomedPicture(std::span<const unsigned char> bytes, const std::string& name, const ZoomChoice& zoom,
                                  const std::optional<PictureRect>& needed) {
  ZoomedPicture result;
  PictureSize target;
  DecodeInput in;
  in.bytes = bytes;
  in.name = name;
  // Captured by reference: a decoder calls this during Decode, so result and target are filled
  // before they are read below. A fixed zoom under the lowest percentage for this size throws
  // ZoomOutOfRange from inside the decoder.
  in.planZoom = [&](int width, int height) {
    if (!zoom.fill && zoom.percent < LowestZoomPercent(width, height)) {
      throw ZoomOutOfRange(LowestZoomPercent(width, height));
    }
    result.loadedSize = {width, height};
    result.zoom = ZoomFactor(zoom, width, height);
    target = ZoomedSize(width, height, result.zoom);
    return target;
  };
  // Only a fixed 100 % zoom may ask for a cut, because a cut stays at 1:1 and is never averaged
  // down.
  if (!zoom.fill && zoom.percent == 100) in.needed = needed;
  const DecodedPicture decoded = Decode(in);
  result.originX = decoded.originX;
  result.originY = decoded.originY;
  // A cut is at 1:1 already; a whole picture (or one a decoder reduced on the way) is averaged
  // down to the zoomed size.
  const bool cut = decoded.picture->Width() != decoded.wholeSize.width || decoded.picture->Height() != decoded.wholeSize.height;
  // A cut at zoom 1 is returned as decoded, with its origin; anything else is scaled to the target
  // the planner set.
  result.picture = cut && result.zoom == 1 ? decoded.picture : ScalePicture(decoded.picture, target.width, target.height);
  return result;
}

ZoomedPicture LoadZoomedPicture(const std::filesystem::path& file, const ZoomChoice& zoom, std::size_t maxFileBytes,
                                const std::optional<PictureRect>& needed) {
  const FileBytes bytes = ReadPictureFile(file, maxFileBytes);
  return DecodeZoomedPicture(bytes, file.string(), zoom, needed);
}

PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name) {
  return DecodePicture(bytes, name, kMaxPicturePixels);
}

PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name, long long maxPixels) {
  DecodeInput in;
  in.bytes = bytes;
  in.name = name;
  // The caller's limit can only lower the global cap, never raise it.
  in.limits.maxPixels = std::min(maxPixels, kMaxPicturePixels);
  return Decode(in).picture;
}

PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name, const PictureLimits& limits,
                         std::vector<std::uint8_t>& opacity) {
  DecodeInput in;
  in.bytes = bytes;
  in.name = name;
  in.limits.maxPixels = std::min(limits.maxPixels, kMaxPicturePixels);
  // Cleared first, so an opaque or turned picture leaves it empty instead of holding an earlier
  // call's values.
  opacity.clear();
  in.opacity = &opacity;
  return Decode(in).picture;
}

std::vector<unsigned char> EncodeBmp(const Picture& picture) {
  const std::uint32_t w = static_cast<std::uint32_t>(picture.Width());
  const std::uint32_t h = static_cast<std::uint32_t>(picture.Height());
  // Rows of 3 bytes a pixel are padded to a multiple of 4: width 5 gives 15 bytes, rounded up to
  // 16.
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
    // The top row, y = 0, is written last in the file, because a positive height means the rows
    // are stored bottom-up.
    unsigned char* row = out.data() + offset + static_cast<std::size_t>(h - 1 - y) * rowBytes;
    const Color* src = picture.Pixels().data() + static_cast<std::size_t>(y) * w;
    for (std::uint32_t x = 0; x < w; ++x) {
      const Color c = src[x];
      // BMP stores each pixel as blue, green, red.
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
  // Released before fclose, so a failing close is reported once and the deleter does not close the
  // stream a second time.
  FILE* raw = f.release();
  if (std::fclose(raw) != 0) fail(errno);
}

void SavePicture(const Picture& picture, const std::filesystem::path& file) {
  WriteFileBytes(EncodeBmp(picture), file);
}

}  // namespace tarvel
