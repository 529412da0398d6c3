// BMP files, read from their bytes: the 14-byte file header, an info header of 12 bytes (OS/2)
// or 40 to 124 bytes (Windows), a palette for 1, 4 and 8 bits a pixel, then the rows, bottom
// row first unless the height is negative. Rows are uncompressed (padded to 4 bytes), or
// run-length encoded (8 and 4 bits, core/BmpRle), or 16 and 32-bit values split by bit masks.

#include <cstdint>
#include <vector>

#include "core/BmpRle.h"
#include "core/PictureDecode.h"

namespace tarvel {

namespace {

std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct BmpHeader {
  std::uint32_t dataOffset = 0;
  std::uint32_t infoSize = 0;
  long long width = 0;
  long long height = 0;  // positive; topDown says which row comes first
  bool topDown = false;
  std::uint32_t bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t paletteCount = 0;
};

[[noreturn]] void Truncated(const DecodeInput& in) { RefusePicture(in.name, PictureFailure::Truncated); }

BmpHeader ReadHeader(const DecodeInput& in) {
  const std::span<const unsigned char> b = in.bytes;
  if (b.size() < 26) Truncated(in);
  BmpHeader h;
  h.dataOffset = U32(&b[10]);
  h.infoSize = U32(&b[14]);
  if (h.infoSize == 12) {
    h.width = U16(&b[18]);
    h.height = U16(&b[20]);
    h.bits = U16(&b[24]);
  } else if (h.infoSize >= 40 && h.infoSize <= 124) {
    if (b.size() < 54) Truncated(in);
    h.width = static_cast<std::int32_t>(U32(&b[18]));
    h.height = static_cast<std::int32_t>(U32(&b[22]));
    h.bits = U16(&b[28]);
    h.compression = U32(&b[30]);
    h.paletteCount = U32(&b[46]);
  } else {
    RefusePicture(in.name, PictureFailure::BmpHeader);
  }
  if (h.height < 0) {
    h.height = -h.height;
    h.topDown = true;
  }
  return h;
}

// The palette: entries of blue, green, red (and a spare byte after a Windows header) after
// the info header, as many as the header says (0: all 2^bits).
std::vector<Color> ReadPalette(const BmpHeader& h, const DecodeInput& in) {
  const std::size_t entryBytes = h.infoSize == 12 ? 3 : 4;
  std::uint32_t count = h.paletteCount;
  if (count == 0 || count > (1u << h.bits)) count = 1u << h.bits;
  const std::size_t at = 14 + static_cast<std::size_t>(h.infoSize);
  if (at + entryBytes * count > in.bytes.size()) Truncated(in);
  std::vector<Color> palette(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const unsigned char* p = &in.bytes[at + entryBytes * i];
    palette[i] = ColorOf(p[2], p[1], p[0]);
  }
  return palette;
}

int MaskShift(std::uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// One channel of a value split by bit masks: scaled to 0..255 and rounded, so full scale stays
// full scale (31 of 5 bits is 255, not 248).
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;
  explicit Channel(std::uint32_t m) : mask(m), shift(MaskShift(m)), max(m >> MaskShift(m)) {}
  int operator()(std::uint32_t v) const {
    // In 64 bits: a mask may be up to 32 bits wide, and raw * 510 overflows 32 bits.
    const std::uint64_t raw = (v & mask) >> shift;
    return max == 0 ? 0 : static_cast<int>((raw * 255 * 2 + max) / (2 * max));
  }
};

}  // namespace

DecodedPicture DecodeBmp(const DecodeInput& in) {
  const BmpHeader h = ReadHeader(in);
  const std::span<const unsigned char> b = in.bytes;
  const long long fileSize = static_cast<long long>(b.size());
  CheckPictureArea(h.width, h.height, fileSize, in);
  if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) {
    RefusePicture(in.name, PictureFailure::BmpBitDepth, {h.bits});
  }
  const bool rle = h.compression == kRle8 || h.compression == kRle4;
  if (h.compression > kBitFields || (rle && (h.compression == kRle8) != (h.bits == 8)) ||
      (rle && (h.compression == kRle4) != (h.bits == 4)) ||
      (h.compression == kBitFields && h.bits != 16 && h.bits != 32)) {
    RefusePicture(in.name, PictureFailure::BmpCompression);
  }
  if (h.dataOffset >= b.size()) Truncated(in);
  PlanZoom(in, h.width, h.height, 1);
  const int width = static_cast<int>(h.width);
  const int height = static_cast<int>(h.height);

  if (rle) {
    // A run-length stream must paint what it claims (see BmpRle.h); it is walked before the
    // picture is allocated.
    const RleShape shape{width, height, h.compression == kRle4, h.topDown};
    const std::span<const unsigned char> stream = b.subspan(h.dataOffset);
    if (!RleStreamPaintsPicture(stream, shape)) {
      RefusePicture(in.name, PictureFailure::BmpRunsShort);
    }
    return Upright(DecodeRle(stream, shape, ReadPalette(h, in)), 1);
  }

  const long long rowBytes = ((h.width * h.bits + 31) / 32) * 4;
  if (h.dataOffset + rowBytes * h.height > fileSize) Truncated(in);
  std::vector<Color> palette;
  if (h.bits <= 8) palette = ReadPalette(h, in);
  std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16 bits without bit fields: 5-5-5
  if (h.bits == 32) {
    masks[0] = 0xFF0000;
    masks[1] = 0xFF00;
    masks[2] = 0xFF;
  }
  if (h.compression == kBitFields) {
    // Bit fields follow a 40-byte header, or sit inside a larger one, at the same place.
    if (14 + 40 + 12 > h.dataOffset || 14 + 40 + 12 > b.size()) RefusePicture(in.name, PictureFailure::Damaged);
    for (int i = 0; i < 3; ++i) masks[i] = U32(&b[14 + 40 + 4 * static_cast<std::size_t>(i)]);
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  auto indexed = [&](std::uint32_t index) { return index < palette.size() ? palette[index] : Color{0}; };

  Pixels pixels(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    const int y = h.topDown ? row : height - 1 - row;
    const unsigned char* src = &b[h.dataOffset + static_cast<std::size_t>(row) * static_cast<std::size_t>(rowBytes)];
    Color* out = pixels.data() + static_cast<std::size_t>(y) * width;
    switch (h.bits) {
      case 1:
        for (int x = 0; x < width; ++x) out[x] = indexed((src[x >> 3] >> (7 - (x & 7))) & 1);
        break;
      case 4:
        for (int x = 0; x < width; ++x) out[x] = indexed((x & 1) ? src[x >> 1] & 15 : src[x >> 1] >> 4);
        break;
      case 8:
        for (int x = 0; x < width; ++x) out[x] = indexed(src[x]);
        break;
      case 16:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = U16(src + 2 * x);
          out[x] = ColorOf(red(v), green(v), blue(v));
        }
        break;
      case 24:
        for (int x = 0; x < width; ++x) out[x] = ColorOf(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      default:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = U32(src + 4 * x);
          out[x] = ColorOf(red(v), green(v), blue(v));
        }
        break;
    }
  }
  return Upright(std::make_shared<const Picture>(width, height, std::move(pixels)), 1);
}

}  // namespace tarvel
