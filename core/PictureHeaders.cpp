/*
 * Reads a picture's format from its leading signature bytes and its Exif orientation from the raw
 * bytes. JpegOrientation walks the marker segments to the first APP1 Exif one and passes its body
 * on to TiffOrientation, which reads tag 274 of the first directory in either byte order. Any
 * failed bound check or missing or invalid value yields 1.
 */
#include "core/PictureHeaders.h"

#include <algorithm>
#include <cstring>

namespace tarvel {

namespace {

// Big- and little-endian readers; their callers check first that enough bytes remain.
std::uint32_t Be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
std::uint32_t Be32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Starts(std::span<const unsigned char> head, const char* magic, std::size_t n) {
  return head.size() >= n && std::memcmp(head.data(), magic, n) == 0;
}

constexpr std::uint32_t kOrientationTag = 274;
constexpr std::uint32_t kShort = 3;
constexpr std::uint32_t kLong = 4;

// The orientation entry of the first directory of the TIFF structure in bytes.
int TiffOrientation(std::span<const unsigned char> tiff) {
  if (tiff.size() < 8) return 1;
  bool little = false;
  if (Starts(tiff, "II*\0", 4)) {
    little = true;
  } else if (!Starts(tiff, "MM\0*", 4)) {
    return 1;
  }
  auto u16 = [little](const unsigned char* p) { return little ? Le16(p) : Be16(p); };
  auto u32 = [little](const unsigned char* p) { return little ? Le32(p) : Be32(p); };
  // Offsets are 64-bit, so an offset near 2^32 plus the bytes added to it cannot wrap before it is
  // compared with the size.
  const std::uint64_t directory = u32(&tiff[4]);
  if (directory + 2 > tiff.size()) return 1;
  const std::uint64_t entries = u16(&tiff[directory]);
  // Entries are 12 bytes each after the 2-byte count; a count claiming more entries than the data
  // holds stops at the last whole entry.
  for (std::uint64_t i = 0; i < entries && directory + 2 + (i + 1) * 12 <= tiff.size(); ++i) {
    const unsigned char* e = &tiff[directory + 2 + i * 12];
    if (u16(e) != kOrientationTag) continue;
    const std::uint32_t type = u16(e + 2);
    // A zero count or a type other than SHORT or LONG counts as upright; the value is read from
    // the start of the entry's value field.
    if ((type != kShort && type != kLong) || u32(e + 4) == 0) return 1;
    const std::uint32_t value = type == kShort ? u16(e + 8) : u32(e + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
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

int ExifOrientation(std::span<const unsigned char> exif) {
  if (Starts(exif, "Exif\0\0", 6)) exif = exif.subspan(6);
  return TiffOrientation(exif);
}

int JpegOrientation(std::span<const unsigned char> file) {
  std::size_t at = 2;  // after the start-of-image marker
  // At most 1000 segments, fill bytes included, are walked.
  for (int segments = 0; segments < 1000 && at + 4 <= file.size(); ++segments) {
    const unsigned char* m = &file[at];
    if (m[0] != 0xFF) return 1;
    if (m[1] == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (m[1] == 0xDA || m[1] == 0xD9) return 1;  // start of scan, end of image: no Exif
    if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7)) {  // markers without a length
      at += 2;
      continue;
    }
    const std::size_t length = Be16(m + 2);
    if (length < 2) return 1;
    // The Exif body passed on is the segment without its length field, clipped to the end of the
    // file when the length runs past it.
    if (m[1] == 0xE1 && length >= 2 + 6 + 8 && at + 10 <= file.size() && std::memcmp(m + 4, "Exif\0\0", 6) == 0) {
      return ExifOrientation(file.subspan(at + 4, std::min(length - 2, file.size() - (at + 4))));
    }
    at += 2 + length;
  }
  return 1;
}

}  // namespace tarvel
