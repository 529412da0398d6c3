// JPEG decoding straight into a picture's buffer with libjpeg-turbo: baseline and
// progressive, grey, colour and CMYK. Damaged data, which libjpeg would only warn about and
// fill with grey, is an error here, so a picture is never half loaded.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "core/Picture.h"

namespace tarvel {

// Both throw PictureError naming the file. checkSize is called with the dimensions from the
// header before any pixel memory is allocated.
PicturePtr DecodeJpegFile(std::FILE* file, const std::string& name, void (*checkSize)(long long, long long, const std::string&));
PicturePtr DecodeJpegBytes(std::span<const unsigned char> bytes, const std::string& name,
                           void (*checkSize)(long long, long long, const std::string&));

}  // namespace tarvel
