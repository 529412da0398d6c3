// PNG files through libpng, read from memory. The limits are libpng's own: the largest width
// and height (png_set_user_limits), how many ancillary chunks it keeps and how large one may
// be (chunk cache and malloc limits), so a chunk whose length runs past the file or asks for
// gigabytes is refused by libpng before it allocates. Every sample depth and colour type is
// expanded to 8-bit red, green, blue and alpha in the picture's own storage (16-bit samples
// rounded, not cut); transparency is composited over white unless the caller keeps it. The
// orientation comes from an eXIf chunk before the image data.

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/PictureDecode.h"
#include "core/PictureHeaders.h"

namespace tarvel {

namespace {

struct Reader {
  std::span<const unsigned char> bytes;
  std::size_t at = 0;
  std::string error;
  std::string warning;  // the first warning: libpng warns of what it then fails for
  unsigned unknownChunks = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  if (n > r->bytes.size() - r->at) png_error(png, "the file ends inside a chunk");
  std::memcpy(out, r->bytes.data() + r->at, n);
  r->at += n;
}

void OnError(png_structp png, png_const_charp message) {
  auto* r = static_cast<Reader*>(png_get_error_ptr(png));
  r->error = message;
  png_longjmp(png, 1);
}

// Warnings (an sRGB profile libpng knows to be wrong, a text chunk it skips) do not stop a
// picture that decodes; they are not printed either. The first is kept for the reason of an
// error that follows ("Image width exceeds user limit in IHDR", then "Invalid IHDR data").
void OnWarning(png_structp png, png_const_charp message) {
  auto* r = static_cast<Reader*>(png_get_error_ptr(png));
  if (r->warning.empty()) r->warning = message;
}

// libpng hands every chunk it does not know to this callback before it skips it: a file of
// millions of empty private chunks is refused at the limit instead of walked to its end.
int CountUnknownChunk(png_structp png, png_unknown_chunkp) {
  auto* r = static_cast<Reader*>(png_get_user_chunk_ptr(png));
  if (++r->unknownChunks > kMaxPngUnknownChunks) png_chunk_error(png, "too many unknown chunks");
  return 1;  // handled: skipped, as libpng skips any chunk it does not know
}

}  // namespace

DecodedPicture DecodePng(const DecodeInput& in) {
  Reader reader{in.bytes, 0, {}, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
  if (png == nullptr) throw std::bad_alloc();
  png_infop info = png_create_info_struct(png);
  struct Cleanup {
    png_structp* png;
    png_infop* info;
    ~Cleanup() { png_destroy_read_struct(png, info, nullptr); }
  } cleanup{&png, &info};
  if (info == nullptr) throw std::bad_alloc();

  // Nothing with a destructor may be made between setjmp and the end of libpng's work: the
  // jump skips destructors. The pixels are made before it and sized inside.
  Pixels pixels;
  std::vector<png_bytep> rows;
  std::optional<PictureError> refusal;  // a limit of ours, found between libpng calls
  volatile int orientation = 1;
  bool alpha = false;
  png_uint_32 width = 0, height = 0;
  if (setjmp(png_jmpbuf(png)) != 0) {
    const std::string why = reader.warning.empty() ? reader.error : reader.error + ": " + reader.warning;
    RefusePicture(in.name, PictureFailure::DamagedData, {}, why);
  }
  png_set_user_limits(png, kMaxPictureWidth, kMaxPictureHeight);
  png_set_chunk_cache_max(png, kMaxPngCachedChunks);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_set_read_user_chunk_fn(png, &reader, CountUnknownChunk);
  png_set_read_fn(png, &reader, ReadBytes);
  png_read_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  png_bytep exif = nullptr;
  png_uint_32 exifLength = 0;
  if (png_get_eXIf_1(png, info, &exifLength, &exif) != 0 && exif != nullptr) {
    orientation = ExifOrientation({exif, exifLength});
  }
  // A refusal throws, which must not leave from inside the jump's reach with live objects of
  // libpng's: it is only noted here and thrown after.
  try {
    CheckPictureArea(width, height, static_cast<long long>(in.bytes.size()), in);
    PlanZoom(in, width, height, orientation);
  } catch (const PictureError& e) {
    refusal = e;
  }
  if (!refusal) {
    const int colourType = png_get_color_type(png, info);
    alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_packing(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * width);
    png_read_image(png, rows.data());
    // The chunks after the image data too: a file cut or damaged there is refused as well.
    png_read_end(png, nullptr);
  }
  if (refusal) throw *refusal;
  const bool upright = orientation == 1;
  if (in.opacity != nullptr) in.opacity->clear();
  FinishRgba(pixels, alpha, upright ? in.opacity : nullptr);
  return Upright(std::make_shared<const Picture>(static_cast<int>(width), static_cast<int>(height), std::move(pixels)),
                 orientation);
}

}  // namespace tarvel
