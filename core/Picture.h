// An immutable RGB image. Pictures come from a decoded file, a built-in resource or a
// snapshot of a canvas, and are shared by reference; nobody changes one after it is made.
#pragma once

#include <memory>
#include <vector>

#include "core/Color.h"
#include "core/PixelBuffer.h"

namespace tarvel {

class Picture {
 public:
  // pixels holds width * height colour values, row by row from the top.
  Picture(int width, int height, Pixels pixels);
  Picture(int width, int height, const std::vector<Color>& pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at (x, y), or kNoColor outside the picture.
  Color At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoColor;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
  }
  const tarvel::Pixels& Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  tarvel::Pixels pixels_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// A picture of the given size filled with one colour.
PicturePtr SolidPicture(int width, int height, Color color);

}  // namespace tarvel
