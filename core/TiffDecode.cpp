// TIFF files through libtiff, read from memory: the first directory (page), through libtiff's
// RGBA interface, which knows every photometric interpretation and compression the library
// was built with (none, PackBits, LZW, deflate, fax, JPEG, …). libtiff's own limits apply:
// its largest single allocation (strip and tile buffers, tables) is capped for this file, and
// its errors and warnings come to this decoder instead of the standard error stream. The
// directory's size is held to the picture limits before the raster is allocated. Rows come
// out as stored and the orientation tag is applied afterwards, as for every format.

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/PictureDecode.h"

namespace tarvel {

namespace {

struct Source {
  std::span<const unsigned char> bytes;
  toff_t at = 0;
  std::string error;
  bool readingRaster = false;  // warnings from here on are damaged image data
};

tmsize_t Read(thandle_t handle, void* out, tmsize_t n) {
  auto* s = static_cast<Source*>(handle);
  if (n <= 0 || s->at >= s->bytes.size()) return 0;
  const std::size_t count = std::min(static_cast<std::size_t>(n), static_cast<std::size_t>(s->bytes.size() - s->at));
  std::memcpy(out, s->bytes.data() + s->at, count);
  s->at += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t Write(thandle_t, void*, tmsize_t) { return 0; }

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  auto* s = static_cast<Source*>(handle);
  toff_t base = 0;
  if (whence == SEEK_CUR) base = s->at;
  if (whence == SEEK_END) base = s->bytes.size();
  s->at = base + offset;
  return s->at;
}

int Close(thandle_t) { return 0; }
toff_t Size(thandle_t handle) { return static_cast<Source*>(handle)->bytes.size(); }
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* user, const char* module, const char* format, va_list args) {
  auto* s = static_cast<Source*>(user);
  if (s->error.empty()) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    s->error = module != nullptr ? std::string(module) + ": " + text : text;
  }
  return 1;  // handled: nothing is printed
}

// Warnings while the header is read (an unknown tag, a private directory) do not stop a picture;
// while the raster is read they are the codecs' words for damaged data ("Premature EOF", "Bad
// code word"), which they would otherwise paper over with blank rows.
int OnWarning(TIFF* tiff, void* user, const char* module, const char* format, va_list args) {
  if (static_cast<Source*>(user)->readingRaster) return OnError(tiff, user, module, format, args);
  return 1;
}

struct CloseTiff {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

[[noreturn]] void Damaged(const DecodeInput& in, const Source& source) {
  RefusePicture(in.name, PictureFailure::DamagedData, {}, source.error.empty() ? std::string("TIFF") : source.error);
}

}  // namespace

DecodedPicture DecodeTiff(const DecodeInput& in) {
  Source source{in.bytes, 0, {}, false};
  std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
  if (!options) throw std::bad_alloc();
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffAllocationBytes);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &source);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &source);
  // "m": no memory mapping (the bytes are in memory already).
  std::unique_ptr<TIFF, CloseTiff> tiff(
      TIFFClientOpenExt(in.name.c_str(), "rm", &source, Read, Write, Seek, Close, Size, Map, Unmap, options.get()));
  if (!tiff) Damaged(in, source);
  std::uint32_t width = 0, height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  CheckPictureArea(width, height, static_cast<long long>(in.bytes.size()), in);
  std::uint16_t orientation = ORIENTATION_TOPLEFT;
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation);
  if (orientation < 1 || orientation > 8) orientation = ORIENTATION_TOPLEFT;
  PlanZoom(in, width, height, orientation);

  char reason[1024] = {};
  TIFFRGBAImage image{};
  if (!TIFFRGBAImageOK(tiff.get(), reason) || !TIFFRGBAImageBegin(&image, tiff.get(), 1, reason)) {
    if (source.error.empty()) source.error = reason;
    Damaged(in, source);
  }
  // Rows as stored: the orientation tag is applied by Upright, for all eight values.
  image.orientation = ORIENTATION_TOPLEFT;
  image.req_orientation = ORIENTATION_TOPLEFT;
  Pixels pixels(static_cast<std::size_t>(width) * height);
  source.readingRaster = true;
  const int got = TIFFRGBAImageGet(&image, reinterpret_cast<std::uint32_t*>(pixels.data()), width, height);
  const bool associated = image.alpha == EXTRASAMPLE_ASSOCALPHA;
  const bool hasAlpha = image.alpha != 0;
  TIFFRGBAImageEnd(&image);
  if (!got || !source.error.empty()) Damaged(in, source);
  if (associated) {
    // Colours premultiplied by their opacity are divided out again.
    for (Color& c : pixels) {
      const auto v = static_cast<std::uint32_t>(c);
      const std::uint32_t a = v >> 24;
      if (a == 0 || a == 255) continue;
      auto channel = [a](std::uint32_t x) { return std::min<std::uint32_t>(255, (x * 255 + a / 2) / a); };
      c = static_cast<Color>((a << 24) | ColorOf(static_cast<int>(channel(v & 255)), static_cast<int>(channel((v >> 8) & 255)),
                                                 static_cast<int>(channel((v >> 16) & 255))));
    }
  }
  if (in.opacity != nullptr) in.opacity->clear();
  FinishRgba(pixels, hasAlpha, orientation == ORIENTATION_TOPLEFT ? in.opacity : nullptr);
  return Upright(std::make_shared<const Picture>(static_cast<int>(width), static_cast<int>(height), std::move(pixels)),
                 orientation);
}

}  // namespace tarvel
