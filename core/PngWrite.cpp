/*
 * Packs the picture's colours into tightly packed RGB bytes. libpng's simplified write API is
 * called twice, first for the size and then for the file. On any failure the image is freed and a
 * runtime_error is thrown that carries libpng's message.
 */
#include "core/PngWrite.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace tarvel {

std::vector<unsigned char> EncodePng(const Picture& picture) {
  std::vector<unsigned char> rgb;
  rgb.reserve(picture.Pixels().size() * 3);
  for (const Color c : picture.Pixels()) {
    rgb.push_back(static_cast<unsigned char>(Red(c)));
    rgb.push_back(static_cast<unsigned char>(Green(c)));
    rgb.push_back(static_cast<unsigned char>(Blue(c)));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width());
  image.height = static_cast<png_uint_32>(picture.Height());
  image.format = PNG_FORMAT_RGB;
  // The stride is the bytes in one row, three per pixel with no padding, which matches how rgb is
  // packed.
  const png_int_32 stride = static_cast<png_int_32>(picture.Width()) * 3;
  const auto fail = [&image] {
    const std::string reason = image.message;
    png_image_free(&image);
    throw std::runtime_error("PNG: " + reason);
  };
  // The first call measures, the second writes into a buffer of that size.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr)) fail();
  std::vector<unsigned char> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), stride, nullptr)) fail();
  // Shrinks the buffer to the size the second call reports.
  png.resize(size);
  return png;
}

}  // namespace tarvel
