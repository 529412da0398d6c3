// Copyright 2026 The Tarvel developers.
// The arithmetic of this file repeats that of Skia's analytic scan converter:
// Copyright 2006-2017 Google Inc. and The Android Open Source Project (Skia).
// Use of this source code is governed by a BSD-style licence that can be found in the
// LICENSE file beside it (player/skia/LICENSE).

#include "player/skia/PathCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace tarvel {

// A new contour starts with no segments; FillPath closes it back to this start point, so callers
// need not add a closing line.
void CoveragePath::MoveTo(PathPoint p) { contours_.push_back({p, {}}); }

void CoveragePath::LineTo(PathPoint p) {
  // A line or curve before any MoveTo opens a contour at the origin (0, 0).
  if (contours_.empty()) MoveTo({0, 0});
  // A line keeps its end point in the control slot too; only the quad flag tells the two kinds
  // apart, and bounds and walks read control only for curves.
  contours_.back().segments.push_back({false, p, p});
}

void CoveragePath::QuadTo(PathPoint control, PathPoint p) {
  if (contours_.empty()) MoveTo({0, 0});
  contours_.back().segments.push_back({true, control, p});
}

namespace {

// 16.16 fixed point, and 26.6 (the edges' input, in quarter pixels).
using Fixed = std::int32_t;
using FDot6 = std::int32_t;
// One pixel in 16.16; the int32 limits below serve as infinite slopes and as the far-off
// coordinates of the list's end markers.
constexpr Fixed kFixedOne = 1 << 16;
constexpr Fixed kFixedMax = std::numeric_limits<std::int32_t>::max();
constexpr Fixed kFixedMin = std::numeric_limits<std::int32_t>::min();
// Edge ends are snapped to 1 / 2^kAccuracy rows.
constexpr int kAccuracy = 2;
// QuickDiv uses the reciprocal only for divisors below 1024 units of 26.6, that is 16 pixels.
constexpr int kInverseTableSize = 1024;
// A curve is stepped in at least 2 and at most 2^6 = 64 lines.
constexpr int kMaxCurveShift = 6;

// The 64-bit product has 32 fraction bits; shifting by 16 returns to 16.16. Example: 1.5 (0x18000)
// times 2.0 (0x20000) gives 0x30000, 3.0.
Fixed FixedMul(Fixed a, Fixed b) { return static_cast<Fixed>((static_cast<std::int64_t>(a) * b) >> 16); }
int FixedFloorToInt(Fixed x) { return x >> 16; }
// Rounding up adds just under one before the shift, in 64 bits so values near the top of the range
// do not overflow: 1.25 (0x14000) gives 2, and 2.0 stays 2.
int FixedCeilToInt(Fixed x) { return static_cast<int>((static_cast<std::int64_t>(x) + kFixedOne - 1) >> 16); }
int FixedRoundToInt(Fixed x) { return static_cast<int>((static_cast<std::int64_t>(x) + kFixedOne / 2) >> 16); }
Fixed FixedCeilToFixed(Fixed x) { return static_cast<Fixed>((static_cast<std::int64_t>(x) + kFixedOne - 1) & ~0xFFFFll); }
Fixed FixedFloorToFixed(Fixed x) { return x & ~0xFFFF; }
Fixed FixedRoundToFixed(Fixed x) { return static_cast<Fixed>((static_cast<std::int64_t>(x) + kFixedOne / 2) & ~0xFFFFll); }
// Shifting through uint32 keeps negative values defined: -1 becomes 0xFFFF0000 as an int32, that
// is -1.0.
Fixed IntToFixed(int v) { return static_cast<Fixed>(static_cast<std::uint32_t>(v) << 16); }
FDot6 FixedToFDot6(Fixed x) { return x >> 10; }
Fixed FDot6ToFixed(FDot6 x) { return static_cast<Fixed>(static_cast<std::uint32_t>(x) << 10); }
// Rounds a 26.6 value to a whole number by adding half a unit (32 of 64) before shifting: 96 (1.5)
// gives 2.
int FDot6Round(FDot6 x) { return (x + 32) >> 6; }
// Sums in 64 bits and clamps to the int32 range, so the running alphas in AlphaAboveLine and
// AlphaBelowLine stop at the limit instead of wrapping.
Fixed SaturatingAdd(Fixed a, Fixed b) {
  return static_cast<Fixed>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b, kFixedMin, kFixedMax));
}

// Both operands carry six fraction bits, so shifting the dividend by 16 leaves a 16.16 quotient:
// 64 (1.0) over 128 (2.0) gives 0x8000, 0.5. Every caller in this file checks the divisor for zero
// first; quotients outside int32 are clamped.
Fixed FDot6Div(FDot6 a, FDot6 b) {
  const std::int64_t q = (static_cast<std::int64_t>(a) << 16) / b;
  return static_cast<Fixed>(std::clamp<std::int64_t>(q, kFixedMin, kFixedMax));
}

// 1/x for a 26.6 x in 1..1023, in 16.16, truncated.
Fixed QuickInverse(FDot6 x) {
  if (x == 0) return 0;
  // x/64 inverted is 64/x, which in 16.16 is 2^22/x: x = 128 (2.0) gives 32768, 0.5. The sign is
  // applied after dividing the magnitude, so truncation goes toward zero either way.
  const Fixed magnitude = (1 << 22) / std::abs(x);
  return x > 0 ? magnitude : -magnitude;
}

// a / b through the inverse table where it is precise enough.
Fixed QuickDiv(FDot6 a, FDot6 b) {
  // The reciprocal path multiplies a 26.6 value by a 16.16 one, giving 22 fraction bits, and
  // shifts six away. The limits keep that product within 31 bits: |b| of at least 8 bounds the
  // reciprocal by 2^19, and |a| below 2^12 (64 pixels) keeps the product below 2^31.
  constexpr int kMinBits = 3, kMaxBits = 31;
  constexpr int kMaxAbsA = 1 << (kMaxBits - (22 - kMinBits));
  const FDot6 absA = std::abs(a), absB = std::abs(b);
  if (absB >= (1 << kMinBits) && absB < kInverseTableSize && absA < kMaxAbsA) {
    return (a * QuickInverse(b)) >> 6;
  }
  // Small divisors, large dividends and divisors of 16 pixels or more take the full 64-bit
  // division.
  return FDot6Div(a, b);
}

Fixed SnapY(Fixed y) {
  return static_cast<Fixed>(((static_cast<std::uint32_t>(y) + (kFixedOne >> (kAccuracy + 1))) >> (16 - kAccuracy))
                            << (16 - kAccuracy));
}

// A float coordinate in 26.6 of the fourfold size, truncated.
FDot6 ScaledFDot6(float v) { return static_cast<FDot6>(v * static_cast<float>(1 << (kAccuracy + 6))); }

// One edge of the outline as the scan converter walks it: a line from (x, upperY) to lowerY,
// or the current line of a quadratic curve that is stepped forward as the walk passes it.
struct Edge {
  // Links of the list the walks keep: sorted by top, then x, before a walk, and by x at the
  // current y during it; the markers at either end have null outer links.
  Edge* prev = nullptr;
  Edge* next = nullptr;
  // x is where the edge is at the walk's current y, dx the change of x per row, upperX and upperY
  // the top end and lowerY the bottom end, which the setters keep below upperY.
  Fixed x = 0, dx = 0, upperX = 0, y = 0, upperY = 0, lowerY = 0;
  Fixed dy = 0;  // |1 / dx|, kFixedMax for vertical lines
  // +1 when the segment runs down the page as given, -1 when its ends were swapped to put the top
  // first; WalkEdges sums it for non-zero winding.
  int winding = 1;
  bool isQuad = false;
  // For a curve, the lines still to come and the step shift (one less than the shift of the step
  // count); zero for a line.
  int curveCount = 0, curveShift = 0;
  // The curve's forward differences.
  Fixed qx = 0, qy = 0, qdx = 0, qdy = 0, qddx = 0, qddy = 0, qLastX = 0, qLastY = 0, snappedX = 0, snappedY = 0;

  bool SetLine(PathPoint p0, PathPoint p1) {
    // Points pass through the fourfold 26.6 scale and back, keeping 1/256 pixel: x = 2.5 becomes
    // 640, then 655360 after the shift by 10, and 163840 (2.5 in 16.16) after the shift by 2. Only
    // the y ends are snapped to quarter rows.
    Fixed x0 = FDot6ToFixed(ScaledFDot6(static_cast<float>(p0.x))) >> kAccuracy;
    Fixed y0 = SnapY(FDot6ToFixed(ScaledFDot6(static_cast<float>(p0.y))) >> kAccuracy);
    Fixed x1 = FDot6ToFixed(ScaledFDot6(static_cast<float>(p1.x))) >> kAccuracy;
    Fixed y1 = SnapY(FDot6ToFixed(ScaledFDot6(static_cast<float>(p1.y))) >> kAccuracy);
    winding = 1;
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
      winding = -1;
    }
    const FDot6 deltaY = FixedToFDot6(y1 - y0);
    // A line whose ends snap to the same quarter row covers no strip and makes no edge; FillPath
    // drops it.
    if (deltaY == 0) return false;
    const FDot6 deltaX = FixedToFDot6(x1 - x0);
    // dx is x per row: a line from (0, 0) to (2, 4) gives QuickDiv(128, 256) = 128 × 16384 >> 6 =
    // 0x8000, that is 0.5.
    const Fixed slope = QuickDiv(deltaX, deltaY);
    const Fixed absSlope = std::abs(slope);
    x = upperX = x0;
    dx = slope;
    y = upperY = y0;
    lowerY = y1;
    dy = deltaX == 0 || slope == 0 ? kFixedMax
         : absSlope < kInverseTableSize ? QuickInverse(absSlope)
                                        : std::abs(QuickDiv(deltaY, deltaX));
    isQuad = false;
    curveCount = 0;
    curveShift = 0;
    return true;
  }

  // Sets the edge to the next line of a curve, given in 16.16 with its slope already known;
  // swapping its ends flips the winding set by SetQuad instead of resetting it. A line less than
  // 1/64 row tall returns false, so UpdateQuad tries the next step.
  bool UpdateLine(Fixed x0, Fixed y0, Fixed x1, Fixed y1, Fixed slope) {
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
      winding = -winding;
    }
    const FDot6 deltaX = FixedToFDot6(x1 - x0), deltaY = FixedToFDot6(y1 - y0);
    if (deltaY == 0) return false;
    const FDot6 absSlope = std::abs(FixedToFDot6(slope));
    x = upperX = x0;
    dx = slope;
    y = upperY = y0;
    lowerY = y1;
    dy = deltaX == 0 || slope == 0 ? kFixedMax
         : absSlope < kInverseTableSize ? QuickInverse(absSlope)
                                        : std::abs(QuickDiv(deltaY, deltaX));
    return true;
  }

  // A quadratic curve monotonic in y.
  bool SetQuad(const PathPoint points[3]) {
    // Points are read in 26.6 at fourfold size, as SetLine reads them, so the differences below
    // keep 1/256 pixel.
    constexpr float kScale = static_cast<float>(1 << (kAccuracy + 6));
    FDot6 x0 = static_cast<FDot6>(static_cast<float>(points[0].x) * kScale);
    FDot6 y0 = static_cast<FDot6>(static_cast<float>(points[0].y) * kScale);
    const FDot6 x1 = static_cast<FDot6>(static_cast<float>(points[1].x) * kScale);
    const FDot6 y1 = static_cast<FDot6>(static_cast<float>(points[1].y) * kScale);
    FDot6 x2 = static_cast<FDot6>(static_cast<float>(points[2].x) * kScale);
    FDot6 y2 = static_cast<FDot6>(static_cast<float>(points[2].y) * kScale);
    winding = 1;
    if (y0 > y2) {
      std::swap(x0, x2);
      std::swap(y0, y2);
      winding = -1;
    }
    // Ends that round to the same unit at this scale, the same quarter row, give no edge.
    if (FDot6Round(y0) == FDot6Round(y2)) return false;
    int shift;
    {
      // Estimates how far the control point pulls the curve off its chord: a quarter of 2·p1 − p0
      // − p2 per axis, combined as the larger plus half the smaller, then scaled down. The step
      // count 2^shift grows with the square root of that distance, shift being half its bit
      // length; a control point on the chord gives 0 and, after the clamp, two lines.
      FDot6 ddx = std::abs(((x1 * 2) - x0 - x2) >> 2), ddy = std::abs(((y1 * 2) - y0 - y2) >> 2);
      FDot6 dist = ddx > ddy ? ddx + (ddy >> 1) : ddy + (ddx >> 1);
      dist = (dist + (1 << (2 + kAccuracy))) >> (3 + kAccuracy);
      int bits = 0;
      for (auto d = static_cast<std::uint32_t>(dist); d != 0; d >>= 1) ++bits;
      shift = bits >> 1;
    }
    shift = std::clamp(shift, 1, kMaxCurveShift);
    isQuad = true;
    curveCount = 1 << shift;
    curveShift = shift - 1;
    // half turns a 26.6 value into 16.16 halved. With a = p0 − 2·p1 + p2 and b = p1 − p0 the curve
    // is p0 + 2bt + at²; qdx is its first step and qddx the change of step, for 2^shift equal
    // steps in t, both held 2^curveShift times larger so UpdateQuad shifts each step down by
    // curveShift.
    const auto half = [](FDot6 v) { return static_cast<Fixed>(static_cast<std::uint32_t>(v) << (16 - 6 - 1)); };
    Fixed a = half(x0 - x1 - x1 + x2), b = FDot6ToFixed(x1 - x0);
    qx = FDot6ToFixed(x0);
    qdx = b + (a >> shift);
    qddx = a >> (shift - 1);
    a = half(y0 - y1 - y1 + y2);
    b = FDot6ToFixed(y1 - y0);
    qy = FDot6ToFixed(y0);
    qdy = b + (a >> shift);
    qddy = a >> (shift - 1);
    qLastX = FDot6ToFixed(x2);
    qLastY = FDot6ToFixed(y2);
    qx >>= kAccuracy;
    qy >>= kAccuracy;
    qdx >>= kAccuracy;
    qdy >>= kAccuracy;
    qddx >>= kAccuracy;
    qddy >>= kAccuracy;
    qLastX >>= kAccuracy;
    qLastY >>= kAccuracy;
    // The curve's ends snap to quarter rows as a line's do, so a curve and the line it meets share
    // an end y; qLastY also caps every step in UpdateQuad.
    qy = SnapY(qy);
    qLastY = SnapY(qLastY);
    snappedX = qx;
    snappedY = qy;
    // Makes the first line at once; a curve none of whose steps has height gives false and
    // FillPath drops it.
    return UpdateQuad();
  }

  // Steps the curve to its next line; false when it has none left.
  bool UpdateQuad() {
    bool success = false;
    int count = curveCount;
    Fixed oldX = qx, oldY = qy, deltaX = qdx, deltaY = qdy;
    Fixed newX = 0, newY = 0, newSnappedX = 0, newSnappedY = 0;
    const int shift = curveShift;
    do {
      Fixed slope;
      // Every step but the last moves by the forward differences; the last goes exactly to the
      // stored end, so rounding leaves no gap at the curve's end.
      if (--count > 0) {
        newX = oldX + (deltaX >> shift);
        newY = oldY + (deltaY >> shift);
        // A step at least two rows tall and not nearly horizontal ends on a whole row: y is
        // rounded and x slid back along the new slope. Other steps end on the nearest quarter row.
        // Either end is kept from passing qLastY.
        if (std::abs(deltaY >> shift) >= kFixedOne * 2 &&
            (static_cast<std::int64_t>(std::abs(deltaY)) << 6) > std::abs(deltaX)) {
          const FDot6 diffY = FixedToFDot6(newY - snappedY);
          slope = diffY ? QuickDiv(FixedToFDot6(newX - snappedX), diffY) : kFixedMax;
          newSnappedY = std::min(qLastY, FixedRoundToFixed(newY));
          newSnappedX = newX - FixedMul(slope, newY - newSnappedY);
        } else {
          newSnappedY = std::min(qLastY, SnapY(newY));
          newSnappedX = newX;
          const FDot6 diffY = FixedToFDot6(newSnappedY - snappedY);
          slope = diffY ? QuickDiv(FixedToFDot6(newX - snappedX), diffY) : kFixedMax;
        }
        deltaX += qddx;
        deltaY += qddy;
      } else {
        newX = newSnappedX = qLastX;
        newY = newSnappedY = qLastY;
        const FDot6 diffY = FixedToFDot6(newY - snappedY);
        slope = diffY ? QuickDiv(FixedToFDot6(newX - snappedX), diffY) : kFixedMax;
      }
      // A step without height at 26.6 precision makes no line; snappedX and snappedY stay put
      // inside the loop, so the next step is measured from the same start and short steps merge
      // into one line.
      if (slope < kFixedMax) success = UpdateLine(snappedX, snappedY, newSnappedX, newSnappedY, slope);
      oldX = newX;
      oldY = newY;
    } while (count > 0 && !success);
    qx = newX;
    qy = newY;
    qdx = deltaX;
    qdy = deltaY;
    snappedX = newSnappedX;
    snappedY = newSnappedY;
    curveCount = count;
    return success;
  }

  // Past the end of its current line: a curve goes on from where the walk left it.
  bool Update() {
    // A line, or a curve with no steps left, has nothing after its current line.
    if (!isQuad || curveCount <= 0) return false;
    return UpdateQuad();
  }
  // Starts the curve's next line from where the walk has taken the edge, so the pieces stay joined
  // even when the walk stepped past the old line's end.
  void KeepContinuous() {
    snappedX = x;
    snappedY = y;
  }

  void GoY(Fixed toY) {
    // A whole-row step adds dx; any other move is computed from the top end, so rounding does not
    // build up over long jumps.
    if (toY == y + kFixedOne) {
      x += dx;
      y = toY;
    } else if (toY != y) {
      x = upperX + FixedMul(dx, toY - upperY);
      y = toY;
    }
  }
  // Steps a strip of 1/2^yShift row: with yShift 2, a quarter row, x moves by dx/4. The caller
  // keeps toY − y equal to that height.
  void GoY(Fixed toY, int yShift) {
    y = toY;
    x += dx >> yShift;
  }
};

// The mask the walk adds into: rows of the path's bounds.
class Mask {
 public:
  Mask(int left, int top, int width, int height)
      : left_(left), top_(top), width_(width), alpha_(static_cast<std::size_t>(width) * height + 2, 0) {}
  // Where alpha of (x, y) is: the storage has a spare byte at either end, as the walk's
  // rounding may touch one pixel outside the bounds.
  std::uint8_t* Row(int y) { return alpha_.data() + 1 + static_cast<std::ptrdiff_t>(y - top_) * width_ - left_; }
  // Adds coverage; a sum of exactly 256 is stored as 255 (128 + 128 gives 256 − 1).
  void Add(int x, int y, int alpha) {
    std::uint8_t& a = Row(y)[x];
    const int sum = a + alpha;
    a = static_cast<std::uint8_t>(sum - (sum >> 8));
  }
  void AddRun(int x, int y, int width, int alpha) {
    for (int i = 0; i < width; ++i) Add(x + i, y, alpha);
  }
  // Overwrites a column; zero alpha leaves its pixels as they were.
  void SetColumn(int x, int y, int height, int alpha) {
    if (alpha == 0) return;
    for (int j = 0; j < height; ++j) Row(y + j)[x] = static_cast<std::uint8_t>(alpha);
  }
  void SetRect(int x, int y, int width, int height) {
    for (int j = 0; j < height; ++j)
      for (int i = 0; i < width; ++i) Row(y + j)[x + i] = 0xFF;
  }
  // A rectangle with a partial column on each side: leftAlpha at x, full coverage over the width
  // columns after it, rightAlpha at x + 1 + width.
  void SetAntiRect(int x, int y, int width, int height, int leftAlpha, int rightAlpha) {
    SetColumn(x, y, height, leftAlpha);
    SetColumn(x + 1 + width, y, height, rightAlpha);
    SetRect(x + 1, y, width, height);
  }
  // The first height rows, without the spare bytes.
  std::vector<std::uint8_t> Take(int height) {
    return {alpha_.begin() + 1, alpha_.begin() + 1 + static_cast<std::ptrdiff_t>(width_) * height};
  }

 private:
  int left_, top_, width_;
  std::vector<std::uint8_t> alpha_;
};

// Adds and clamps at 255.
void SafelyAdd(std::uint8_t* alpha, int delta) { *alpha = static_cast<std::uint8_t>(std::min(0xFF, *alpha + delta)); }

// Mean of two covered widths as alpha: widths 0.5 and 0.5 (0x8000 each) give 128.
int TrapezoidToAlpha(Fixed l1, Fixed l2) { return static_cast<std::uint8_t>(((l1 + l2) / 2) >> 8); }
// Area of the triangle of width a and height a·b, b being rise per unit of run, in 1/256 pixel.
// Each factor keeps five fraction bits: a = b = 1.0 gives 32³ = 32768, then 128 after the shift,
// half a pixel.
int PartialTriangleToAlpha(Fixed a, Fixed b) {
  const Fixed area = (a >> 11) * (a >> 11) * (b >> 11);
  return (area >> 8) & 0xFF;
}
// alpha times a 16.16 fraction, rounded: 255 over a quarter row (0x4000) is 63.75, giving 64.
int PartialAlpha(int alpha, Fixed partialHeight) { return static_cast<std::uint8_t>(FixedRoundToInt(alpha * partialHeight)); }
// Scales alpha by fullAlpha/256: 200 in a quarter-row strip (64) gives 50.
int PartialOfFull(int alpha, int fullAlpha) { return (alpha * fullAlpha) >> 8; }
int FixedToAlpha(Fixed f) { return PartialAlpha(0xFF, f); }
std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// Where a left and a right edge cross inside a row, both bottom x take the middle of the overlap
// of the edges' x ranges: left 2..4 and right 3..1 (ordered 1..3) overlap on 2..3, giving 2.5.
Fixed ApproximateIntersection(Fixed l1, Fixed r1, Fixed l2, Fixed r2) {
  if (l1 > r1) std::swap(l1, r1);
  if (l2 > r2) std::swap(l2, r2);
  return (std::max(l1, l2) + std::min(r1, r2)) / 2;
}

// Per pixel a right edge crosses in a row, the share right of the edge, which runs from l at the
// top to r at the bottom, both measured from the first pixel's left side; BlitAaaTrapezoidRow
// subtracts it. One pixel: the mean of 1 − l and 1 − r, so l = 0.25 and r = 0.75 give 128 before
// fullAlpha. Wider: a triangle in the first pixel, growing by dY per pixel across the middle, and
// the last pixel full less a triangle.
void AlphaAboveLine(std::uint8_t* alphas, Fixed l, Fixed r, Fixed dY, int fullAlpha) {
  const int R = FixedCeilToInt(r);
  if (R == 0) return;
  if (R == 1) {
    alphas[0] = U8(PartialOfFull(((R << 17) - l - r) >> 9, fullAlpha));
    return;
  }
  const Fixed first = kFixedOne - l, last = r - ((R - 1) << 16);
  const Fixed firstH = FixedMul(first, dY);
  alphas[0] = U8(FixedMul(first, firstH) >> 9);
  Fixed alpha16 = SaturatingAdd(firstH, dY >> 1);
  for (int i = 1; i < R - 1; ++i) {
    alphas[i] = U8(alpha16 >> 8);
    alpha16 = SaturatingAdd(alpha16, dY);
  }
  alphas[R - 1] = U8(fullAlpha - PartialTriangleToAlpha(last, dY));
}

// Mirror of AlphaAboveLine for a left edge: the share left of the edge, filled from the last pixel
// back, where its small triangle lies; one pixel gives the mean of l and r.
void AlphaBelowLine(std::uint8_t* alphas, Fixed l, Fixed r, Fixed dY, int fullAlpha) {
  const int R = FixedCeilToInt(r);
  if (R == 0) return;
  if (R == 1) {
    alphas[0] = U8(PartialOfFull(TrapezoidToAlpha(l, r), fullAlpha));
    return;
  }
  const Fixed first = kFixedOne - l, last = r - ((R - 1) << 16);
  const Fixed lastH = FixedMul(last, dY);
  alphas[R - 1] = U8(FixedMul(last, lastH) >> 9);
  Fixed alpha16 = SaturatingAdd(lastH, dY >> 1);
  for (int i = R - 2; i > 0; i--) {
    alphas[i] = U8((alpha16 >> 8) & 0xFF);
    alpha16 = SaturatingAdd(alpha16, dY);
  }
  alphas[0] = U8(fullAlpha - PartialTriangleToAlpha(first, dY));
}

// One pixel's alpha of a trapezoid row: a full-height row sets it, a partial one adds.
void BlitSingle(std::uint8_t* row, int x, int alpha, int fullAlpha, bool accumulate) {
  if (fullAlpha == 0xFF && !accumulate) {
    row[x] = U8(alpha);
  } else {
    SafelyAdd(&row[x], PartialOfFull(alpha, fullAlpha));
  }
}

// Both edges fall within a few shared pixels: every pixel from floor(ul) to ceil(lr) starts at
// fullAlpha, the area outside the left edge and outside the right edge is subtracted, floored at
// zero, and the result is added into the row, capped at 255.
void BlitAaaTrapezoidRow(std::uint8_t* row, Fixed ul, Fixed ur, Fixed ll, Fixed lr, Fixed lDY, Fixed rDY,
                         int fullAlpha, bool accumulate) {
  const int L = FixedFloorToInt(ul), R = FixedCeilToInt(lr);
  const int len = R - L;
  if (len == 1) {
    BlitSingle(row, L, TrapezoidToAlpha(ur - ul, lr - ll), fullAlpha, accumulate);
    return;
  }
  std::vector<std::uint8_t> alphas(static_cast<std::size_t>(len) + 1, U8(fullAlpha));
  std::vector<std::uint8_t> temp(static_cast<std::size_t>(len) + 1, 0);
  const auto subtract = [&](int i, int a) { alphas[i] = alphas[i] > a ? U8(alphas[i] - a) : 0; };
  const int uL = FixedFloorToInt(ul), lL = FixedCeilToInt(ll);
  // A left edge crossing exactly two pixels is two triangles, worked out directly; a wider one
  // goes through AlphaBelowLine.
  if (uL + 2 == lL) {
    const Fixed first = IntToFixed(uL) + kFixedOne - ul, second = ll - ul - first;
    subtract(0, U8(fullAlpha - PartialTriangleToAlpha(first, lDY)));
    subtract(1, PartialTriangleToAlpha(second, lDY));
  } else {
    AlphaBelowLine(temp.data() + uL - L, ul - IntToFixed(uL), ll - IntToFixed(uL), lDY, fullAlpha);
    for (int i = uL; i < lL; ++i) subtract(i - L, temp[static_cast<std::size_t>(i - L)]);
  }
  const int uR = FixedFloorToInt(ur), lR = FixedCeilToInt(lr);
  if (uR + 2 == lR) {
    const Fixed first = IntToFixed(uR) + kFixedOne - ur, second = lr - ur - first;
    subtract(len - 2, PartialTriangleToAlpha(first, rDY));
    subtract(len - 1, U8(fullAlpha - PartialTriangleToAlpha(second, rDY)));
  } else {
    AlphaAboveLine(temp.data() + uR - L, ur - IntToFixed(uR), lr - IntToFixed(uR), rDY, fullAlpha);
    for (int i = uR; i < lR; ++i) subtract(i - L, temp[static_cast<std::size_t>(i - L)]);
  }
  for (int i = 0; i < len; ++i) SafelyAdd(&row[L + i], alphas[static_cast<std::size_t>(i)]);
}

// The coverage of one row's strip between a left edge (ul at the top, ll at the bottom) and a
// right edge (ur, lr); lDY and rDY are the edges' |dy/dx|.
void BlitTrapezoidRow(std::uint8_t* row, Fixed ul, Fixed ur, Fixed ll, Fixed lr, Fixed lDY, Fixed rDY,
                      int fullAlpha, bool accumulate) {
  // A strip whose left top lies right of its right top has nothing between its edges.
  if (ul > ur) return;
  if (ll > lr) ll = lr = ApproximateIntersection(ul, ll, ur, lr);
  if (ul == ur && ll == lr) return;
  // After these swaps ul and ll are the left and right ends of the left edge's span in the row,
  // and ur and lr those of the right edge's, as the pixel splits below need.
  if (ul > ll) std::swap(ul, ll);
  if (ur > lr) std::swap(ur, lr);
  // The pixels between joinLeft and joinRite are wholly inside. Example: left edge 1.2..1.8 and
  // right edge 5.3..5.9 give 2 and 5; pixel 1 gets the mean of 0.8 and 0.2, 128, pixels 2 to 4 get
  // fullAlpha, and pixel 5 the mean of 0.3 and 0.9, 153.
  const Fixed joinLeft = FixedCeilToFixed(ll), joinRite = FixedFloorToFixed(ur);
  // With no whole pixel between the edges, one pass handles both.
  if (joinLeft > joinRite) {
    BlitAaaTrapezoidRow(row, ul, ur, ll, lr, lDY, rDY, fullAlpha, accumulate);
    return;
  }
  if (ul < joinLeft) {
    const int len = FixedCeilToInt(joinLeft - ul);
    if (len == 1) {
      BlitSingle(row, ul >> 16, TrapezoidToAlpha(joinLeft - ul, joinLeft - ll), fullAlpha, accumulate);
    } else if (len == 2) {
      const Fixed first = joinLeft - kFixedOne - ul, second = ll - ul - first;
      SafelyAdd(&row[ul >> 16], PartialTriangleToAlpha(first, lDY));
      SafelyAdd(&row[(ul >> 16) + 1], U8(fullAlpha - PartialTriangleToAlpha(second, lDY)));
    } else {
      BlitAaaTrapezoidRow(row, ul, joinLeft, ll, joinLeft, lDY, kFixedMax, fullAlpha, accumulate);
    }
  }
  if (joinLeft < joinRite) {
    const int x = FixedFloorToInt(joinLeft), len = FixedFloorToInt(joinRite - joinLeft);
    for (int i = 0; i < len; ++i) SafelyAdd(&row[x + i], fullAlpha);
  }
  if (lr > joinRite) {
    const int len = FixedCeilToInt(lr - joinRite);
    if (len == 1) {
      BlitSingle(row, joinRite >> 16, TrapezoidToAlpha(ur - joinRite, lr - joinRite), fullAlpha, accumulate);
    } else if (len == 2) {
      const Fixed first = joinRite + kFixedOne - ur, second = lr - ur - first;
      SafelyAdd(&row[joinRite >> 16], U8(fullAlpha - PartialTriangleToAlpha(first, rDY)));
      SafelyAdd(&row[(joinRite >> 16) + 1], PartialTriangleToAlpha(second, rDY));
    } else {
      BlitAaaTrapezoidRow(row, joinRite, ur, joinRite, lr, kFixedMax, rDY, fullAlpha, accumulate);
    }
  }
}

// Edges starting together are ordered left to right, then by slope.
bool EdgeBefore(const Edge* a, const Edge* b) {
  if (a->upperY != b->upperY) return a->upperY < b->upperY;
  if (a->x != b->x) return a->x < b->x;
  return a->dx < b->dx;
}

// Unlinks without null checks: every real edge lies between the head and tail markers.
void RemoveEdge(Edge* edge) {
  edge->prev->next = edge->next;
  edge->next->prev = edge->prev;
}

void InsertEdgeAfter(Edge* edge, Edge* after) {
  edge->prev = after;
  edge->next = after->next;
  after->next->prev = edge;
  after->next = edge;
}

// Moves an edge that has fallen behind its left neighbours back into x order; the search stops at
// the head, whose prev is null.
void BackwardInsertByX(Edge* edge) {
  const Fixed x = edge->x;
  Edge* prev = edge->prev;
  while (prev->prev != nullptr && prev->x > x) prev = prev->prev;
  if (prev->next != edge) {
    RemoveEdge(edge);
    InsertEdgeAfter(edge, prev);
  }
}

Edge* BackwardInsertStart(Edge* prev, Fixed x) {
  while (prev->prev != nullptr && prev->x > x) prev = prev->prev;
  return prev;
}

// Lowers *nextNextY to y when y lies after nextY and before the current value, marking the next
// place an edge starts or ends.
void UpdateNextNextY(Fixed y, Fixed nextY, Fixed* nextNextY) {
  *nextNextY = y > nextY && y < *nextNextY ? y : *nextNextY;
}

// If this edge and its left neighbour will have swapped places one row on, the next stop is set a
// quarter row past nextY, so the crossing is walked in small strips. The head does not count as a
// neighbour.
void CheckIntersection(const Edge* edge, Fixed nextY, Fixed* nextNextY) {
  if (edge->prev->prev != nullptr && edge->prev->x + edge->prev->dx > edge->x + edge->dx) {
    *nextNextY = nextY + (kFixedOne >> kAccuracy);
  }
}

void CheckIntersectionForward(const Edge* edge, Fixed nextY, Fixed* nextNextY) {
  if (edge->next->next != nullptr && edge->x + edge->dx > edge->next->x + edge->next->dx) {
    *nextNextY = nextY + (kFixedOne >> kAccuracy);
  }
}

// Activates the edges that start at y, newEdge being the first not yet walked. Edges already in x
// order are only checked; otherwise each is moved after the last active edge left of it, the
// search going on from the edge just placed. The loops end at the tail, whose top is kFixedMax,
// and the next stop takes in the new ends and the first later start.
void InsertNewEdges(Edge* newEdge, Fixed y, Fixed* nextNextY) {
  if (newEdge->upperY > y) {
    UpdateNextNextY(newEdge->upperY, y, nextNextY);
    return;
  }
  Edge* prev = newEdge->prev;
  if (prev->x <= newEdge->x) {
    while (newEdge->upperY <= y) {
      CheckIntersection(newEdge, y, nextNextY);
      UpdateNextNextY(newEdge->lowerY, y, nextNextY);
      newEdge = newEdge->next;
    }
    UpdateNextNextY(newEdge->upperY, y, nextNextY);
    return;
  }
  Edge* start = BackwardInsertStart(prev, newEdge->x);
  do {
    Edge* next = newEdge->next;
    bool inPlace = false;
    for (;;) {
      if (start->next == newEdge) {
        inPlace = true;
        break;
      }
      Edge* after = start->next;
      if (after->x >= newEdge->x) break;
      start = after;
    }
    if (!inPlace) {
      RemoveEdge(newEdge);
      InsertEdgeAfter(newEdge, start);
    }
    CheckIntersection(newEdge, y, nextNextY);
    CheckIntersectionForward(newEdge, y, nextNextY);
    UpdateNextNextY(newEdge->lowerY, y, nextNextY);
    start = newEdge;
    newEdge = next;
  } while (newEdge->upperY <= y);
  UpdateNextNextY(newEdge->upperY, y, nextNextY);
}

// Whether the next edge starts within this strip and comes within a pixel plus its slope of prev's
// x, so the two may share a pixel and the blit must add rather than overwrite.
bool EdgesTooClose(const Edge* prev, const Edge* next, Fixed lowerY) {
  return next != nullptr && prev != nullptr && next->upperY < lowerY && prev->x + kFixedOne >= next->x - std::abs(next->dx);
}

// Whether the previous span reached into the pixel where this span starts.
bool EdgesTooClose(int prevRite, Fixed ul, Fixed ll) {
  return prevRite > FixedFloorToInt(ul) || prevRite > FixedFloorToInt(ll);
}

// The general walk (non-zero winding): strips between consecutive edge ends and whole rows.
void WalkEdges(Edge* head, Edge* tail, Mask& mask, int startY, int stopY, Fixed leftClip, Fixed rightClip,
               bool skipIntersect) {
  // The end markers stand at the clip bounds, so x-order searches stop there.
  head->x = head->upperX = leftClip;
  tail->x = tail->upperX = rightClip;
  // The walk starts at the first edge's top, or at startY if that is later, and every edge already
  // begun is moved to that y.
  Fixed y = std::max(head->next->upperY, IntToFixed(startY));
  Fixed nextNextY = kFixedMax;
  {
    Edge* edge = head->next;
    for (; edge->upperY <= y; edge = edge->next) {
      edge->GoY(y);
      UpdateNextNextY(edge->lowerY, y, &nextNextY);
    }
    UpdateNextNextY(edge->upperY, y, &nextNextY);
  }
  for (;;) {
    int w = 0;
    bool inInterval = false;
    Fixed prevX = head->x;
    Fixed nextY = std::min(nextNextY, FixedCeilToFixed(y + 1));
    Edge* current = head->next;
    Edge* leftEdge = head;
    Fixed left = leftClip, leftDY = 0;
    int prevRite = FixedFloorToInt(leftClip);
    nextNextY = kFixedMax;
    int yShift = 0;
    // y and every stop lie on quarter rows and a strip never passes the next whole row, so a
    // quarter bit in its height splits off a quarter row first. Example: y = 1.25 and nextY = 2.0
    // differ by 0xC000, so the strip is 1.25..1.5 with yShift 2, and the next 1.5..2.0 with yShift
    // 1.
    if ((nextY - y) & (kFixedOne >> 2)) {
      yShift = 2;
      nextY = y + (kFixedOne >> 2);
    } else if ((nextY - y) & (kFixedOne >> 1)) {
      yShift = 1;
    }
    // The strip's height as alpha: a quarter row gives 64, a whole row 255.
    const int fullAlpha = FixedToAlpha(nextY - y);
    std::uint8_t* row = mask.Row(FixedFloorToInt(y));
    // Edges are met left to right; w sums their windings, and a span of the fill runs from where w
    // leaves zero to where it returns to zero.
    while (current->upperY <= y) {
      w += current->winding;
      const bool wasIn = inInterval;
      inInterval = w != 0;
      const bool isLeft = inInterval && !wasIn, isRite = !inInterval && wasIn;
      if (isRite) {
        Fixed rite = current->x;
        current->GoY(nextY, yShift);
        const Fixed nextLeft = std::max(leftClip, leftEdge->x);
        rite = std::min(rightClip, rite);
        const Fixed nextRite = std::min(rightClip, current->x);
        // The span's trapezoid joins the left edge's x at y and at nextY to the right edge's, both
        // clipped. The row adds instead of setting when the strip is partial or the span may share
        // a pixel with a neighbour.
        BlitTrapezoidRow(row, left, rite, nextLeft, nextRite, leftDY, current->dy, fullAlpha,
                         fullAlpha == 0xFF && (EdgesTooClose(prevRite, left, leftEdge->x) ||
                                               EdgesTooClose(current, current->next, nextY)));
        prevRite = FixedCeilToInt(std::max(rite, current->x));
      } else {
        if (isLeft) {
          left = std::max(current->x, leftClip);
          leftDY = current->dy;
          leftEdge = current;
        }
        current->GoY(nextY, yShift);
      }
      Edge* next = current->next;
      // A curve whose line ends within the strip moves to its next line at once, starting where
      // the walk left it.
      while (current->lowerY <= nextY) {
        if (!current->isQuad || current->curveCount <= 0) break;
        current->KeepContinuous();
        if (!current->UpdateQuad()) break;
      }
      // Finished edges leave the list; the rest note their end for the next stop and are put back
      // in x order if they overtook a left neighbour.
      if (current->lowerY <= nextY) {
        RemoveEdge(current);
      } else {
        UpdateNextNextY(current->lowerY, nextY, &nextNextY);
        const Fixed newX = current->x;
        if (newX < prevX) {
          BackwardInsertByX(current);
        } else {
          prevX = newX;
        }
        if (!skipIntersect) CheckIntersection(current, nextY, &nextNextY);
      }
      current = next;
    }
    // A span still open after the last edge is closed at the right clip.
    if (inInterval) {
      BlitTrapezoidRow(row, left, rightClip, std::max(leftClip, leftEdge->x), rightClip, leftDY, 0, fullAlpha,
                       fullAlpha == 0xFF && EdgesTooClose(leftEdge->prev, leftEdge, nextY));
    }
    y = nextY;
    if (y >= IntToFixed(stopY)) break;
    // Edges starting at the new y join the list before the next strip.
    InsertNewEdges(current, y, &nextNextY);
  }
}

// Whether an edge's continuation is straight enough for its strip to end on the next whole row. A
// curve still stepping needs each step's first differences to be at least twice their change and a
// step's y advance of a row or more; a line is compared with the next edge, which must differ in
// slope by at most a pixel per row and be a row or more tall.
bool SmoothEnough(const Edge* thisEdge, const Edge* nextEdge) {
  if (thisEdge->isQuad && thisEdge->curveCount > 0) {
    return std::abs(thisEdge->qdx) >> 1 >= std::abs(thisEdge->qddx) &&
           std::abs(thisEdge->qdy) >> 1 >= std::abs(thisEdge->qddy) &&
           (thisEdge->qdy - thisEdge->qddy) >> thisEdge->curveShift >= kFixedOne;
  }
  const std::int64_t ddx = static_cast<std::int64_t>(nextEdge->dx) - thisEdge->dx;
  return std::abs(std::clamp<std::int64_t>(ddx, kFixedMin, kFixedMax)) <= kFixedOne &&
         nextEdge->lowerY - nextEdge->upperY >= kFixedOne;
}

// Chooses the edge to test: the one ending more than a row before the other, against current; when
// both end within a row of each other, both are tested, matched to current and the edge after it
// by top x. Nothing counts as smooth at or past stopY.
bool SmoothEnough(const Edge* leftEdge, const Edge* riteEdge, const Edge* current, int stopY) {
  if (current->upperY >= IntToFixed(stopY)) return false;
  if (leftEdge->lowerY + kFixedOne < riteEdge->lowerY) return SmoothEnough(leftEdge, current);
  if (leftEdge->lowerY > riteEdge->lowerY + kFixedOne) return SmoothEnough(riteEdge, current);
  const Edge* nextCurrent = current->next;
  if (nextCurrent->upperY >= IntToFixed(stopY)) return false;
  if (nextCurrent->upperX < current->upperX) std::swap(current, nextCurrent);
  return SmoothEnough(leftEdge, current) && SmoothEnough(riteEdge, nextCurrent);
}

// The walk of a convex outline: one left and one right edge at a time, rectangles filled at
// once, other rows with x snapped to 1/16 pixel.
void WalkConvexEdges(Edge* head, Mask& mask, int stopY, Fixed leftBound, Fixed riteBound) {
  // The list holds the edges of one convex contour sorted by top; the walk keeps one left and one
  // right edge, and current is the next unused one.
  Edge* leftEdge = head->next;
  Edge* riteEdge = leftEdge->next;
  Edge* current = riteEdge->next;
  Fixed y = std::max(leftEdge->upperY, riteEdge->upperY);
  for (;;) {
    // An edge ending at or above y goes on if it is a curve with lines left, else is replaced by
    // the next edge; the walk ends when that next edge starts at or below the mask's last row.
    while (leftEdge->lowerY <= y) {
      if (!leftEdge->Update()) {
        if (FixedFloorToInt(current->upperY) >= stopY) return;
        leftEdge = current;
        current = current->next;
      }
    }
    while (riteEdge->lowerY <= y) {
      if (!riteEdge->Update()) {
        if (FixedFloorToInt(current->upperY) >= stopY) return;
        riteEdge = current;
        current = current->next;
      }
    }
    if (FixedFloorToInt(y) >= stopY) return;
    leftEdge->GoY(y);
    riteEdge->GoY(y);
    // Edges may change sides at a new pair: the smaller x is the left, and on a tie the smaller
    // slope.
    if (leftEdge->x > riteEdge->x || (leftEdge->x == riteEdge->x && leftEdge->dx > riteEdge->dx)) {
      std::swap(leftEdge, riteEdge);
    }
    // The strip runs to the first edge end, rounded up to a whole row when the join is smooth, and
    // never past the mask.
    Fixed localBottom = std::min(leftEdge->lowerY, riteEdge->lowerY);
    if (SmoothEnough(leftEdge, riteEdge, current, stopY)) localBottom = FixedCeilToFixed(localBottom);
    localBottom = std::min(localBottom, IntToFixed(stopY));
    Fixed left = std::max(leftBound, leftEdge->x);
    const Fixed dLeft = leftEdge->dx;
    Fixed rite = std::min(riteBound, riteEdge->x);
    const Fixed dRite = riteEdge->dx;
    // Both edges vertical: the strip is a rectangle, filled directly.
    if ((dLeft | dRite) == 0) {
      // fullLeft up to fullRite are whole columns and fullTop up to fullBottom whole rows;
      // partialLeft is the inside share of column fullLeft − 1, partialTop that of row fullTop −
      // 1.
      const int fullLeft = FixedCeilToInt(left), fullRite = FixedFloorToInt(rite);
      const Fixed partialLeft = IntToFixed(fullLeft) - left, partialRite = rite - IntToFixed(fullRite);
      const int fullTop = FixedCeilToInt(y), fullBottom = FixedFloorToInt(localBottom);
      Fixed partialTop = IntToFixed(fullTop) - y, partialBottom = localBottom - IntToFixed(fullBottom);
      // Top and bottom in one row: the top share becomes the strip's height. Example: y = 2.25 and
      // localBottom = 2.75 give fullTop 3, fullBottom 2 and both partials 0.75, so partialTop
      // becomes 0.5 and row 2 is written once.
      if (fullTop > fullBottom) {
        partialTop -= kFixedOne - partialBottom;
        partialBottom = 0;
      }
      if (fullRite >= fullLeft) {
        if (partialTop > 0) {
          if (partialLeft > 0) mask.Add(fullLeft - 1, fullTop - 1, FixedToAlpha(FixedMul(partialTop, partialLeft)));
          mask.AddRun(fullLeft, fullTop - 1, fullRite - fullLeft, FixedToAlpha(partialTop));
          if (partialRite > 0) mask.Add(fullRite, fullTop - 1, FixedToAlpha(FixedMul(partialTop, partialRite)));
        }
        if (fullBottom > fullTop &&
            (fullRite > fullLeft || FixedToAlpha(partialLeft) > 0 || FixedToAlpha(partialRite) > 0)) {
          mask.SetAntiRect(fullLeft - 1, fullTop, fullRite - fullLeft, fullBottom - fullTop, FixedToAlpha(partialLeft),
                           FixedToAlpha(partialRite));
        }
        if (partialBottom > 0) {
          if (partialLeft > 0) {
            mask.Add(fullLeft - 1, fullBottom, FixedToAlpha(FixedMul(partialBottom, partialLeft)));
          }
          mask.AddRun(fullLeft, fullBottom, fullRite - fullLeft, FixedToAlpha(partialBottom));
          if (partialRite > 0) mask.Add(fullRite, fullBottom, FixedToAlpha(FixedMul(partialBottom, partialRite)));
        }
      } else {
        // Both sides inside one column: that column gets the rectangle's width as coverage.
        const Fixed width = rite - left;
        if (width > 0) {
          if (partialTop > 0) mask.AddRun(fullLeft - 1, fullTop - 1, 1, FixedToAlpha(FixedMul(partialTop, width)));
          if (fullBottom > fullTop) mask.SetColumn(fullLeft - 1, fullTop, fullBottom - fullTop, FixedToAlpha(width));
          if (partialBottom > 0) {
            mask.AddRun(fullLeft - 1, fullBottom, 1, FixedToAlpha(FixedMul(partialBottom, width)));
          }
        }
      }
      y = localBottom;
    } else {
      // Sloped edges: x carries an extra half of 1/16 pixel, so masking rounds to the nearest
      // 1/16; 1.55 (101581) becomes 1.5625 (102400).
      constexpr Fixed kSnapDigit = kFixedOne >> 4, kSnapHalf = kSnapDigit >> 1, kSnapMask = -1 ^ (kSnapDigit - 1);
      left += kSnapHalf;
      rite += kSnapHalf;
      // count is the rows the strip touches; a start off a row boundary is blitted first as a
      // partial row, then whole rows, then the last, possibly partial, row.
      int count = FixedCeilToInt(localBottom) - FixedFloorToInt(y);
      if (count > 1) {
        if ((y & static_cast<Fixed>(0xFFFF0000)) != y) {
          count--;
          const Fixed nextY = FixedCeilToFixed(y + 1), dY = nextY - y;
          const Fixed nextLeft = left + FixedMul(dLeft, dY), nextRite = rite + FixedMul(dRite, dY);
          BlitTrapezoidRow(mask.Row(y >> 16), left & kSnapMask, rite & kSnapMask, nextLeft & kSnapMask,
                           nextRite & kSnapMask, leftEdge->dy, riteEdge->dy, PartialAlpha(0xFF, dY), false);
          left = nextLeft;
          rite = nextRite;
          y = nextY;
        }
        while (count > 1) {
          count--;
          const Fixed nextY = y + kFixedOne, nextLeft = left + dLeft, nextRite = rite + dRite;
          BlitTrapezoidRow(mask.Row(y >> 16), left & kSnapMask, rite & kSnapMask, nextLeft & kSnapMask,
                           nextRite & kSnapMask, leftEdge->dy, riteEdge->dy, 0xFF, false);
          left = nextLeft;
          rite = nextRite;
          y = nextY;
        }
      }
      const Fixed dY = localBottom - y;
      // The last row's bottom ends are kept within the bounds, which take the same half-step
      // offset.
      const Fixed nextLeft = std::max(left + FixedMul(dLeft, dY), leftBound + kSnapHalf);
      const Fixed nextRite = std::min(rite + FixedMul(dRite, dY), riteBound + kSnapHalf);
      BlitTrapezoidRow(mask.Row(y >> 16), left & kSnapMask, rite & kSnapMask, nextLeft & kSnapMask,
                       nextRite & kSnapMask, leftEdge->dy, riteEdge->dy, PartialAlpha(0xFF, dY), false);
      // The half-step offset comes off before x is stored back in the edges, which keep x and y
      // where the strip ended.
      left = nextLeft - kSnapHalf;
      rite = nextRite - kSnapHalf;
      y = localBottom;
    }
    leftEdge->x = left;
    riteEdge->x = rite;
    leftEdge->y = riteEdge->y = y;
  }
}

// Merges a vertical line into the previous one where they continue or cancel each other.
enum class Combine { No, Partial, Total };
// Only a previous vertical line at the same x is merged. Same direction, end to end: the previous
// is lengthened. Opposite directions: the shared part cancels; spans alike within 1/256 pixel drop
// the previous (Total), otherwise it shrinks to what is left, taking the winding of the longer.
// Example: last 0..10 with winding 1 and edge 0..4 with −1 leave last 4..10, winding 1.
Combine CombineVertical(const Edge& edge, Edge& last) {
  const auto nearly = [](Fixed a, Fixed b) { return std::abs(a - b) < 0x100; };
  if (last.isQuad || last.dx != 0 || edge.x != last.x) return Combine::No;
  if (edge.winding == last.winding) {
    if (edge.lowerY == last.upperY) {
      last.upperY = edge.upperY;
      last.y = last.upperY;
      return Combine::Partial;
    }
    if (nearly(edge.upperY, last.lowerY)) {
      last.lowerY = edge.lowerY;
      return Combine::Partial;
    }
    return Combine::No;
  }
  if (nearly(edge.upperY, last.upperY)) {
    if (nearly(edge.lowerY, last.lowerY)) return Combine::Total;
    if (edge.lowerY < last.lowerY) {
      last.upperY = edge.lowerY;
      last.y = last.upperY;
      return Combine::Partial;
    }
    last.upperY = last.lowerY;
    last.y = last.upperY;
    last.lowerY = edge.lowerY;
    last.winding = edge.winding;
    return Combine::Partial;
  }
  if (nearly(edge.lowerY, last.lowerY)) {
    if (edge.upperY > last.upperY) {
      last.lowerY = edge.upperY;
      return Combine::Partial;
    }
    last.lowerY = last.upperY;
    last.upperY = edge.upperY;
    last.y = last.upperY;
    last.winding = edge.winding;
    return Combine::Partial;
  }
  return Combine::No;
}

// A quadratic curve cut where it turns in y, each part monotonic, in float as Skia cuts it.
int ChopQuadAtYExtremum(const PathPoint in[3], PathPoint out[5]) {
  const float a = static_cast<float>(in[0].y), b = static_cast<float>(in[1].y), c = static_cast<float>(in[2].y);
  float ab = a - b, bc = b - c;
  // ab and bc of opposite signs, or a flat first half, mean y turns back inside the curve.
  if (ab < 0) bc = -bc;
  const bool notMonotonic = ab == 0 || bc < 0;
  if (notMonotonic) {
    // y′(t) is zero at t = (a − b)/(a − 2b + c); after the sign fix it lies inside (0, 1) only
    // when numer < denom.
    float numer = a - b, denom = a - b - b + c;
    if (numer < 0) {
      numer = -numer;
      denom = -denom;
    }
    if (denom != 0 && numer != 0 && numer < denom) {
      const float t = numer / denom;
      if (t > 0 && t < 1) {
        const auto lerp = [t](float p, float q) { return p + (q - p) * t; };
        const float p0x = static_cast<float>(in[0].x), p0y = a, p1x = static_cast<float>(in[1].x), p1y = b;
        const float p2x = static_cast<float>(in[2].x), p2y = c;
        // Splits at t by repeated interpolation; both inner y values are set to the extremum's y,
        // so each half is monotonic in y and they share out[2].
        const float q0x = lerp(p0x, p1x), q0y = lerp(p0y, p1y), q1x = lerp(p1x, p2x), q1y = lerp(p1y, p2y);
        const float mx = lerp(q0x, q1x), my = lerp(q0y, q1y);
        out[0] = in[0];
        out[1] = {q0x, my};
        out[2] = {mx, my};
        out[3] = {q1x, my};
        out[4] = in[2];
        return 2;
      }
    }
    // With no inner t, the control point's y moves to the end nearer it in y, which makes the
    // curve monotonic.
    out[0] = in[0];
    out[1] = {in[1].x, std::abs(a - b) < std::abs(b - c) ? in[0].y : in[2].y};
    out[2] = in[2];
    return 1;
  }
  // Already monotonic: one curve, copied.
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
  return 1;
}

struct Bounds {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
  void Add(PathPoint p) {
    if (empty) {
      left = right = p.x;
      top = bottom = p.y;
      empty = false;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
};

// The rectangle of a path that is one, as Skia recognises it: a single contour of four
// axis-parallel sides (a closing side back to the start included).
bool IsRect(const CoveragePath& path, Bounds* rect) {
  if (path.Contours().size() != 1) return false;
  const CoveragePath::Contour& contour = path.Contours().front();
  std::vector<PathPoint> corners{contour.start};
  for (const CoveragePath::Segment& s : contour.segments) {
    if (s.quad) return false;
    // Repeated points are skipped, and a last point back at the start is dropped, leaving the
    // corners.
    if (s.to.x == corners.back().x && s.to.y == corners.back().y) continue;
    corners.push_back(s.to);
  }
  if (corners.size() == 5 && corners.back().x == corners.front().x && corners.back().y == corners.front().y) {
    corners.pop_back();
  }
  if (corners.size() != 4) return false;
  // Sides alternately horizontal and vertical.
  const auto horizontal = [&](std::size_t i) {
    const PathPoint& p = corners[i % 4];
    const PathPoint& q = corners[(i + 1) % 4];
    return p.y == q.y && p.x != q.x;
  };
  const auto vertical = [&](std::size_t i) {
    const PathPoint& p = corners[i % 4];
    const PathPoint& q = corners[(i + 1) % 4];
    return p.x == q.x && p.y != q.y;
  };
  // Sides must alternate horizontal and vertical, each with length; (0,0) (4,0) (4,4) (0,4)
  // passes, starting horizontal.
  const bool startsHorizontal = horizontal(0);
  for (std::size_t i = 0; i < 4; ++i) {
    if (!((i % 2 == 0) == startsHorizontal ? horizontal(i) : vertical(i))) return false;
  }
  Bounds b;
  for (const PathPoint& p : corners) b.Add(p);
  *rect = b;
  return true;
}

// A single convex contour: every turn the same way, and once round.
bool IsConvex(const CoveragePath& path) {
  if (path.Contours().size() != 1) return false;
  const CoveragePath::Contour& contour = path.Contours().front();
  std::vector<PathPoint> points{contour.start};
  for (const CoveragePath::Segment& s : contour.segments) {
    // Control points count as corners, so the test runs on the polygon of end and control points.
    if (s.quad) points.push_back(s.control);
    points.push_back(s.to);
  }
  std::vector<PathPoint> distinct;
  for (const PathPoint& p : points) {
    if (distinct.empty() || p.x != distinct.back().x || p.y != distinct.back().y) distinct.push_back(p);
  }
  // Copies of the start at the end are dropped, so the closing turn is measured once.
  while (distinct.size() > 1 && distinct.back().x == distinct.front().x && distinct.back().y == distinct.front().y) {
    distinct.pop_back();
  }
  const std::size_t n = distinct.size();
  if (n < 3) return false;
  int sign = 0;
  double turning = 0;
  // Every turn with a nonzero cross product must have the same sign, and the turning angles must
  // sum to one full turn: a square gives four quarter turns, 2π, while a five-pointed star turns
  // the same way at every corner but sums to 4π and is refused.
  for (std::size_t i = 0; i < n; ++i) {
    const PathPoint& a = distinct[i];
    const PathPoint& b = distinct[(i + 1) % n];
    const PathPoint& c = distinct[(i + 2) % n];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
    if (cross != 0) {
      const int s = cross > 0 ? 1 : -1;
      if (sign != 0 && s != sign) return false;
      sign = s;
    }
    turning += std::atan2(cross, dot);
  }
  return sign != 0 && std::abs(std::abs(turning) - 2 * M_PI) < 1e-6;
}

// A rectangle three pixels wide or more: its exact float coverage, as Skia blits it.
void FillFatRect(const Bounds& rect, Mask& mask) {
  // Coverage is truncated: a × 255 without rounding.
  const auto toAlpha = [](float a) { return static_cast<int>(static_cast<std::uint8_t>(a * 255)); };
  const float left = static_cast<float>(rect.left), top = static_cast<float>(rect.top);
  const float right = static_cast<float>(rect.right), bottom = static_cast<float>(rect.bottom);
  const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  const int x1 = static_cast<int>(std::ceil(right)), y1 = static_cast<int>(std::ceil(bottom));
  if (y1 == y0) return;
  // partialL is the inside share of column x0 and partialR that of column x1 − 1, partialT and
  // partialB the same for the end rows. Example: left 1.25 and right 5.5 give x0 = 1, x1 = 6,
  // partialL 0.75 and partialR 0.5.
  const float partialL = static_cast<float>(x0 + 1) - left, partialR = right - static_cast<float>(x1 - 1);
  float partialT = static_cast<float>(y0 + 1) - top;
  const float partialB = bottom - static_cast<float>(y1 - 1);
  // A rectangle inside one row uses its height for that row, and only the first rowOf call runs.
  if (y1 - y0 == 1) partialT = bottom - top;
  const auto rowOf = [&](int y, float partial) {
    std::uint8_t* row = mask.Row(y);
    row[x0] = U8(toAlpha(partialL * partial));
    for (int x = x0 + 1; x < x1 - 1; ++x) row[x] = U8(toAlpha(partial));
    row[x1 - 1] = U8(toAlpha(partialR * partial));
  };
  rowOf(y0, partialT);
  if (y1 - y0 > 2) mask.SetAntiRect(x0, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, toAlpha(partialL), toAlpha(partialR));
  if (y1 - y0 > 1) rowOf(y1 - 1, partialB);
}

}  // namespace

CoverageMask FillPath(const CoveragePath& path) {
  CoverageMask out;
  Bounds bounds;
  // The bounds include control points, and a quadratic curve lies within those of its ends and
  // control point.
  for (const CoveragePath::Contour& contour : path.Contours()) {
    bounds.Add(contour.start);
    for (const CoveragePath::Segment& s : contour.segments) {
      if (s.quad) bounds.Add(s.control);
      bounds.Add(s.to);
    }
  }
  if (bounds.empty) return out;
  // The mask's origin is the floor of the bounds and its size reaches their ceiling: points from
  // 0.5 to 3.2 give left 0 and width 4.
  out.left = static_cast<int>(std::floor(static_cast<float>(bounds.left)));
  out.top = static_cast<int>(std::floor(static_cast<float>(bounds.top)));
  out.width = static_cast<int>(std::ceil(static_cast<float>(bounds.right))) - out.left;
  out.height = static_cast<int>(std::ceil(static_cast<float>(bounds.bottom))) - out.top;
  // A path with no extent in one direction gives an empty mask.
  if (out.width <= 0 || out.height <= 0) {
    out.width = out.height = 0;
    return out;
  }
  // The walk works in the mask's own coordinates, where every point is at or right of and
  // below its origin.
  const auto local = [&](PathPoint p) { return PathPoint{p.x - out.left, p.y - out.top}; };
  Mask mask(0, 0, out.width, out.height);

  Bounds rect;
  // A rectangle at least three columns wide skips the edges; a narrower one takes the general
  // walk.
  if (IsRect(path, &rect) && std::ceil(rect.right) - std::floor(rect.left) >= 3) {
    FillFatRect({rect.left - out.left, rect.top - out.top, rect.right - out.left, rect.bottom - out.top, false}, mask);
    out.alpha = mask.Take(out.height);
    return out;
  }

  std::vector<std::unique_ptr<Edge>> edges;
  std::size_t pointCount = 0;
  // Lines without height are dropped, and vertical lines may merge into the edge added just
  // before.
  const auto addLine = [&](PathPoint a, PathPoint b) {
    auto edge = std::make_unique<Edge>();
    if (!edge->SetLine(a, b)) return;
    if (edge->dx == 0 && !edges.empty()) {
      switch (CombineVertical(*edge, *edges.back())) {
        case Combine::Total:
          edges.pop_back();
          return;
        case Combine::Partial:
          return;
        case Combine::No:
          break;
      }
    }
    edges.push_back(std::move(edge));
  };
  for (const CoveragePath::Contour& contour : path.Contours()) {
    PathPoint at = local(contour.start);
    ++pointCount;
    for (const CoveragePath::Segment& s : contour.segments) {
      const PathPoint to = local(s.to);
      if (s.quad) {
        const PathPoint quad[3] = {at, local(s.control), to};
        PathPoint parts[5];
        const int n = ChopQuadAtYExtremum(quad, parts);
        for (int i = 0; i < n; ++i) {
          auto edge = std::make_unique<Edge>();
          if (edge->SetQuad(&parts[2 * i])) edges.push_back(std::move(edge));
        }
        // pointCount counts path points, a curve as two, for the skipIntersect choice below.
        pointCount += 2;
      } else {
        addLine(at, to);
        ++pointCount;
      }
      at = to;
    }
    addLine(at, local(contour.start));  // the contour closes back to its start
  }
  // No edge with height: a blank mask.
  if (edges.empty()) {
    out.alpha = mask.Take(out.height);
    return out;
  }
  std::vector<Edge*> sorted;
  for (auto& e : edges) sorted.push_back(e.get());
  std::sort(sorted.begin(), sorted.end(), EdgeBefore);
  // End markers at the extremes: head's null prev stops backward searches, and tail's kFixedMax
  // top ends every loop that takes edges while their top is at or above y.
  Edge head, tail;
  head.upperY = head.lowerY = kFixedMin;
  head.x = head.upperX = kFixedMin;
  head.dy = kFixedMax;
  tail.upperY = tail.lowerY = kFixedMax;
  tail.x = tail.upperX = kFixedMax;
  tail.dy = kFixedMax;
  head.next = sorted.front();
  sorted.front()->prev = &head;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    sorted[i - 1]->next = sorted[i];
    sorted[i]->prev = sorted[i - 1];
  }
  sorted.back()->next = &tail;
  tail.prev = sorted.back();

  const Fixed leftBound = IntToFixed(0), rightBound = IntToFixed(out.width);
  // A single convex contour with two edges or more takes the two-edge walk.
  if (IsConvex(path) && sorted.size() >= 2) {
    WalkConvexEdges(&head, mask, out.height, leftBound, rightBound);
  } else {
    // With more than two path points per row, the walk skips the crossing checks after each strip.
    const bool skipIntersect = pointCount > static_cast<std::size_t>(out.height) * 2;
    WalkEdges(&head, &tail, mask, 0, out.height, leftBound, rightBound, skipIntersect);
  }
  out.alpha = mask.Take(out.height);
  return out;
}

}  // namespace tarvel
