// JPEG decoding straight into a picture's buffer with libjpeg-turbo: baseline and
// progressive, grey, colour and CMYK. Damaged data, which libjpeg would only warn about and
// fill with grey, is an error here, so a picture is never half loaded.
#pragma once

#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "core/Picture.h"

namespace tarvel {

// How many eighths of its size (1 to 8) a picture is decoded at, chosen from the width and
// height of its header: libjpeg-turbo then reduces it in its inverse transform, which costs
// far less than decoding it whole (each 8 x 8 block becomes 1 to 8 pixels a side, the block's
// mean at one eighth). Without a chooser the picture is decoded whole.
using JpegScaleChooser = std::function<int(long long width, long long height)>;

// Both throw PictureError naming the file. checkSize is called with the dimensions from the
// header before any pixel memory is allocated, then the chooser, which may throw too.
PicturePtr DecodeJpegFile(std::FILE* file, const std::string& name, void (*checkSize)(long long, long long, const std::string&),
                          const JpegScaleChooser& scale = {});
PicturePtr DecodeJpegBytes(std::span<const unsigned char> bytes, const std::string& name,
                           void (*checkSize)(long long, long long, const std::string&));

}  // namespace tarvel
