// Run-length encoded BMP pixel streams (RLE8 and RLE4), read from the file's bytes.
//
// A stream is a sequence of two-byte codes: a run (count, value), or an escape (0, x): end of
// line (x = 0), end of bitmap (1), a delta that moves right and down (2, then two bytes), or
// x literal pixels padded to an even number of bytes. Deltas and early line ends skip pixels
// without painting them, so a few bytes can claim any picture size; a stream is therefore
// accepted only when it paints at least half of the picture and reaches its last row.
// Skipped pixels are black.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Picture.h"

namespace tarvel {

struct RleShape {
  int width = 0;
  int height = 0;
  bool fourBit = false;  // RLE4: two pixels per value byte, high nibble first
  bool topDown = false;
};

// Walks the stream without decoding it; true when it paints enough of the picture and
// reaches its last row.
bool RleStreamPaintsPicture(std::span<const unsigned char> stream, const RleShape& shape);

// Decodes the stream with the palette (colour indexes beyond it are black). Call
// RleStreamPaintsPicture first: this allocates the picture.
PicturePtr DecodeRle(std::span<const unsigned char> stream, const RleShape& shape, const std::vector<Color>& palette);

}  // namespace tarvel
