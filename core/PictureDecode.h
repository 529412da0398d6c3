// What the decoders of the separate formats share: the input they are given (the whole file in
// memory, the limits of this read, what the caller wants kept or cut) and the checks and
// conversions every one of them applies. Used by core/PictureFile and the decoders only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Picture.h"
#include "core/PictureFile.h"
#include "core/PictureLimits.h"
#include "core/PictureScale.h"

namespace tarvel {

// Told the upright size from the header, answers the size the picture will be reduced to (a
// decoder that can scale while decoding uses it); may throw to refuse the zoom.
using ZoomPlanner = std::function<PictureSize(int width, int height)>;

struct DecodeInput {
  std::span<const unsigned char> bytes;
  std::string name;
  PictureLimits limits;
  // When set, an upright picture with transparent pixels keeps its colours as stored and its
  // opacity (0..255, row by row) goes here; otherwise transparency is composited over white.
  // Left empty for an opaque or turned picture.
  std::vector<std::uint8_t>* opacity = nullptr;
  ZoomPlanner planZoom;
  // When set (at 1:1 only), only this part of the picture is needed: a decoder that can skip
  // the rest may return a part that covers it, with its place in the whole picture.
  std::optional<PictureRect> needed;
};

struct DecodedPicture {
  PicturePtr picture;
  PictureSize wholeSize;  // the upright picture's size as stored, before any zoom or cut
  int originX = 0;        // where picture's top left pixel lies in the whole picture (a cut)
  int originY = 0;
};

// Throws PictureError naming the file, with the failure's numbers and a library's own words.
[[noreturn]] void RefusePicture(const std::string& name, PictureFailure failure, std::vector<long long> numbers = {},
                                std::string detail = {});

// Checks a picture or frame of width x height pixels, coded in codedBytes bytes, against the
// limits of the read; throws PictureError naming the file. Called before pixel memory is
// allocated.
void CheckPictureArea(long long width, long long height, long long codedBytes, const DecodeInput& in);

// Rows of red, green, blue and alpha bytes in a picture's own storage become its colours: the
// alpha byte is cleared, and the colour is composited over white unless opacity is kept (see
// DecodeInput::opacity; keep says whether it is, for this picture).
void FinishRgba(Pixels& pixels, bool hasAlpha, std::vector<std::uint8_t>* keep);

// The decoders of the formats, each over the whole file in memory.
DecodedPicture DecodeBmp(const DecodeInput& in);
DecodedPicture DecodeJpeg(const DecodeInput& in);
DecodedPicture DecodePng(const DecodeInput& in);
DecodedPicture DecodeGif(const DecodeInput& in);
DecodedPicture DecodeWebp(const DecodeInput& in);
DecodedPicture DecodeTiff(const DecodeInput& in);

// Tells the planner (when there is one) the upright size of a picture stored as width x
// height with the Exif orientation given; returns the size it will be reduced to.
std::optional<PictureSize> PlanZoom(const DecodeInput& in, long long width, long long height, int orientation);

// The stored picture turned upright, as a whole decoded picture.
DecodedPicture Upright(PicturePtr stored, int orientation);

}  // namespace tarvel

namespace tarvel {

// The smallest number of eighths (1 to 8) of a width x height picture that still covers target.
int EighthsCovering(long long width, long long height, PictureSize target);

}  // namespace tarvel
