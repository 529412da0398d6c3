/*
 * Holds the checks and conversions the format decoders share: refusing a picture as a
 * PictureError, bounding its area before pixels are allocated, turning RGBA into colours, passing
 * the upright size to a zoom planner, and choosing how many eighths of a picture cover a target
 * size.
 */
#include "core/PictureDecode.h"

#include "core/Errors.h"
#include "core/Orientation.h"

namespace tarvel {

void RefusePicture(const std::string& name, PictureFailure failure, std::vector<long long> numbers, std::string detail) {
  throw PictureError(failure, name, std::move(numbers), std::move(detail));
}

void CheckPictureArea(long long width, long long height, long long codedBytes, const DecodeInput& in) {
  if (width <= 0 || height <= 0) RefusePicture(in.name, PictureFailure::ZeroSize);
  // With both sides under their caps, the product fits easily in long long, so the pixel limit is
  // compared exactly.
  if (width > kMaxPictureWidth || height > kMaxPictureHeight || width * height > in.limits.maxPixels) {
    RefusePicture(in.name, PictureFailure::TooLarge, {width, height});
  }
  // Above 16 million pixels, each coded byte may stand for at most 1024 pixels: a 5000 x 5000
  // picture (25 million) needs at least 24415 bytes.
  if (width * height > kAnyDensityUpToPixels && codedBytes * kMaxPixelsPerCodedByte < width * height) {
    RefusePicture(in.name, PictureFailure::TooFewBytes, {codedBytes, width, height});
  }
}

namespace {

// (c * a + 255 * (255 - a)) / 255, rounded: the colour c at opacity a over white.
int OverWhite(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }

}  // namespace

void FinishRgba(Pixels& pixels, bool hasAlpha, std::vector<std::uint8_t>* keep) {
  if (!hasAlpha) {
    for (Color& c : pixels) c &= 0x00FFFFFF;
    return;
  }
  // With opacity kept, the alpha bytes go out in pixel order and each colour keeps its channels,
  // only its alpha byte cleared.
  if (keep != nullptr) {
    keep->resize(pixels.size());
    std::uint8_t* opacity = keep->data();
    for (Color& c : pixels) {
      *opacity++ = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c) >> 24);
      c &= 0x00FFFFFF;
    }
    return;
  }
  // An opaque pixel is kept as it is; otherwise each channel is blended over white, so red 0 at
  // alpha 128 gives (0 + 255 * 127 + 127) / 255 = 127.
  for (Color& c : pixels) {
    const int a = static_cast<int>(static_cast<std::uint32_t>(c) >> 24);
    c = a == 255 ? (c & 0x00FFFFFF) : ColorOf(OverWhite(Red(c), a), OverWhite(Green(c), a), OverWhite(Blue(c), a));
  }
}

std::optional<PictureSize> PlanZoom(const DecodeInput& in, long long width, long long height, int orientation) {
  if (!in.planZoom) return std::nullopt;
  // Orientations 5 to 8 turn the picture a quarter: its upright width is the stored height.
  const bool turned = orientation >= 5 && orientation <= 8;
  return in.planZoom(static_cast<int>(turned ? height : width), static_cast<int>(turned ? width : height));
}

DecodedPicture Upright(PicturePtr stored, int orientation) {
  DecodedPicture out;
  out.picture = Oriented(stored, orientation);
  out.wholeSize = {out.picture->Width(), out.picture->Height()};
  return out;
}

}  // namespace tarvel

namespace tarvel {

// Each side is scaled with rounding up; width 1000 against target 300 gives 3 eighths (375 covers,
// 250 does not), when the height also covers.
int EighthsCovering(long long width, long long height, PictureSize target) {
  for (int eighths = 1; eighths < 8; ++eighths) {
    if ((width * eighths + 7) / 8 >= target.width && (height * eighths + 7) / 8 >= target.height) return eighths;
  }
  return 8;
}

}  // namespace tarvel
