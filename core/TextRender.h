// Rasterising text for Canvas::Print: the one place the composition asks the platform to
// draw glyphs. The font is a 12-pixel bitmap font that covers Latin and Chinese, rendered
// without smoothing, and works without a display.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvel {

struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> on;  // width * height, 1 where a glyph pixel is set
};

// The glyph pixels of text, its cell's top-left corner at (0, 0).
TextMask RenderText(std::string_view utf8);

}  // namespace tarvel
