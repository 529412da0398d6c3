/*
 * Builds the inputs and expected outputs of the sheet tests. MainBackground turns a picture and
 * crop offset into a pixel lookup. The Expected* functions copy from that lookup into a Sheet,
 * some of them starting from the canvas's earlier contents. RefSheetColors averages a background
 * area and passes the mean to RefContrast, and ExpectedTwoColour paints with the resulting pair.
 * FirstDifference compares a generator's picture with any such sheet.
 */
#include "tests/skin/SpriteSupport.h"

#include <cmath>
#include <random>
#include <string>

#include "core/Templates.h"
#include "skin/Generators.h"
#include "tests/TestSupport.h"

namespace tarvel::test {

Prepared PrepareSprites(PicturePtr picture, int h, int v, Style style) {
  Prepared p{RequestFor(std::move(picture), h, v), SkinSheets()};
  p.request.shuffleStyle = style;
  DrawMainBackground(p.request, p.sheets);
  return p;
}

PicturePtr NoisePicture(unsigned seed, int width, int height) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> channel(0, 255);
  return MakePicture(width, height, [&](int, int) { return ColorOf(channel(rng), channel(rng), channel(rng)); });
}

std::string FirstDifference(const Picture& actual, const Sheet& expected) {
  // A size mismatch reports only the actual size. Pixels are compared only when the sizes agree,
  // row by row, so the difference reported is the topmost one, and the leftmost within that row.
  if (actual.Width() != expected.w || actual.Height() != expected.h) {
    return "size " + std::to_string(actual.Width()) + "x" + std::to_string(actual.Height());
  }
  for (int y = 0; y < expected.h; ++y) {
    for (int x = 0; x < expected.w; ++x) {
      if (actual.At(x, y) != expected.At(x, y)) {
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": got " + std::to_string(actual.At(x, y)) +
               ", want " + std::to_string(expected.At(x, y));
      }
    }
  }
  return {};
}

Background MainBackground(const Picture& picture, int h, int v) {
  // The picture is captured by reference, so it must outlive the returned function.
  return [&picture, h, v](int x, int y) { return picture.At(h + x, v + y); };
}

Sheet ExpectedShufrep(const Background& bg, const Picture& tmpl, const Sheet& before) {
  Sheet s = before;
  for (int y = 0; y < 60; ++y) {
    // y % 15 repeats one 15-row band down all 60 rows, so row 17 reads background row 89 + 2 = 91.
    // Row 60, and columns from 75 on rows 0 to 59, keep the values from before.
    for (int x = 0; x < 28; ++x) s.At(x, y) = bg(210 + x, 89 + y % 15);        // repeat faces
    for (int x = 28; x < 75; ++x) s.At(x, y) = bg(164 + x - 28, 89 + y % 15);  // shuffle faces
  }
  for (int y = 61; y < 85; ++y)
    for (int x = 0; x < 92; ++x) s.At(x, y) = bg(219 + x % 46, 58 + (y - 61) % 12);  // EQ/PL strips
  RefEmboss(tmpl, s.px, s.w, s.h, 0, 0, 96);
  return s;
}

Sheet ExpectedMonoster(const Background& bg, const Picture& tmpl) {
  Sheet s(58, 24, kNoColor);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 58; ++x) s.At(x, y) = x < 29 ? bg(239 + x, 41 + y % 12) : bg(212 + x - 29, 41 + y % 12);
  RefEmboss(tmpl, s.px, s.w, s.h, 0, 0, 96);
  return s;
}

Sheet ExpectedBalance(const Background& bg, const Sheet& before) {
  Sheet s = before;
  for (int frame = 0; frame < 28; ++frame)
    for (int r = 0; r < 14; ++r)
      for (int c = 0; c < 38; ++c) s.At(9 + c, 15 * frame + r) = bg(177 + c, 57 + r);
  for (int r = 0; r < 11; ++r) {
    for (int c = 0; c < 14; ++c) {
      s.At(c, 422 + r) = bg(189 + c, 58 + r);
      s.At(15 + c, 422 + r) = bg(189 + c, 58 + r);
    }
  }
  // The two 14 x 11 blocks are copied from the same area, so only these bevel calls, with opposite
  // signs, make them differ.
  RefBevel(s.px, 47, 433, 0, 422, 13, 432, -64);
  RefBevel(s.px, 47, 433, 15, 422, 28, 432, +64);
  return s;
}

RefColors RefContrast(int red, int green, int blue) {
  const int a[3] = {red, green, blue};
  float k = 1.0f;
  // k starts at 1 and grows by 0.05, moving each channel from its value through 127 and on until
  // one channel leaves 20..235. For (200, 100, 50), blue first passes 235 at k = 2.45 (50 + 77 ×
  // 2.45 ≈ 239), giving (21, 166, 239). The result uses c from before k's last increment.
  for (int step = 1; step <= 10000; ++step) {
    int c[3];
    bool done = false;
    for (int i = 0; i < 3; ++i) {
      c[i] = static_cast<int>(std::nearbyint((127 - a[i]) * static_cast<double>(k) + a[i]));
      done = done || c[i] < 20 || c[i] > 235;
    }
    k = static_cast<float>(static_cast<double>(k) + 0.05);
    if (done) return {ColorOf(red, green, blue), ColorOf(c[0], c[1], c[2])};
  }
  // This is reached when no channel ever moves, e.g. all three at 127.
  return {ColorOf(red, green, blue), ColorOf(255, 255, 255)};
}

RefColors RefSheetColors(const Background& bg, int x1, int y1, int x2, int y2) {
  long sum[3] = {0, 0, 0};
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const Color p = bg(x, y);
      // Red is read from the low byte. The area is inclusive, so n counts (x2 - x1 + 1) × (y2 - y1
      // + 1) pixels.
      sum[0] += p % 256;
      sum[1] += p / 256 % 256;
      sum[2] += p / 65536;
    }
  }
  const double n = double(x2 - x1 + 1) * (y2 - y1 + 1);
  auto avg = [n](long s) { return static_cast<int>(std::nearbyint(s / n)); };
  return RefContrast(avg(sum[0]), avg(sum[1]), avg(sum[2]));
}

Sheet ExpectedTwoColour(const Picture& tmpl, RefColors colors) {
  Sheet s(tmpl.Width(), tmpl.Height(), kNoColor);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) s.At(x, y) = tmpl.At(x, y) == ColorOf(0, 255, 0) ? colors.background : colors.foreground;
  return s;
}

}  // namespace tarvel::test
