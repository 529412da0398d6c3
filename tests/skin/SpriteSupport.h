// Shared by the sheet tests: a request and fresh sheets ready for the main-window generators,
// and the expected sheets written from the sheet layouts, independently of the generators.
#pragma once

#include <functional>
#include <vector>

#include "core/Picture.h"
#include "core/SkinRequest.h"
#include "core/SkinSheets.h"

namespace tarvel::test {

// The shuffle/repeat style: the ShuffleRepeatOne or ShuffleRepeatTwo template.
using Style = ShuffleStyle;

// A request for the picture at the crop offset (h, v) and fresh sheets with the main
// background drawn, as a build hands them to the main-window generators.
struct Prepared {
  SkinRequest request;
  SkinSheets sheets;
};
Prepared PrepareSprites(PicturePtr picture, int h, int v, Style style = Style::One);

// A picture of random colours (fixed seed), large enough for every offset the tests use.
PicturePtr NoisePicture(unsigned seed, int width = 420, int height = 400);

// An expected sheet: a w x h buffer starting from one colour.
struct Sheet {
  int w, h;
  std::vector<Color> px;
  Sheet(int width, int height, Color fill) : w(width), h(height), px(static_cast<std::size_t>(width) * height, fill) {}
  Color& At(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
  Color At(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// The main background under the sheets: picture pixel (h + x, v + y). The areas the sheets
// are cut from and sampled in lie clear of the bevel frames and of the skin-name strip.
using Background = std::function<Color(int x, int y)>;
Background MainBackground(const Picture& picture, int h, int v);

// The expected sheets. `before` is what the output canvas held before the generator ran; only
// the parts no copy paints depend on it.
Sheet ExpectedShufrep(const Background& bg, const Picture& tmpl, const Sheet& before);
Sheet ExpectedMonoster(const Background& bg, const Picture& tmpl);
Sheet ExpectedBalance(const Background& bg, const Sheet& before);

// The two colours of a sheet taken from the background, computed from their description.
struct RefColors {
  Color background, foreground;
};
RefColors RefSheetColors(const Background& bg, int x1, int y1, int x2, int y2);
RefColors RefContrast(int red, int green, int blue);
// numbers.bmp or playpaus.bmp: background where the template is key green, foreground elsewhere.
Sheet ExpectedTwoColour(const Picture& tmpl, RefColors colors);

// The first pixel where the canvas's drawing layer differs from the expected sheet, as text;
// empty when they are equal.
std::string FirstDifference(const Picture& actual, const Sheet& expected);

}  // namespace tarvel::test
