#include "core/Picture.h"

#include <stdexcept>
#include <utility>

namespace tarvel {

Picture::Picture(int width, int height, std::vector<Color> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width < 0 || height < 0 ||
      pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("picture size does not match its pixels");
  }
}

PicturePtr SolidPicture(int width, int height, Color color) {
  return std::make_shared<const Picture>(
      width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color));
}

}  // namespace tarvel
