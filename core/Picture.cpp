/*
 * Builds pictures whose pixel count must equal width times height, and solid pictures of one
 * colour.
 */
#include "core/Picture.h"

#include <stdexcept>
#include <utility>

namespace tarvel {

Picture::Picture(int width, int height, const std::vector<Color>& pixels)
    : Picture(width, height, tarvel::Pixels(pixels.begin(), pixels.end())) {}

Picture::Picture(int width, int height, tarvel::Pixels pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  // The product is taken as size_t so large sides do not overflow int; a 2 x 3 picture needs
  // exactly 6 pixels.
  if (width < 0 || height < 0 ||
      pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("picture size does not match its pixels");
  }
}

PicturePtr SolidPicture(int width, int height, Color color) {
  return std::make_shared<const Picture>(
      width, height, Pixels(static_cast<std::size_t>(width) * height, color));
}

}  // namespace tarvel
