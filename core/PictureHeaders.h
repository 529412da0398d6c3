// What a picture file says about itself before any pixel is decoded: its format (from the
// first bytes, never from the file name), the dimensions in its header, the least number of
// bytes that can hold that many pixels in its coding, and the orientation its Exif data asks
// for.
//
// Formats: BMP ("BM"), JPEG (FF D8 FF), PNG (the 8-byte signature), GIF ("GIF87a",
// "GIF89a"), WebP (a RIFF file of form "WEBP": VP8, VP8L or VP8X) and TIFF ("II*\0",
// "MM\0*"; not BigTIFF). Only the header structures are read: the PNG IHDR chunk, the GIF
// logical screen and its first frame (whose LZW codes are walked for the number of pixels
// they stand for, never decoded), the WebP chunks, the first TIFF directory, and the JPEG
// segments before the first scan.
//
// Orientation is the Exif tag 274 (1 to 8; 1 is upright) of the first image directory: in a
// JPEG's APP1 "Exif" segment, a PNG's eXIf chunk, a WebP's EXIF chunk, or a TIFF's own first
// directory. Anything missing, damaged or out of range counts as 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tarvel {

enum class PictureFormat { Unknown, Bmp, Jpeg, Png, Gif, WebP, Tiff };

// The format the first bytes of a file announce.
PictureFormat SniffFormat(std::span<const unsigned char> head);
// The name Qt's image readers know the format by ("png", "gif", "webp", "tiff"), or nullptr.
const char* QtFormatName(PictureFormat format);

// Reads n bytes at offset into out; false when the file does not hold them.
using ReadAt = std::function<bool(std::uint64_t offset, unsigned char* out, std::size_t n)>;

struct PictureHeader {
  long long width = 0;
  long long height = 0;
  // The smallest file that can code width x height pixels the way this header says: the best
  // ratio of the coding (deflate 1032:1, LZW 4096 pixels for a code of at least 3 bits,
  // PackBits 64:1, none 1:1). 0 where the coding has no such bound (WebP, JPEG, fax).
  long long minFileBytes = 0;
  // Why the image data cannot be the picture the header claims, in the interface language
  // (empty when it can): a GIF's first frame whose LZW data codes fewer pixels than the
  // frame has, or a lossless WebP far too small for its size. Checked after the size limits,
  // so a header claiming too large a picture is refused for its size.
  std::string implausible;
  int orientation = 1;
};

// Reads the header of a PNG, GIF, WebP or TIFF file of fileSize bytes. Returns false with a
// reason (in the interface language) when the header is missing or malformed.
bool ReadPictureHeader(PictureFormat format, const ReadAt& read, std::uint64_t fileSize,
                       PictureHeader& header, std::string& reason);

// The Exif orientation of a JPEG file: the APP1 "Exif" segments before the first scan.
int JpegOrientation(const ReadAt& read, std::uint64_t fileSize);

// The orientation tag of the first directory of a TIFF structure that starts at base and is
// length bytes long (Exif data is such a structure).
int TiffOrientation(const ReadAt& read, std::uint64_t base, std::uint64_t length);

// A ReadAt over bytes in memory.
ReadAt MemoryReader(std::span<const unsigned char> bytes);

}  // namespace tarvel
