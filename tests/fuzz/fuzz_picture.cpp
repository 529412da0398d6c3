// libFuzzer driver for picture decoding: any input must either decode to a picture of the
// size its header claims or be refused with PictureError, never crash or hang. It covers every
// format (BMP, JPEG, PNG, GIF, WebP, TIFF: the decoder tells them by their first bytes) and the
// Exif orientation readers; seed each format family from its own corpus folder. Built and run
// by scripts/fuzz.

#include <cstddef>
#include <cstdint>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "tests/fuzz/FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvel::fuzz::EnsureApplication();
  try {
    const tarvel::PicturePtr p = tarvel::DecodePicture({data, size}, "fuzz");
    if (p->Pixels().size() != static_cast<std::size_t>(p->Width()) * p->Height()) __builtin_trap();
  } catch (const tarvel::PictureError&) {
  }
  return 0;
}
