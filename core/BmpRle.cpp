#include "core/BmpRle.h"

#include <algorithm>

namespace tarvel {

namespace {

// Reading the stream a byte at a time.
class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> stream) : stream_(stream) {}
  // The next byte, or -1 at the end of the stream.
  int Next() { return at_ < stream_.size() ? stream_[at_++] : -1; }

 private:
  std::span<const unsigned char> stream_;
  std::size_t at_ = 0;
};

struct WalkResult {
  long long painted = 0;
  bool reachedLastRow = false;
  bool cut = false;  // the stream ends inside a delta or a literal run
};

// Runs the stream, calling paint(x, y, index) for every pixel inside the picture. Rows count
// from the first row stored.
template <typename Paint>
WalkResult Walk(std::span<const unsigned char> stream, const RleShape& shape, Paint paint) {
  ByteReader in(stream);
  const long long width = shape.width, height = shape.height;
  long long x = 0, y = 0;
  WalkResult result;
  auto put = [&](int index) {
    if (x < width && y < height) {
      paint(x, y, index);
      ++result.painted;
    }
    ++x;
  };
  for (;;) {
    const int count = in.Next();
    const int value = in.Next();
    if (count < 0 || value < 0) break;
    if (y >= height) break;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(shape.fourBit ? ((i & 1) ? value & 15 : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      const int dx = in.Next(), dy = in.Next();
      if (dx < 0 || dy < 0) {
        result.cut = true;
        break;
      }
      x += dx;
      y += dy;
    } else {  // literal pixels, padded to an even number of bytes
      const int bytes = shape.fourBit ? (value + 1) / 2 : value;
      int painted = 0;
      for (int b = 0; b < bytes + (bytes & 1); ++b) {
        const int byte = in.Next();
        if (byte < 0) {
          result.cut = true;
          return result;
        }
        if (b >= bytes) continue;
        if (shape.fourBit) {
          put(byte >> 4);
          if (++painted < value) put(byte & 15);
          ++painted;
        } else {
          put(byte);
        }
      }
    }
    if (y >= height - 1) result.reachedLastRow = true;
  }
  if (y >= height - 1) result.reachedLastRow = true;
  return result;
}

}  // namespace

bool RleStreamPaintsPicture(std::span<const unsigned char> stream, const RleShape& shape) {
  const WalkResult r = Walk(stream, shape, [](long long, long long, int) {});
  const long long pixels = static_cast<long long>(shape.width) * shape.height;
  return !r.cut && r.reachedLastRow && r.painted * 2 >= pixels;
}

PicturePtr DecodeRle(std::span<const unsigned char> stream, const RleShape& shape, const std::vector<Color>& palette) {
  const std::size_t width = static_cast<std::size_t>(shape.width);
  Pixels pixels(width * static_cast<std::size_t>(shape.height), Color{0});
  Walk(stream, shape, [&](long long x, long long row, int index) {
    const long long y = shape.topDown ? row : shape.height - 1 - row;
    pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] =
        static_cast<std::size_t>(index) < palette.size() ? palette[static_cast<std::size_t>(index)] : Color{0};
  });
  return std::make_shared<const Picture>(shape.width, shape.height, std::move(pixels));
}

}  // namespace tarvel
