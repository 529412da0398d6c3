// Zooming a picture out before the skin is cut from it.
//
// A zoom is a factor of at most 1: 1 keeps the picture as loaded (the skin is cut 1:1), and
// the smallest useful one is "fill", at which the picture's width or height just covers the
// frame the three windows are cut from. Zoomed sizes are the picture's sizes times the factor,
// rounded to the nearest pixel; offsets of a zoomed build count zoomed pixels.
//
// ScalePicture reduces with a Lanczos filter of three lobes, stretched by the reduction, first
// across and then down: every output pixel is a weighted sum of the source pixels around its
// centre, the weights a windowed sinc that keeps every detail the output can hold and stops the
// finer ones that would otherwise fold back as moire (two-pixel stripes and the outer rings of a
// zone plate become flat grey, where a plain area average leaves bands and rings). The sums are
// taken in linear light (sRGB decoded, summed, encoded again): light adds up linearly, so a
// pattern of thin bright lines seen from afar looks as bright as its linear mean; summing the
// coded values would darken every fine bright detail (black and white stripes would turn to 128
// rather than the 188 they look like). The filter's small negative lobes overshoot at hard edges;
// light beyond black or white is clipped. Pictures are only ever made smaller.
//
// Written here rather than taken from a library. Of Debian's, libswscale (FFmpeg) and pixman
// have Lanczos filters, but both work on the coded 8-bit values: linear light would mean
// decoding to a 16-bit or float format and encoding back ourselves around them, and FFmpeg's
// libraries would be a large dependency for one function. Qt's smooth scaling averages areas,
// the moire this replaces. The whole filter is some 150 lines, and its inner sum uses AVX2 where
// the processor has it.
#pragma once

#include <string>

#include "core/Picture.h"

namespace tarvel {

// What a user asks for: a percentage of the picture's size, or "fill".
struct ZoomChoice {
  bool fill = false;
  int percent = 100;  // 1..100 when not fill
};

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The zoom at which a width x height picture just fills the frame (its zoomed size is still
// wider than 277 and taller than 346, so a build accepts it); 1 for a picture that does not
// fill the frame at 1:1, since pictures are never enlarged.
double FillZoom(int width, int height);
// The smallest whole percentage a picture may be zoomed to: the fill zoom, rounded up.
int LowestZoomPercent(int width, int height);
// The factor a choice stands for on a width x height picture; percentages below the lowest
// one are the caller's to refuse (see LowestZoomPercent).
double ZoomFactor(const ZoomChoice& choice, int width, int height);
// The size of a width x height picture zoomed by factor (never below 1 x 1).
PictureSize ZoomedSize(int width, int height, double factor);

// The picture reduced to width x height, which must be no larger than the picture's
// size; the same picture when the size is its own.
PicturePtr ScalePicture(const PicturePtr& picture, int width, int height);

}  // namespace tarvel
