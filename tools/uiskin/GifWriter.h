// Writes a picture as a GIF89a file: one image, a global colour table of the picture's own
// colours (at most 256), LZW-compressed pixel indices, and optionally one colour marked
// transparent.
#pragma once

#include <stdexcept>
#include <vector>

#include "core/Color.h"
#include "core/Picture.h"

namespace tarvel::uiskin {

// Throws std::invalid_argument when the picture has more than 256 colours (or, with a
// transparent colour, more than 255 others) or is larger than 65535 px in either direction.
std::vector<unsigned char> EncodeGif(const Picture& picture, Color transparent = kNoColor);

}  // namespace tarvel::uiskin
