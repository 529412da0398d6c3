// Reading pictures from files and writing canvases as BMP files.
//
// LoadPicture decodes BMP (1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up or top-down,
// bit fields, run-length encoded) and JPEG (baseline or progressive, grey or colour) to
// exact RGB, with no scaling and no colour management. PNG, GIF, WebP and TIFF go through
// Qt's image readers (core/QtPictureReader). The format is told by the file's first bytes,
// never by its name. Header fields are checked against the picture limits and the file
// before any pixel memory is allocated, for every format. A JPEG's Exif orientation (and that
// of the other formats that carry one) is applied right after decoding: the picture comes
// out upright, as photo viewers show it.
//
// SavePicture writes a 24-bit BMP: a 14-byte file header, a 40-byte info header, rows stored
// bottom-up and padded to a multiple of 4 bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/Picture.h"
#include "core/PictureScale.h"

namespace tarvel {

// The largest picture accepted: the scroll bars cannot reach beyond it.
constexpr int kMaxPictureWidth = 277 + 32767;
constexpr int kMaxPictureHeight = 346 + 32767;
constexpr long long kMaxPicturePixels = 200'000'000;

// The largest picture file read: a 32-bit BMP of the largest accepted picture, and more.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{1} << 30;

// Throws PictureError naming the file when it cannot be read or decoded. The file is opened
// once and read only when it is a regular file of at most maxFileBytes: a FIFO, a device or a
// larger file is refused at once.
PicturePtr LoadPicture(const std::filesystem::path& file, std::size_t maxFileBytes = kMaxPictureFileBytes);

// A picture loaded at a zoom, and the size and zoom it was loaded at.
struct ZoomedPicture {
  PicturePtr picture;
  PictureSize loadedSize;  // the upright picture's size at 1:1
  double zoom = 1;
};
// A zoom below the lowest a picture allows (the percentage at which it fills the frame).
class ZoomOutOfRange : public std::runtime_error {
 public:
  ZoomOutOfRange(int lowest) : std::runtime_error("zoom out of range"), lowestPercent(lowest) {}
  int lowestPercent;
};
// LoadPicture at a zoom. The zoom is checked against the picture's size as soon as its header
// is read (ZoomOutOfRange). A JPEG is decoded at the fewest eighths of its size that still
// cover the zoomed size, then averaged down to it (ScalePicture); at 100 % this is exactly
// LoadPicture.
ZoomedPicture LoadZoomedPicture(const std::filesystem::path& file, const ZoomChoice& zoom,
                                std::size_t maxFileBytes = kMaxPictureFileBytes);
// The same for bytes in memory (an embedded resource); name is used in messages.
PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name);
// The same with a lower pixel limit for this call (files of a downloaded skin are small
// sheets): a header claiming more than maxPixels is refused before anything is decoded,
// whatever the format.
PicturePtr DecodePicture(std::span<const unsigned char> bytes, const std::string& name, long long maxPixels);

// The 24-bit BMP file image of a picture.
std::vector<unsigned char> EncodeBmp(const Picture& picture);
// Writes the picture as a BMP file, replacing any file of that name. Throws
// BuildError(CannotWrite) naming the folder, with the file and the system's reason, when the
// file cannot be written.
void SavePicture(const Picture& picture, const std::filesystem::path& file);
// Writes bytes as the file, replacing any file of that name, with the failures of SavePicture.
void WriteFileBytes(std::span<const unsigned char> bytes, const std::filesystem::path& file);

}  // namespace tarvel
