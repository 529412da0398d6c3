// Small picture files that stand for huge canvases or make a reader work hard, one of each kind
// that once cost seconds and gigabytes to load: built from bytes here (the PNG's image data
// through zlib), shared by the tests, which check each is refused or read, and by
// bench/load_picture, which measures the time and memory of each.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace tarvel::test {

using HostileBytes = std::vector<unsigned char>;

struct HostileFile {
  const char* name;
  HostileBytes bytes;
};

namespace hostile {

inline void Le(HostileBytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 255));
}
inline void Be32(HostileBytes& b, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<unsigned char>((v >> shift) & 255));
}

// Bits written least significant first (VP8L, LZW).
struct BitWriter {
  HostileBytes out;
  std::uint64_t acc = 0;
  int bits = 0;
  void Put(std::uint32_t value, int n) {
    acc |= static_cast<std::uint64_t>(value) << bits;
    bits += n;
    while (bits >= 8) {
      out.push_back(static_cast<unsigned char>(acc & 255));
      acc >>= 8;
      bits -= 8;
    }
  }
  HostileBytes Done() {
    if (bits > 0) out.push_back(static_cast<unsigned char>(acc & 255));
    acc = 0;
    bits = 0;
    return out;
  }
};

// A lossless (VP8L) stream of one colour whose prefix codes each have a single symbol: no
// pixel takes a bit, whatever the size.
inline HostileBytes OneColourVp8l(std::uint32_t width, std::uint32_t height) {
  BitWriter w;
  w.Put(0x2F, 8);
  w.Put(width - 1, 14);
  w.Put(height - 1, 14);
  w.Put(0, 1);  // no alpha
  w.Put(0, 3);  // version 0
  w.Put(0, 3);  // no transform, no colour cache, no meta prefix codes
  for (std::uint32_t symbol : {90u, 40u, 160u, 255u}) {
    w.Put(1, 1);  // a simple code of one 8-bit symbol
    w.Put(0, 1);
    w.Put(1, 1);
    w.Put(symbol, 8);
  }
  w.Put(1, 1);  // the distance code: one symbol of 1 bit
  w.Put(0, 3);
  HostileBytes stream = w.Done();
  if (stream.size() & 1) stream.push_back(0);
  return stream;
}

inline void Chunk(HostileBytes& b, const char* fourcc, const HostileBytes& payload) {
  b.insert(b.end(), fourcc, fourcc + 4);
  Le(b, static_cast<std::uint32_t>(payload.size()), 4);
  b.insert(b.end(), payload.begin(), payload.end());
  if (payload.size() & 1) b.push_back(0);
}

inline HostileBytes Riff(const HostileBytes& chunks) {
  HostileBytes b = {'R', 'I', 'F', 'F'};
  Le(b, static_cast<std::uint32_t>(4 + chunks.size()), 4);
  b.insert(b.end(), {'W', 'E', 'B', 'P'});
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

// An animation frame (ANMF) at the canvas origin holding a one-colour lossless stream.
inline HostileBytes AnimationFrame(std::uint32_t width, std::uint32_t height) {
  HostileBytes frame;
  Le(frame, 0, 3);
  Le(frame, 0, 3);
  Le(frame, width - 1, 3);
  Le(frame, height - 1, 3);
  Le(frame, 100, 3);  // duration
  frame.push_back(0);
  Chunk(frame, "VP8L", OneColourVp8l(width, height));
  return frame;
}

// An animation on a width x height canvas: a first frame of firstWidth x firstHeight, then a
// frame of the whole canvas, then padding bytes of XMP data.
inline HostileBytes AnimatedWebp(std::uint32_t width, std::uint32_t height, std::uint32_t firstWidth,
                                 std::uint32_t firstHeight, std::size_t padding) {
  HostileBytes chunks;
  HostileBytes header;
  Le(header, 0x02, 4);  // flags: animation
  Le(header, width - 1, 3);
  Le(header, height - 1, 3);
  Chunk(chunks, "VP8X", header);
  HostileBytes anim;
  Le(anim, 0, 4);  // background
  Le(anim, 0, 2);  // loops
  Chunk(chunks, "ANIM", anim);
  Chunk(chunks, "ANMF", AnimationFrame(firstWidth, firstHeight));
  Chunk(chunks, "ANMF", AnimationFrame(width, height));
  if (padding > 0) Chunk(chunks, "XMP ", HostileBytes(padding, ' '));
  return Riff(chunks);
}

inline std::uint32_t Crc32(const unsigned char* p, std::size_t n) {
  return static_cast<std::uint32_t>(crc32(0, p, static_cast<uInt>(n)));
}

inline void PngChunk(HostileBytes& b, const char* type, const HostileBytes& data) {
  Be32(b, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = b.size();
  b.insert(b.end(), type, type + 4);
  b.insert(b.end(), data.begin(), data.end());
  Be32(b, Crc32(b.data() + start, b.size() - start));
}

// A PNG of white, 1 bit a pixel, its rows deflated at the best ratio; emptyChunks private
// chunks of no data come before the image data.
inline HostileBytes OneBitPng(std::uint32_t width, std::uint32_t height, std::size_t emptyChunks = 0) {
  HostileBytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  HostileBytes ihdr;
  Be32(ihdr, width);
  Be32(ihdr, height);
  ihdr.insert(ihdr.end(), {1, 0, 0, 0, 0});
  PngChunk(b, "IHDR", ihdr);
  if (emptyChunks > 0) {
    HostileBytes empty;
    PngChunk(empty, "prVt", {});
    b.reserve(b.size() + empty.size() * emptyChunks);
    for (std::size_t i = 0; i < emptyChunks; ++i) b.insert(b.end(), empty.begin(), empty.end());
  }
  const std::size_t rowBytes = 1 + (width + 7) / 8;
  HostileBytes row(rowBytes, 0xFF);
  row[0] = 0;  // filter: none
  z_stream z{};
  deflateInit(&z, 9);
  HostileBytes packed(1 << 16);
  HostileBytes idat;
  for (std::uint32_t y = 0; y < height; ++y) {
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = packed.data();
      z.avail_out = static_cast<uInt>(packed.size());
      deflate(&z, flush);
      idat.insert(idat.end(), packed.data(), packed.data() + (packed.size() - z.avail_out));
    } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
  }
  deflateEnd(&z);
  PngChunk(b, "IDAT", idat);
  PngChunk(b, "IEND", {});
  return b;
}

// A TIFF of white, coded as fax group 4: one bit a row (each row is its white reference).
inline HostileBytes FaxTiff(std::uint32_t width, std::uint32_t height) {
  BitWriter w;
  for (std::uint32_t y = 0; y < height; ++y) w.Put(1, 1);  // V0 (fill order: see FillOrder 2)
  w.Put(0x800, 12);  // EOFB, twice
  w.Put(0x800, 12);
  const HostileBytes strip = w.Done();
  HostileBytes b = {'I', 'I', 42, 0};
  Le(b, 8, 4);
  const struct {
    std::uint16_t tag, type;
    std::uint32_t value;
  } entries[] = {
      {256, 4, width}, {257, 4, height}, {258, 3, 1}, {259, 3, 4}, {262, 3, 0}, {266, 3, 2},
      {273, 4, 0},     {277, 3, 1},      {278, 4, height}, {279, 4, static_cast<std::uint32_t>(strip.size())},
  };
  const std::uint32_t directoryBytes = 2 + 12 * static_cast<std::uint32_t>(std::size(entries)) + 4;
  Le(b, static_cast<std::uint32_t>(std::size(entries)), 2);
  for (const auto& e : entries) {
    Le(b, e.tag, 2);
    Le(b, e.type, 2);
    Le(b, 1, 4);
    Le(b, e.tag == 273 ? 8 + directoryBytes : e.value, e.type == 3 ? 2 : 4);
    if (e.type == 3) Le(b, 0, 2);
  }
  Le(b, 0, 4);
  b.insert(b.end(), strip.begin(), strip.end());
  return b;
}

// A GIF whose one frame is a single colour coded as the longest LZW strings: each code after
// a clear is the string of the one before and one more pixel, and once the dictionary is full
// every code repeats its longest string (4094 pixels in 12 bits).
inline HostileBytes LongStringGif(std::uint32_t width, std::uint32_t height) {
  HostileBytes b = {'G', 'I', 'F', '8', '9', 'a'};
  Le(b, width, 2);
  Le(b, height, 2);
  b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});  // two colours: black, white
  b.insert(b.end(), {0x2C, 0, 0, 0, 0});
  Le(b, width, 2);
  Le(b, height, 2);
  b.insert(b.end(), {0, 2});  // minimum code size 2
  BitWriter w;
  const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
  std::uint64_t coded = 0;
  int codeWidth = 3;
  std::uint32_t next = 6;  // clear 4, end 5
  std::uint32_t length = 0;
  w.Put(4, codeWidth);
  w.Put(1, codeWidth);  // the first pixel: white
  coded = 1;
  length = 1;
  while (coded < pixels) {
    if (next < 4096) {
      w.Put(next, codeWidth);  // the code being defined: the last string and its first pixel
      length += 1;
      ++next;
      if (next == (1u << codeWidth) && codeWidth < 12) ++codeWidth;
    } else {
      w.Put(4095, 12);
    }
    coded += length;
  }
  w.Put(5, codeWidth);
  const HostileBytes data = w.Done();
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, data.size() - at);
    b.push_back(static_cast<unsigned char>(n));
    b.insert(b.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
  }
  b.insert(b.end(), {0, 0x3B});
  return b;
}

// A progressive JPEG's header claiming width x height with a few bytes of scan data, padded
// with comment segments to padding bytes: the file is large, its picture data is not.
inline HostileBytes PaddedProgressiveJpeg(std::uint32_t width, std::uint32_t height, std::size_t padding) {
  HostileBytes b = {0xFF, 0xD8};
  while (padding > 0) {
    const std::size_t n = std::min<std::size_t>(padding, 65533);
    b.insert(b.end(), {0xFF, 0xFE, static_cast<unsigned char>((n + 2) >> 8), static_cast<unsigned char>((n + 2) & 255)});
    b.insert(b.end(), n, 'x');
    padding -= n;
  }
  // A quantisation table of ones, a grey frame (SOF2), a DC Huffman table, a DC scan.
  b.insert(b.end(), {0xFF, 0xDB, 0, 67, 0});
  b.insert(b.end(), 64, 1);
  b.insert(b.end(), {0xFF, 0xC2, 0, 11, 8, static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
                     static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width), 1, 1, 0x11, 0});
  b.insert(b.end(), {0xFF, 0xC4, 0, 20, 0x00, 1});
  b.insert(b.end(), 15, 0);
  b.push_back(0);
  b.insert(b.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 0, 0});
  b.insert(b.end(), 64, 0);
  b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

}  // namespace hostile

// One file of each kind, at the sizes that once cost the most.
inline std::vector<HostileFile> HostilePictureFiles() {
  using namespace hostile;
  return {
      {"animated-canvas.webp", AnimatedWebp(16383, 12207, 16383, 12207, 0)},
      // A canvas the file is large enough for, a first frame of 16 megapixels, and a second
      // frame of the whole canvas coded in nothing.
      {"animated-frame.webp", AnimatedWebp(4400, 4400, 4000, 4000, 20000)},
      {"fax.tif", FaxTiff(14000, 14000)},
      {"one-bit.png", OneBitPng(20000, 10000)},
      {"long-strings.gif", LongStringGif(12000, 12000)},
      {"padded-progressive.jpg", PaddedProgressiveJpeg(12000, 12000, 2 << 20)},
      {"empty-chunks.png", OneBitPng(400, 400, (64u << 20) / 12)},
  };
}

}  // namespace tarvel::test
