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

#include <string>

#include "core/Picture.h"
#include "core/PictureHeaders.h"

class QIODevice;

namespace tarvel {

// Decodes the picture held by device (open for reading, seekable, fileSize bytes long).
// Throws PictureError naming the file. checkSize is called with the upright dimensions from
// the header before any pixel memory is allocated.
PicturePtr DecodeWithQtReader(QIODevice& device, long long fileSize, PictureFormat format,
                              const std::string& name,
                              void (*checkSize)(long long, long long, const std::string&));

}  // namespace tarvel
