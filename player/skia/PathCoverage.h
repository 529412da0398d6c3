// Copyright 2026 The Tarvel developers.
// The arithmetic of this file repeats that of Skia's analytic scan converter:
// Copyright 2006-2017 Google Inc. and The Android Open Source Project (Skia).
// Use of this source code is governed by a BSD-style licence that can be found in the
// LICENSE file beside it (player/skia/LICENSE).

// Anti-aliased coverage of a filled outline, computed the way Chromium's Skia fills glyph
// outlines into their 8-bit masks, so that text drawn here matches Webamp's playlist in
// Chromium pixel for pixel. The arithmetic is Skia's.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvel {

struct PathPoint {
  double x, y;  // pixels, y down
};

// Closed contours of lines and quadratic curves (non-zero winding).
class CoveragePath {
 public:
  void MoveTo(PathPoint p);
  void LineTo(PathPoint p);
  void QuadTo(PathPoint control, PathPoint p);

  struct Segment {
    bool quad;
    PathPoint control, to;
  };
  struct Contour {
    PathPoint start;
    std::vector<Segment> segments;
  };
  const std::vector<Contour>& Contours() const { return contours_; }

 private:
  std::vector<Contour> contours_;
};

// 0..255 per pixel, rows of width, the image's top-left at (left, top) whole pixels.
struct CoverageMask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

// The coverage of the path over the pixels its bounds (control points included) touch.
// Skia's analytic scan conversion: the ends of edges are snapped to quarter rows, curves are
// stepped in few lines, and the area of each trapezoid between two edges is turned into alpha
// in 16.16 fixed point and 8-bit steps. A single axis-aligned rectangle three pixels wide or
// more is filled by its exact float area, as Skia fills such rectangles.
CoverageMask FillPath(const CoveragePath& path);

}  // namespace tarvel
