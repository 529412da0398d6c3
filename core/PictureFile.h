// Reading pictures from files or bytes, and writing canvases as BMP files.
//
// A picture file is read once, whole, into memory (a regular file of at most the size its
// reader allows), and decoded from there: the format is told by the first bytes, never by the
// name, and each format goes through its own library (core/PictureDecode.h: libjpeg-turbo,
// libpng, giflib, libwebp, libtiff; BMP is read here). Every decoder holds the picture, and
// every frame or layer it would decode, to the limits of core/PictureLimits.h before it
// allocates pixel memory. Transparent pixels are composited over white. The Exif orientation
// (a JPEG's, and that of the other formats that carry one) is applied right after decoding: the
// picture comes out upright, as photo viewers show it.
//
// SavePicture writes a 24-bit BMP: a 14-byte file header, a 40-byte info header, rows stored
// bottom-up and padded to a multiple of 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/PictureLimits.h"
#include "core/PictureScale.h"

namespace tarvel {

// Throws PictureError naming the file when it cannot be read or decoded. The file is opened
// once and read only when it is a regular file of at most maxFileBytes: a FIFO, a device or a
// larger file is refused at once.
PicturePtr LoadPicture(const std::filesystem::path& file, std::size_t maxFileBytes = kMaxPictureFileBytes);

// A rectangle of the upright picture at 1:1.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture loaded at a zoom, and the size and zoom it was loaded at.
struct ZoomedPicture {
  PicturePtr picture;
  PictureSize loadedSize;  // the upright picture's size at 1:1
  double zoom = 1;
  // Where picture's top left pixel lies in the whole zoomed picture: not 0 when only a cut
  // of it was decoded (see LoadZoomedPicture).
  int originX = 0;
  int originY = 0;
};
// A zoom below the lowest a picture allows (the percentage at which it fills the frame).
class ZoomOutOfRange : public std::runtime_error {
 public:
  ZoomOutOfRange(int lowest) : std::runtime_error("zoom out of range"), lowestPercent(lowest) {}
  int lowestPercent;
};
// LoadPicture at a zoom. The zoom is checked against the picture's size as soon as its header
// is read (ZoomOutOfRange). A JPEG is decoded at the fewest eighths of its size that still
// cover the zoomed size, a WebP through libwebp's scaling likewise, then averaged down to it
// (ScalePicture); at 100 % this is exactly LoadPicture. When needed is given and the zoom is
// 100 %, only that rectangle of the picture (clipped to it) may be decoded: the result is then
// a cut that covers it, whose pixels are those of the whole picture, and its origin says where
// it lies.
ZoomedPicture LoadZoomedPicture(const std::filesystem::path& file, const ZoomChoice& zoom,
                                std::size_t maxFileBytes = kMaxPictureFileBytes,
                                const std::optional<PictureRect>& needed = std::nullopt);
// The same for a file's bytes in memory; name is used in messages.
ZoomedPicture DecodeZoomedPicture(std::span<const unsigned char> bytes, const std::string& name, const ZoomChoice& zoom,
                                  const std::optional<PictureRect>& needed = std::nullopt);
// The same for bytes in memory (an embedded resource); name is used in messages.
PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name);
// The same with a lower pixel limit for this call (files of a downloaded skin are small
// sheets): a header claiming more than maxPixels is refused before anything is decoded,
// whatever the format.
PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name, long long maxPixels);
// The same, keeping transparency: an upright picture with an alpha channel keeps its colours
// as stored and its pixels' opacity (0..255, row by row) goes to opacity, instead of being
// composited over white; opacity is left empty for an opaque or turned picture. For sheets a
// player lays over what lies beneath.
PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name, const PictureLimits& limits,
                         std::vector<std::uint8_t>& opacity);

// The 24-bit BMP file image of a picture.
std::vector<unsigned char> EncodeBmp(const Picture& picture);
// Writes the picture as a BMP file, replacing any file of that name. Throws
// BuildError(CannotWrite) naming the folder, with the file and the system's reason, when the
// file cannot be written.
void SavePicture(const Picture& picture, const std::filesystem::path& file);
// Writes bytes as the file, replacing any file of that name, with the failures of SavePicture.
void WriteFileBytes(std::span<const unsigned char> bytes, const std::filesystem::path& file);

}  // namespace tarvel
