// A picture as the bytes of a PNG file: 8-bit RGB, no alpha, nothing but the pixels.
#pragma once

#include <vector>

#include "core/Picture.h"

namespace tarvel {

// The PNG file of picture. Throws std::runtime_error with libpng's reason when it cannot be
// encoded.
std::vector<unsigned char> EncodePng(const Picture& picture);

}  // namespace tarvel
