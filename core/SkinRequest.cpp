/*
 * Finds the crop offsets a picture allows and whether both fit 16 bits.
 */
#include "core/SkinRequest.h"

namespace tarvel {

CropRange CropRangeOf(int width, int height) {
  // Kept in long long so a very small width cannot overflow; width 300 gives maxX 23.
  const long long maxX = static_cast<long long>(width) - kFrameWidth;
  const long long maxY = static_cast<long long>(height) - kFrameHeight;
  auto fits = [](long long v) { return v >= -32768 && v <= 32767; };
  return {static_cast<int>(maxX), static_cast<int>(maxY), fits(maxX) && fits(maxY)};
}

}  // namespace tarvel
