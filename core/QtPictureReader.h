// PNG (1 to 16 bits per channel, palette, grey, alpha), GIF (the first frame), WebP (lossy,
// lossless, the first frame of an animation) and TIFF (the first page), decoded by Qt's
// image readers after our own checks.
//
// The header's dimensions are read by our own parser (core/PictureHeaders) and checked against
// the picture limits and against the least file size that can code them, before Qt's reader is
// made; Qt's allocation limit is then set to what those dimensions need, for this read only.
// Transparent pixels are composited over white. The Exif orientation is applied here, from our
// own reading of the file (Qt's automatic transformation is off, so it is never applied twice).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/PictureHeaders.h"

class QIODevice;

namespace tarvel {

// While one lives, pictures this thread decodes with Qt's readers keep their transparency: an
// upright picture with an alpha channel keeps its colours as stored and its pixels' opacity
// (0..255, row by row) goes to the vector given, instead of being composited over white; the
// vector is left empty for an opaque picture. For sheets a player lays over what lies beneath.
class ScopedOpacityKept {
 public:
  explicit ScopedOpacityKept(std::vector<std::uint8_t>& opacity);
  ~ScopedOpacityKept();
  ScopedOpacityKept(const ScopedOpacityKept&) = delete;
  ScopedOpacityKept& operator=(const ScopedOpacityKept&) = delete;

 private:
  std::vector<std::uint8_t>* previous_;
};

// Decodes the picture held by device (open for reading, seekable, fileSize bytes long).
// Throws PictureError naming the file. checkSize is called with the upright dimensions from
// the header before any pixel memory is allocated.
PicturePtr DecodeWithQtReader(QIODevice& device, long long fileSize, PictureFormat format,
                              const std::string& name,
                              void (*checkSize)(long long, long long, const std::string&));

}  // namespace tarvel
