// GIF files through giflib, read from memory: the first frame, drawn into the logical screen.
// giflib walks the records and decodes the LZW data a row at a time straight into the
// picture, and refuses data that ends before the frame is whole (an end code too soon, a cut
// sub-block), which a hand walk of the codes had to find before. What remains ours: the
// screen and the frame are held to the picture limits before anything is allocated, and the
// first frame must cover at least half of the screen.

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/PictureDecode.h"

namespace tarvel {

namespace {

struct Source {
  std::span<const unsigned char> bytes;
  std::size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int n) {
  auto* s = static_cast<Source*>(gif->UserData);
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(n, 0)), s->bytes.size() - s->at);
  std::memcpy(out, s->bytes.data() + s->at, count);
  s->at += count;
  return static_cast<int>(count);
}

struct CloseGif {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

[[noreturn]] void Damaged(const DecodeInput& in, int error) {
  const char* why = GifErrorString(error);
  RefusePicture(in.name, PictureFailure::DamagedData, {}, why != nullptr ? why : "GIF");
}

constexpr std::uint32_t kOpaque = 0xFF000000u;

}  // namespace

DecodedPicture DecodeGif(const DecodeInput& in) {
  Source source{in.bytes};
  int error = 0;
  std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&source, ReadBytes, &error));
  if (!gif) Damaged(in, error);
  const long long codedBytes = static_cast<long long>(in.bytes.size());
  const int width = gif->SWidth, height = gif->SHeight;
  CheckPictureArea(width, height, codedBytes, in);

  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) Damaged(in, gif->Error);
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) Damaged(in, gif->Error);
      if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
      }
      while (block != nullptr) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) Damaged(in, gif->Error);
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) {
      RefusePicture(in.name, PictureFailure::GifNoWholeFirstFrame);
    }
    break;
  }
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) Damaged(in, gif->Error);
  const GifImageDesc& frame = gif->Image;
  CheckPictureArea(frame.Width, frame.Height, codedBytes, in);
  // The frame is drawn into the logical screen and the rest is filled: a small frame on a
  // huge screen would be a few bytes standing for hundreds of megapixels. The first frame of
  // a real picture covers its screen.
  if (2LL * frame.Width * frame.Height < static_cast<long long>(width) * height) {
    RefusePicture(in.name, PictureFailure::GifFirstFrameUnderHalf);
  }
  PlanZoom(in, width, height, 1);

  const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  std::uint32_t palette[256];
  for (int i = 0; i < 256; ++i) {
    const bool known = map != nullptr && i < map->ColorCount;
    const GifColorType c = known ? map->Colors[i] : GifColorType{0, 0, 0};
    palette[i] = (i == transparent) ? 0u : kOpaque | static_cast<std::uint32_t>(ColorOf(c.Red, c.Green, c.Blue));
  }
  // Outside the frame: the screen's background colour, or nothing (white) when it has none.
  std::uint32_t background = 0;
  if (gif->SColorMap != nullptr && gif->SBackGroundColor < gif->SColorMap->ColorCount &&
      gif->SBackGroundColor != transparent) {
    const GifColorType c = gif->SColorMap->Colors[gif->SBackGroundColor];
    background = kOpaque | static_cast<std::uint32_t>(ColorOf(c.Red, c.Green, c.Blue));
  }
  const bool covers = frame.Left == 0 && frame.Top == 0 && frame.Width >= width && frame.Height >= height;
  Pixels pixels(static_cast<std::size_t>(width) * height);
  if (!covers) std::fill(pixels.begin(), pixels.end(), static_cast<Color>(background));

  // Interlaced frames send every 8th row from 0, then from 4, every 4th from 2, every 2nd from 1.
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(frame.Height));
  if (frame.Interlace) {
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int y = kStart[pass]; y < frame.Height; y += kStep[pass]) order.push_back(y);
    }
  } else {
    for (int y = 0; y < frame.Height; ++y) order.push_back(y);
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  const int left = std::max(0, frame.Left);
  const int right = std::min(width, frame.Left + frame.Width);
  bool hasAlpha = !covers && background == 0;
  for (const int row : order) {
    if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) Damaged(in, gif->Error);
    const int y = frame.Top + row;
    if (y < 0 || y >= height) continue;
    Color* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = left; x < right; ++x) {
      const std::uint32_t c = palette[line[static_cast<std::size_t>(x - frame.Left)]];
      out[x] = static_cast<Color>(c);
    }
  }
  if (transparent != NO_TRANSPARENT_COLOR) hasAlpha = true;
  if (in.opacity != nullptr) in.opacity->clear();
  FinishRgba(pixels, hasAlpha, in.opacity);
  return Upright(std::make_shared<const Picture>(width, height, std::move(pixels)), 1);
}

}  // namespace tarvel
