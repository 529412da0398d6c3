#include "tools/uiskin/GifWriter.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace tarvel::uiskin {

namespace {

class BitWriter {
 public:
  explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}
  void Write(int code, int bits) {
    acc_ |= static_cast<unsigned long>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      Byte(static_cast<unsigned char>(acc_ & 0xFF));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    if (count_ > 0) Byte(static_cast<unsigned char>(acc_ & 0xFF));
    acc_ = 0;
    count_ = 0;
    FlushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  // Data goes out in sub-blocks of at most 255 bytes, each preceded by its length.
  void Byte(unsigned char b) {
    block_.push_back(b);
    if (block_.size() == 255) FlushBlock();
  }
  void FlushBlock() {
    if (block_.empty()) return;
    out_.push_back(static_cast<unsigned char>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }

  std::vector<unsigned char>& out_;
  std::vector<unsigned char> block_;
  unsigned long acc_ = 0;
  int count_ = 0;
};

void U16(std::vector<unsigned char>& out, int v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// LZW as GIF uses it: codes start one bit wider than the minimum code size, grow by a bit
// whenever the next free code reaches the current width's limit, and the table starts afresh
// with a clear code when it is full (4096 codes).
void Compress(const std::vector<int>& indices, int minCodeSize, std::vector<unsigned char>& out) {
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  BitWriter bits(out);
  std::unordered_map<int, int> table;  // (prefix code << 8 | index) -> code
  int codeSize = minCodeSize + 1;
  int next = end + 1;
  bits.Write(clear, codeSize);
  int prefix = indices.empty() ? -1 : indices[0];
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const int k = indices[i];
    const int key = (prefix << 8) | k;
    auto it = table.find(key);
    if (it != table.end()) {
      prefix = it->second;
      continue;
    }
    bits.Write(prefix, codeSize);
    if (next < 4096) {
      table.emplace(key, next++);
      if (next > (1 << codeSize) && codeSize < 12) ++codeSize;
    } else {
      bits.Write(clear, codeSize);
      table.clear();
      codeSize = minCodeSize + 1;
      next = end + 1;
    }
    prefix = k;
  }
  if (prefix >= 0) bits.Write(prefix, codeSize);
  bits.Write(end, codeSize);
  bits.Finish();
}

}  // namespace

std::vector<unsigned char> EncodeGif(const Picture& picture, Color transparent) {
  const int w = picture.Width();
  const int h = picture.Height();
  if (w <= 0 || h <= 0 || w > 65535 || h > 65535) throw std::invalid_argument("GIF size out of range");

  // Palette: the transparent colour first (when used), then the picture's colours in order.
  std::map<Color, int> palette;
  std::vector<Color> colours;
  if (transparent != kNoColor) {
    palette.emplace(transparent, 0);
    colours.push_back(transparent);
  }
  std::vector<int> indices;
  indices.reserve(static_cast<std::size_t>(w) * h);
  for (Color c : picture.Pixels()) {
    auto [it, added] = palette.emplace(c, static_cast<int>(colours.size()));
    if (added) colours.push_back(c);
    indices.push_back(it->second);
  }
  if (colours.size() > 256) throw std::invalid_argument("GIF picture has more than 256 colours");
  int tableBits = 1;
  while ((1u << tableBits) < colours.size()) ++tableBits;
  const int minCodeSize = std::max(2, tableBits);

  std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
  U16(out, w);
  U16(out, h);
  out.push_back(static_cast<unsigned char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
  out.push_back(0);  // background colour index
  out.push_back(0);  // square pixels
  for (int i = 0; i < (1 << tableBits); ++i) {
    const Color c = i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)] : kBlack;
    out.push_back(static_cast<unsigned char>(Red(c)));
    out.push_back(static_cast<unsigned char>(Green(c)));
    out.push_back(static_cast<unsigned char>(Blue(c)));
  }
  if (transparent != kNoColor) {
    // Graphic control extension: no disposal, no delay, transparent index 0.
    out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00});
  }
  out.push_back(0x2C);  // image descriptor
  U16(out, 0);
  U16(out, 0);
  U16(out, w);
  U16(out, h);
  out.push_back(0);  // no local table, not interlaced
  out.push_back(static_cast<unsigned char>(minCodeSize));
  Compress(indices, minCodeSize, out);
  out.push_back(0x3B);  // trailer
  return out;
}

}  // namespace tarvel::uiskin
