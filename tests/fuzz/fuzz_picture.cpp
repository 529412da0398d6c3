// libFuzzer driver for picture decoding: any input must either decode to a picture of the
// size its header claims or be refused with PictureError, never crash or hang. It covers every
// format (BMP, JPEG, PNG, GIF, WebP, TIFF: the decoder tells them by their first bytes, and
// each goes through its own library), the Exif orientation readers, transparency kept as a
// skin's sheets keep it, and a JPEG cut at 1:1. Nothing takes the standard error stream while
// a library decodes, so a sanitizer's report from inside one is printed. Seeded from
// tests/fuzz/seeds/pictures (one small file of each format and coding); built and run by
// scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> bytes{data, size};
  try {
    const tarvel::PicturePtr p = tarvel::DecodePicture(bytes, "fuzz");
    if (p->Pixels().size() != static_cast<std::size_t>(p->Width()) * p->Height()) __builtin_trap();
    std::vector<std::uint8_t> opacity;
    const tarvel::PicturePtr sheet = tarvel::DecodePicture(bytes, "fuzz", tarvel::PictureLimits{1 << 20}, opacity);
    if (!opacity.empty() && opacity.size() != sheet->Pixels().size()) __builtin_trap();
    const tarvel::ZoomedPicture cut =
        tarvel::DecodeZoomedPicture(bytes, "fuzz", {false, 100}, tarvel::PictureRect{3, 5, 20, 30});
    if (cut.picture->Pixels().size() != static_cast<std::size_t>(cut.picture->Width()) * cut.picture->Height()) {
      __builtin_trap();
    }
  } catch (const tarvel::PictureError&) {
  }
  return 0;
}
