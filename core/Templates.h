// The built-in template bitmaps and the two shared composition passes over them.
//
// In a template, pure white lightens the destination pixel, pure black darkens it and every
// other colour keeps it. Generators walk a template from 0 to its width and height, both
// bounds included; the extra column and row read kNoColor and change nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/Canvas.h"
#include "core/Picture.h"

namespace tarvel {

// The template with that number (101..112), decoded from the embedded resource. Throws
// std::runtime_error when there is none.
PicturePtr LoadResPicture(int number);

// The built-in 469 x 450 sample picture shown and used before the user loads one.
PicturePtr SamplePicture();

// A rectangle copied from a source picture: (sx, sy, w, h) to (dx, dy).
struct CopyRect {
  std::int16_t sx, sy, w, h, dx, dy;
};

// Copies every rectangle of the table, in order, from source onto dest.
void CopyRects(const PicturePtr& source, Canvas& dest, std::span<const CopyRect> rects);

// An extra template colour some generators paint with a fixed colour instead of shading.
struct EmbossExtra {
  Color key = kNoColor;    // template colour that triggers the rule
  Color paint = kNoColor;  // colour written to the destination there
};

// The emboss pass: for x in 0..ScaleWidth and y in 0..ScaleHeight of tmpl (bounds included),
// a white template pixel lightens dest at (x + dx, y + dy) by strength, a black one darkens it.
void Emboss(const Canvas& tmpl, Canvas& dest, int strength, int dx = 0, int dy = 0,
            EmbossExtra extra = {});

}  // namespace tarvel
