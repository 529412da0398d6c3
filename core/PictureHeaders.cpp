#include "core/PictureHeaders.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "core/Translate.h"

namespace tarvel {

namespace {

std::uint32_t Be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
std::uint32_t Be32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le24(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16); }
std::uint32_t Le32(const unsigned char* p) { return Le24(p) | (static_cast<std::uint32_t>(p[3]) << 24); }

// a * b, or the largest value where that overflows: header fields are not trusted yet.
long long Mul(long long a, long long b) {
  long long r = 0;
  return __builtin_mul_overflow(a, b, &r) ? std::numeric_limits<long long>::max() : r;
}

bool Starts(std::span<const unsigned char> head, const char* magic, std::size_t n) {
  return head.size() >= n && std::memcmp(head.data(), magic, n) == 0;
}

// Deflate codes at best a 258-byte match in two bits; LZW at best 4096 pixels in a code of
// at least 3 bits; PackBits 128 bytes in two.
constexpr long long kDeflateRatio = 1032;
constexpr long long kLzwPixelsPerByte = 4096 * 8 / 3;
constexpr long long kPackBitsRatio = 64;

// The TIFF structure at base: byte order, and the entries of its first directory.
class TiffReader {
 public:
  TiffReader(const ReadAt& read, std::uint64_t base, std::uint64_t length)
      : read_(read), base_(base), length_(length) {}

  // Reads the header and the first directory; false when either is malformed.
  bool Open() {
    unsigned char head[8];
    if (length_ < 8 || !read_(base_, head, 8)) return false;
    if (head[0] == 'I' && head[1] == 'I' && head[2] == 42 && head[3] == 0) {
      little_ = true;
    } else if (head[0] == 'M' && head[1] == 'M' && head[2] == 0 && head[3] == 42) {
      little_ = false;
    } else {
      return false;
    }
    const std::uint64_t ifd = U32(head + 4);
    unsigned char count[2];
    if (ifd + 2 > length_ || !read_(base_ + ifd, count, 2)) return false;
    const std::uint64_t entries = U16(count);
    if (entries == 0 || ifd + 2 + entries * 12 > length_) return false;
    directory_.resize(entries * 12);
    return read_(base_ + ifd + 2, directory_.data(), directory_.size());
  }

  // The first value of a SHORT or LONG entry, or fallback when the directory has none.
  long long Value(std::uint32_t tag, long long fallback) const {
    for (std::size_t at = 0; at + 12 <= directory_.size(); at += 12) {
      const unsigned char* e = directory_.data() + at;
      if (U16(e) != tag) continue;
      const std::uint32_t type = U16(e + 2);
      const std::uint32_t count = U32(e + 4);
      if (count == 0) return fallback;
      if (type == 3) {  // SHORT: up to two values sit in the entry, more at an offset
        if (count <= 2) return U16(e + 8);
        unsigned char v[2];
        const std::uint64_t offset = U32(e + 8);
        return offset + 2 <= length_ && read_(base_ + offset, v, 2) ? U16(v) : fallback;
      }
      if (type == 4) {  // LONG: one value sits in the entry
        if (count == 1) return U32(e + 8);
        unsigned char v[4];
        const std::uint64_t offset = U32(e + 8);
        return offset + 4 <= length_ && read_(base_ + offset, v, 4) ? U32(v) : fallback;
      }
      return fallback;
    }
    return fallback;
  }

 private:
  std::uint32_t U16(const unsigned char* p) const { return little_ ? Le16(p) : Be16(p); }
  std::uint32_t U32(const unsigned char* p) const { return little_ ? Le32(p) : Be32(p); }

  const ReadAt& read_;
  std::uint64_t base_;
  std::uint64_t length_;
  bool little_ = true;
  std::vector<unsigned char> directory_;
};

constexpr std::uint32_t kOrientationTag = 274;

int ValidOrientation(long long value) { return value >= 1 && value <= 8 ? static_cast<int>(value) : 1; }

// Exif data in a PNG or WebP chunk is a TIFF structure, sometimes after the "Exif\0\0" that
// introduces it in a JPEG.
int ExifChunkOrientation(const ReadAt& read, std::uint64_t at, std::uint64_t length) {
  unsigned char prefix[6];
  if (length >= 6 && read(at, prefix, 6) && std::memcmp(prefix, "Exif\0\0", 6) == 0) {
    at += 6;
    length -= 6;
  }
  return TiffOrientation(read, at, length);
}

bool PngHeader(const ReadAt& read, std::uint64_t fileSize, PictureHeader& h, std::string& reason) {
  unsigned char b[33];
  if (fileSize < 33 || !read(0, b, 33) || Be32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) {
    reason = Translate("Picture", "PNG文件头已损坏");
    return false;
  }
  h.width = Be32(b + 16);
  h.height = Be32(b + 20);
  const int depth = b[24], colourType = b[25];
  int channels = 0;
  switch (colourType) {
    case 0: case 3: channels = 1; break;
    case 2: channels = 3; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: break;
  }
  if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)) {
    reason = Translate("Picture", "不支持的PNG颜色类型或位深度");
    return false;
  }
  // Each row is a filter byte and the packed samples; deflate can shrink them no further
  // than its best ratio.
  const long long rowBytes = 1 + Mul(h.width, depth * channels) / 8;
  h.minFileBytes = Mul(rowBytes, h.height) / kDeflateRatio;
  // Every chunk must lie within the file: a length field beyond its end would have the PNG
  // library allocate and clear what it claims (gigabytes) before finding the file short. An
  // eXIf chunk before the image data holds the orientation.
  bool imageData = false;
  for (std::uint64_t at = 8; at + 8 <= fileSize;) {
    unsigned char c[8];
    if (!read(at, c, 8)) break;
    const std::uint64_t length = Be32(c);
    if (length > 0x7FFFFFFFu || at + 12 + length > fileSize) {
      reason = Translate("Picture", "文件已截断或已损坏（PNG数据块超出文件末尾）");
      return false;
    }
    if (std::memcmp(c + 4, "IEND", 4) == 0) break;
    if (std::memcmp(c + 4, "IDAT", 4) == 0) imageData = true;
    if (!imageData && std::memcmp(c + 4, "eXIf", 4) == 0) h.orientation = ExifChunkOrientation(read, at + 8, length);
    at += 12 + length;
  }
  return true;
}

// Skips a chain of data sub-blocks (a length byte, then that many bytes; a zero length ends
// the chain) from at; false when the chain runs past the end of the file.
bool SkipSubBlocks(const ReadAt& read, std::uint64_t fileSize, std::uint64_t& at) {
  for (;;) {
    unsigned char length;
    if (at >= fileSize || !read(at, &length, 1)) return false;
    at += 1 + length;
    if (length == 0) return true;
  }
}

// The number of pixels an LZW data stream codes, found by walking its codes and keeping only
// the length of each dictionary string (never the pixels themselves): the sub-block chain
// starts at `at` (just after the minimum code size byte), and the walk stops at the end code,
// at the end of the chain, at a code that is not yet in the dictionary, or once `enough`
// pixels are coded. `at` ends after the chain when the chain is whole; false when the chain
// runs past the end of the file.
bool CountLzwPixels(const ReadAt& read, std::uint64_t fileSize, int minCodeSize, std::uint64_t& at,
                    long long enough, long long& pixels) {
  constexpr int kMaxCodes = 4096;  // 12-bit codes
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  std::vector<std::uint16_t> length(kMaxCodes, 1);
  int next = clear + 2;
  int width = minCodeSize + 1;
  int previousLength = 0;  // 0: no code since the last clear
  bool ended = false;
  std::uint32_t acc = 0;
  int bits = 0;
  pixels = 0;
  unsigned char block[255];
  for (;;) {
    unsigned char count;
    if (at >= fileSize || !read(at, &count, 1)) return false;
    if (count == 0) {
      at += 1;
      return true;
    }
    if (!read(at + 1, block, count)) return false;
    at += 1 + count;
    for (int i = 0; i < count && !ended; ++i) {
      acc |= static_cast<std::uint32_t>(block[i]) << bits;
      bits += 8;
      while (bits >= width && !ended) {
        const int code = static_cast<int>(acc & ((1u << width) - 1));
        acc >>= width;
        bits -= width;
        if (code == clear) {
          next = clear + 2;
          width = minCodeSize + 1;
          previousLength = 0;
          continue;
        }
        if (code == end || (previousLength == 0 && code > clear) || code > next) {
          ended = true;  // the end code, or a code no decoder can resolve
          break;
        }
        // A code just being defined (next) is the previous string and its own first pixel.
        const int coded = previousLength == 0 ? 1 : (code == next ? previousLength + 1 : length[code]);
        pixels += coded;
        if (pixels >= enough) ended = true;
        if (previousLength != 0 && next < kMaxCodes) {
          length[next] = static_cast<std::uint16_t>(previousLength + 1);
          ++next;
          if (next == (1 << width) && width < 12) ++width;
        }
        previousLength = coded;
      }
    }
  }
}

bool GifHeader(const ReadAt& read, std::uint64_t fileSize, PictureHeader& h, std::string& reason) {
  unsigned char b[13];
  if (fileSize < 13 || !read(0, b, 13)) {
    reason = Translate("Picture", "GIF文件头已损坏");
    return false;
  }
  // The logical screen: the first frame is drawn into a picture of this size.
  h.width = Le16(b + 6);
  h.height = Le16(b + 8);
  h.minFileBytes = Mul(h.width, h.height) / kLzwPixelsPerByte;
  // The first frame's data must be whole: the GIF reader would show a cut frame as a picture
  // that is mostly empty.
  std::uint64_t at = 13 + ((b[10] & 0x80) ? 3u << ((b[10] & 7) + 1) : 0);
  for (int blocks = 0; blocks < 100000; ++blocks) {
    unsigned char kind[2];
    if (at >= fileSize || !read(at, kind, 1)) break;
    if (kind[0] == 0x21) {  // an extension: its label, then sub-blocks
      at += 2;
      if (!SkipSubBlocks(read, fileSize, at)) break;
    } else if (kind[0] == 0x2C) {  // the first image: descriptor, local table, code size, data
      unsigned char d[9];
      if (!read(at + 1, d, 9)) break;
      const long long framePixels = Mul(Le16(d + 4), Le16(d + 6));
      // The frame is drawn into the logical screen and the rest is filled: a small frame on a
      // huge screen would be a few bytes standing for hundreds of megapixels (found by the
      // fuzz driver: 18 KB claiming 18913 x 8481, 640 MB). The first frame of a real picture
      // covers its screen.
      if (h.width > 0 && h.height > 0 && 2 * framePixels < Mul(h.width, h.height)) {
        reason = Translate("Picture", "文件已损坏（GIF的第一帧不到画面的一半）");
        return false;
      }
      at += 10 + ((d[8] & 0x80) ? 3u << ((d[8] & 7) + 1) : 0);
      unsigned char minCodeSize = 0;
      if (at >= fileSize || !read(at, &minCodeSize, 1)) break;
      at += 1;
      // The LZW data must code every pixel of the frame: the GIF reader leaves the pixels
      // of data that ends early in the background colour, so a stream that ends at once
      // (or is cut anywhere) would load as a picture that is mostly one flat colour.
      if (minCodeSize < 1 || minCodeSize > 11) {
        reason = Translate("Picture", "文件已损坏（GIF的LZW最小码长无效）");
        return false;
      }
      long long coded = 0;
      if (!CountLzwPixels(read, fileSize, minCodeSize, at, framePixels, coded)) break;
      if (coded < framePixels) {
        h.implausible = Fill(Translate("Picture", "文件已截断或已损坏（GIF的第一帧只有 %1 个像素的数据，应有 %2 个）"),
                      {std::to_string(coded), std::to_string(framePixels)});
      }
      return true;
    } else {
      break;  // the trailer, or damage, before any image
    }
  }
  reason = Translate("Picture", "文件已截断或已损坏（GIF没有完整的第一帧）");
  return false;
}

// A lossless (VP8L) stream has no least size for its pixels: a prefix code of a single
// symbol takes no bits at all, so a few dozen bytes can claim a one-colour picture of any
// size, and decoding it costs the full time and memory of that size. Real pictures do not
// come near that: the longest backward reference copies 4096 pixels, and a stream that has
// no more than one bit for each such copy (8 * 4096 pixels a byte) is taken to be made to
// mislead. Even a flat screenshot stored losslessly is far above that (its colours and
// edges take hundreds of bytes); a flat colour of over a few megapixels is refused.
constexpr long long kVp8lPixelsPerByte = 8 * 4096;

void CheckVp8lSize(PictureHeader& h, std::uint64_t streamBytes) {
  if (Mul(h.width, h.height) / kVp8lPixelsPerByte <= static_cast<long long>(streamBytes)) return;
  h.implausible = Fill(Translate("Picture", "无损WebP的图像数据只有 %1 字节，不可能是 %2 x %3 像素的真实图片"),
                {std::to_string(streamBytes), std::to_string(h.width), std::to_string(h.height)});
}

bool WebpHeader(const ReadAt& read, std::uint64_t fileSize, PictureHeader& h, std::string& reason) {
  unsigned char b[30];
  if (fileSize < 30 || !read(0, b, 30)) {
    reason = Translate("Picture", "WebP文件头已损坏");
    return false;
  }
  if (std::memcmp(b + 12, "VP8 ", 4) == 0) {
    // A key frame: three bytes of frame tag, the start code 9D 01 2A, then 14-bit sizes.
    if (b[23] != 0x9D || b[24] != 0x01 || b[25] != 0x2A) {
      reason = Translate("Picture", "WebP文件头已损坏");
      return false;
    }
    h.width = Le16(b + 26) & 0x3FFF;
    h.height = Le16(b + 28) & 0x3FFF;
  } else if (std::memcmp(b + 12, "VP8L", 4) == 0) {
    // The signature byte 2F, then width - 1 and height - 1 in 14 bits each.
    if (b[20] != 0x2F) {
      reason = Translate("Picture", "WebP文件头已损坏");
      return false;
    }
    const std::uint32_t bits = Le32(b + 21);
    h.width = (bits & 0x3FFF) + 1;
    h.height = ((bits >> 14) & 0x3FFF) + 1;
    const std::uint64_t stream = std::min<std::uint64_t>(Le32(b + 16), fileSize - 20);
    CheckVp8lSize(h, stream);
  } else if (std::memcmp(b + 12, "VP8X", 4) == 0) {
    // The canvas: width - 1 and height - 1 in 24 bits each. Flag 8: an EXIF chunk follows.
    // The chunks after it are walked for the image (a VP8L chunk is held to the bound above)
    // and the EXIF chunk.
    h.width = static_cast<long long>(Le24(b + 24)) + 1;
    h.height = static_cast<long long>(Le24(b + 27)) + 1;
    const bool exif = (b[20] & 0x08) != 0;
    std::uint64_t at = 12 + 8 + static_cast<std::uint64_t>(Le32(b + 16)) + (Le32(b + 16) & 1);
    for (int chunks = 0; chunks < 10000 && at + 8 <= fileSize; ++chunks) {
      unsigned char c[8];
      if (!read(at, c, 8)) break;
      const std::uint64_t length = Le32(c + 4);
      if (std::memcmp(c, "VP8L", 4) == 0) CheckVp8lSize(h, std::min(length, fileSize - (at + 8)));
      if (exif && std::memcmp(c, "EXIF", 4) == 0) {
        if (at + 8 + length <= fileSize) h.orientation = ExifChunkOrientation(read, at + 8, length);
        break;
      }
      at += 8 + length + (length & 1);
    }
  } else {
    reason = Translate("Picture", "不支持的WebP编码");
    return false;
  }
  return true;
}

bool TiffHeader(const ReadAt& read, std::uint64_t fileSize, PictureHeader& h, std::string& reason) {
  TiffReader tiff(read, 0, fileSize);
  if (!tiff.Open()) {
    reason = Translate("Picture", "TIFF文件头已损坏");
    return false;
  }
  h.width = tiff.Value(256, 0);
  h.height = tiff.Value(257, 0);
  h.orientation = ValidOrientation(tiff.Value(kOrientationTag, 1));
  const long long bits = std::max(1LL, tiff.Value(258, 1));
  const long long samples = std::max(1LL, tiff.Value(277, 1));
  const long long raw = Mul(Mul(Mul(h.width, bits), samples) / 8, h.height);
  switch (tiff.Value(259, 1)) {
    case 1: h.minFileBytes = raw; break;                                   // none
    case 5: h.minFileBytes = Mul(h.width, h.height) / kLzwPixelsPerByte; break;  // LZW
    case 8: case 32946: h.minFileBytes = raw / kDeflateRatio; break;        // deflate
    case 32773: h.minFileBytes = raw / kPackBitsRatio; break;              // PackBits
    default: h.minFileBytes = 0; break;  // fax and JPEG codings have no useful bound
  }
  return true;
}

}  // namespace

PictureFormat SniffFormat(std::span<const unsigned char> head) {
  if (Starts(head, "BM", 2)) return PictureFormat::Bmp;
  if (Starts(head, "\xFF\xD8\xFF", 3)) return PictureFormat::Jpeg;
  if (Starts(head, "\x89PNG\r\n\x1A\n", 8)) return PictureFormat::Png;
  if (Starts(head, "GIF87a", 6) || Starts(head, "GIF89a", 6)) return PictureFormat::Gif;
  if (Starts(head, "RIFF", 4) && head.size() >= 12 && std::memcmp(head.data() + 8, "WEBP", 4) == 0) {
    return PictureFormat::WebP;
  }
  if (Starts(head, "II*\0", 4) || Starts(head, "MM\0*", 4)) return PictureFormat::Tiff;
  return PictureFormat::Unknown;
}

const char* QtFormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png: return "png";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::WebP: return "webp";
    case PictureFormat::Tiff: return "tiff";
    default: return nullptr;
  }
}

bool ReadPictureHeader(PictureFormat format, const ReadAt& read, std::uint64_t fileSize,
                       PictureHeader& header, std::string& reason) {
  header = {};
  switch (format) {
    case PictureFormat::Png: return PngHeader(read, fileSize, header, reason);
    case PictureFormat::Gif: return GifHeader(read, fileSize, header, reason);
    case PictureFormat::WebP: return WebpHeader(read, fileSize, header, reason);
    case PictureFormat::Tiff: return TiffHeader(read, fileSize, header, reason);
    default: break;
  }
  reason = Translate("Picture", "不支持的图片格式");
  return false;
}

int JpegOrientation(const ReadAt& read, std::uint64_t fileSize) {
  std::uint64_t at = 2;  // after the start-of-image marker
  for (int segments = 0; segments < 1000 && at + 4 <= fileSize; ++segments) {
    unsigned char m[4];
    if (!read(at, m, 4) || m[0] != 0xFF) return 1;
    if (m[1] == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (m[1] == 0xDA || m[1] == 0xD9) return 1;  // start of scan, end of image: no Exif
    if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7)) {  // markers without a length
      at += 2;
      continue;
    }
    const std::uint64_t length = Be16(m + 2);
    if (length < 2) return 1;
    if (m[1] == 0xE1 && length >= 2 + 6 + 8) {
      unsigned char id[6];
      if (read(at + 4, id, 6) && std::memcmp(id, "Exif\0\0", 6) == 0) {
        return TiffOrientation(read, at + 10, std::min<std::uint64_t>(length - 8, fileSize - (at + 10)));
      }
    }
    at += 2 + length;
  }
  return 1;
}

int TiffOrientation(const ReadAt& read, std::uint64_t base, std::uint64_t length) {
  TiffReader tiff(read, base, length);
  return tiff.Open() ? ValidOrientation(tiff.Value(kOrientationTag, 1)) : 1;
}

ReadAt MemoryReader(std::span<const unsigned char> bytes) {
  return [bytes](std::uint64_t offset, unsigned char* out, std::size_t n) {
    if (offset > bytes.size() || n > bytes.size() - offset) return false;
    std::memcpy(out, bytes.data() + offset, n);
    return true;
  };
}

}  // namespace tarvel
