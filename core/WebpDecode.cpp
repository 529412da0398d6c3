// WebP files through libwebp, read from memory. libwebp's demux API reads the container (a
// plain VP8 or VP8L stream, or the extended layout with its canvas, frames and EXIF chunk) and
// refuses a malformed one; every frame, not only the first, is held to the picture limits
// before anything is decoded, each against the bytes of its own stream (a lossless frame of
// one colour costs almost no bytes at any size). The first frame is decoded into the picture's
// own storage, on its canvas when it does not cover it; at a zoom, libwebp's own scaling
// decodes it at the fewest eighths that still cover the zoomed size.

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <memory>

#include "core/PictureDecode.h"
#include "core/PictureHeaders.h"

namespace tarvel {

namespace {

struct DeleteDemuxer {
  void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

[[noreturn]] void Damaged(const DecodeInput& in, const std::string& why) {
  RefusePicture(in.name, PictureFailure::DamagedData, {}, why);
}

const char* StatusText(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
    case VP8_STATUS_BITSTREAM_ERROR: return "bitstream error";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported feature";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "not enough data";
    default: return "WebP";
  }
}

// Decodes one frame's stream as RGBA into out (stride bytes a row), at width x height (its own
// size, or smaller through libwebp's scaling).
void DecodeFrame(const WebPData& stream, int width, int height, bool scaled, unsigned char* out, std::size_t stride,
                 const DecodeInput& in) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) Damaged(in, "libwebp");
  config.output.colorspace = MODE_RGBA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = out;
  config.output.u.RGBA.stride = static_cast<int>(stride);
  config.output.u.RGBA.size = stride * static_cast<std::size_t>(height);
  if (scaled) {
    config.options.use_scaling = 1;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
  }
  const VP8StatusCode status = WebPDecode(stream.bytes, stream.size, &config);
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) Damaged(in, StatusText(status));
}

}  // namespace

DecodedPicture DecodeWebp(const DecodeInput& in) {
  const WebPData data{in.bytes.data(), in.bytes.size()};
  // Read as far as the file goes, so that the canvas of a cut file is checked (and refused
  // for its size where it is too large) before the file is refused as cut.
  WebPDemuxState state = WEBP_DEMUX_PARSE_ERROR;
  std::unique_ptr<WebPDemuxer, DeleteDemuxer> demux(WebPDemuxPartial(&data, &state));
  if (!demux || state < WEBP_DEMUX_PARSED_HEADER) Damaged(in, "WebP");
  const long long width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
  const long long height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
  const std::uint32_t flags = WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS);
  CheckPictureArea(width, height, static_cast<long long>(in.bytes.size()), in);
  if (state != WEBP_DEMUX_DONE) Damaged(in, "not enough data");

  WebPIterator first;
  if (!WebPDemuxGetFrame(demux.get(), 1, &first)) Damaged(in, "WebP");
  const std::unique_ptr<WebPIterator, void (*)(WebPIterator*)> release(&first, WebPDemuxReleaseIterator);
  {
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demux.get(), 1, &frame)) Damaged(in, "WebP");
    do {
      CheckPictureArea(frame.width, frame.height, static_cast<long long>(frame.fragment.size), in);
    } while (WebPDemuxNextFrame(&frame));
    WebPDemuxReleaseIterator(&frame);
  }
  if (!first.complete) Damaged(in, "not enough data");

  int orientation = 1;
  if ((flags & EXIF_FLAG) != 0) {
    WebPChunkIterator exif;
    if (WebPDemuxGetChunk(demux.get(), "EXIF", 1, &exif)) {
      orientation = ExifOrientation({exif.chunk.bytes, exif.chunk.size});
    }
    WebPDemuxReleaseChunkIterator(&exif);
  }
  const std::optional<PictureSize> target = PlanZoom(in, width, height, orientation);

  const bool covers = first.x_offset == 0 && first.y_offset == 0 && first.width == width && first.height == height;
  int outWidth = static_cast<int>(width), outHeight = static_cast<int>(height);
  if (covers && target) {
    const bool turned = orientation >= 5 && orientation <= 8;
    const PictureSize stored = turned ? PictureSize{target->height, target->width} : *target;
    const int eighths = EighthsCovering(width, height, stored);
    outWidth = static_cast<int>((width * eighths + 7) / 8);
    outHeight = static_cast<int>((height * eighths + 7) / 8);
  }
  Pixels pixels(static_cast<std::size_t>(outWidth) * outHeight);
  const std::size_t stride = static_cast<std::size_t>(outWidth) * sizeof(Color);
  bool hasAlpha = first.has_alpha != 0;
  if (covers) {
    DecodeFrame(first.fragment, outWidth, outHeight, outWidth != width, reinterpret_cast<unsigned char*>(pixels.data()),
                stride, in);
  } else {
    // The first frame of an animation on its canvas: the rest of the canvas is transparent.
    std::fill(pixels.begin(), pixels.end(), Color{0});
    hasAlpha = true;
    const int left = std::min(first.x_offset, outWidth), top = std::min(first.y_offset, outHeight);
    const int w = std::min(first.width, outWidth - left), h = std::min(first.height, outHeight - top);
    Pixels frame(static_cast<std::size_t>(first.width) * first.height);
    DecodeFrame(first.fragment, first.width, first.height, false, reinterpret_cast<unsigned char*>(frame.data()),
                static_cast<std::size_t>(first.width) * sizeof(Color), in);
    for (int y = 0; y < h; ++y) {
      std::copy_n(frame.data() + static_cast<std::size_t>(y) * first.width, w,
                  pixels.data() + static_cast<std::size_t>(top + y) * outWidth + left);
    }
  }
  if (in.opacity != nullptr) in.opacity->clear();
  FinishRgba(pixels, hasAlpha, orientation == 1 ? in.opacity : nullptr);
  DecodedPicture out = Upright(std::make_shared<const Picture>(outWidth, outHeight, std::move(pixels)), orientation);
  const bool turned = orientation >= 5 && orientation <= 8;
  out.wholeSize = {static_cast<int>(turned ? height : width), static_cast<int>(turned ? width : height)};
  return out;
}

}  // namespace tarvel
