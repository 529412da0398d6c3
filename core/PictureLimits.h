// The limits every picture is held to, whatever its format, and the one check of a decoded
// size against them. Each decoder applies them from the header (and for every frame, layer
// or directory it would decode) before it allocates pixel memory, through its library's own
// controls where the library has them.
#pragma once

#include <cstddef>

namespace tarvel {

// The largest picture accepted: the scroll bars cannot reach beyond it.
constexpr int kMaxPictureWidth = 277 + 32767;
constexpr int kMaxPictureHeight = 346 + 32767;
constexpr long long kMaxPicturePixels = 200'000'000;

// The largest picture file read: a 32-bit BMP of the largest accepted picture, and more.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{1} << 30;

// Pictures up to this area are decoded whatever their file's size (64 MB of pixels at most).
constexpr long long kAnyDensityUpToPixels = 16'000'000;
// A larger picture must be coded in at least one byte for each kMaxPixelsPerCodedByte
// pixels. Every coding can stand for a flat picture in almost nothing (a deflate match, an
// LZW string, a fax run, a VP8L prefix code of one symbol, a skipped macroblock), so a few
// kilobytes could otherwise ask for hundreds of megabytes. Photographs take 0.2 to 3 bits a
// pixel, scanned pages in fax coding about 0.02; one byte for 1024 pixels is 0.008.
constexpr long long kMaxPixelsPerCodedByte = 1024;

// What libpng may allocate for one ancillary chunk (an ICC profile, text, Exif) and how many
// such chunks it keeps: a PNG of thousands of text chunks is no picture.
constexpr std::size_t kMaxPngChunkBytes = std::size_t{8} << 20;
constexpr unsigned kMaxPngCachedChunks = 1000;
// How many chunks libpng does not know (private or future ones) a PNG may hold.
constexpr unsigned kMaxPngUnknownChunks = 10000;
// The largest single allocation libtiff may make (a strip or tile buffer, a table).
constexpr long long kMaxTiffAllocationBytes = 256LL << 20;

// Downloaded skins hold small sheets: their decoders take a lower pixel limit per call.
struct PictureLimits {
  long long maxPixels = kMaxPicturePixels;
};

}  // namespace tarvel
