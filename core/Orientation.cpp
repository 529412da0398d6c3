/*
 * Builds a new picture turned upright by an Exif orientation, fetching for each upright pixel the
 * stored pixel it shows, so the stored picture is left unchanged.
 */
#include "core/Orientation.h"

namespace tarvel {

PicturePtr Oriented(const PicturePtr& picture, int orientation) {
  // A null picture, orientation 1 or a value outside 2 to 8 comes back as the same pointer, with
  // no copy made.
  if (!picture || orientation < 2 || orientation > 8) return picture;
  const int w = picture->Width();
  const int h = picture->Height();
  // Only 5 to 8 reach here with this true, and they swap width and height.
  const bool swaps = orientation >= 5;
  const int outW = swaps ? h : w;
  const int outH = swaps ? w : h;
  const Color* in = picture->Pixels().data();
  Pixels pixels(static_cast<std::size_t>(outW) * outH);
  Color* out = pixels.data();
  // For each pixel (x, y) of the upright picture, the stored pixel (sx, sy) it shows.
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      int sx = x, sy = y;
      switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x; sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y; sy = x; break;
        // For a stored 4 x 3 picture, upright pixel (0, 0) reads stored (0, 2), its bottom-left
        // corner.
        case 6: sx = y; sy = h - 1 - x; break;
        case 7: sx = w - 1 - y; sy = h - 1 - x; break;
        case 8: sx = w - 1 - y; sy = x; break;
        default: break;
      }
      out[static_cast<std::size_t>(y) * outW + x] = in[static_cast<std::size_t>(sy) * w + sx];
    }
  }
  return std::make_shared<const Picture>(outW, outH, std::move(pixels));
}

}  // namespace tarvel
