// The playlist's entries as Webamp draws them: in the browser's font, not in text.bmp. Webamp
// sets the playlist's font-family to "pledit.txt's Font, Arial, sans-serif" at 9 px with
// 0.5 px letter spacing in 13-pixel rows, and Chromium on Linux draws it through fontconfig and
// Skia: light (vertical-only) hinting, glyphs placed at quarter pixels, unhinted advances with
// the font's kerning, the hinted outline filled by Skia's own analytic scan converter,
// coverage through a 1.2 text gamma (kept as 76/64) with 0.2 contrast chosen by the colour's
// luminance, blended onto the row.
//
// This module does the same: fontconfig picks the face the way Chromium does (a family is
// taken only when the font fontconfig matches is that family or a metric-compatible
// replacement of it, so "Arial" gives Liberation Sans where that is installed, while
// "Helvetica", which fontconfig maps to Nimbus Sans, falls through to Arial), FreeType
// hints the outline, and the outline, moved by its quarter pixel, is filled as Skia fills a
// glyph's path into its mask (FillPath: Skia's analytic coverage arithmetic, not FreeType's
// rasteriser, whose areas differ by several levels), and the coverage goes through Chromium's
// mask gamma. The entries agree with Chromium's screenshots of Webamp pixel for pixel.
//
// The result depends on the fonts installed; scripts/setup installs fonts-liberation2, which
// is what Chromium shows for Arial. Glyphs are cached per font; drawing needs no display.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

class PlaylistFont {
 public:
  // The face for a playlist font name, resolved and loaded once; shared and thread-safe. At a
  // scale above 1 the font, letter spacing and rows are that many times larger, and so are all
  // the positions and widths below, as Chromium draws at that device scale.
  static std::shared_ptr<const PlaylistFont> For(const std::string& family, int scale = 1);

  PlaylistFont(const PlaylistFont&) = delete;
  PlaylistFont& operator=(const PlaylistFont&) = delete;
  ~PlaylistFont();

  // False when no face could be loaded (then nothing is drawn and widths are 0).
  bool Valid() const;
  // The family that is drawn, e.g. "Liberation Sans".
  std::string Family() const;
  // Rows from the top of a 13-row line (26 at scale 2) to the baseline, as Chromium places it.
  int Baseline() const;
  // The width Chromium lays the text out in, letter spacing included.
  double Width(std::string_view utf8) const;
  // How many bytes of utf8 fit in maxWidth followed by an ellipsis, and the ellipsis's width.
  std::size_t FitWithEllipsis(std::string_view utf8, double maxWidth) const;
  double EllipsisWidth() const;
  static constexpr std::string_view kEllipsis = "\u2026";

  // Calls put(x, y, alpha) for each pixel the text covers, alpha 1..255 after the text gamma
  // for the colour's luminance, with the text's origin at x (fractional) and its baseline at
  // row baseline.
  void Draw(std::string_view utf8, double x, int baseline, std::int32_t color,
            const std::function<void(int, int, int)>& put) const;

 private:
  struct Impl;
  explicit PlaylistFont(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The coverage (0..255, rows of width) of a polygon given in pixels (y down, coordinates >= 0),
// filled as the glyphs are (see FillPath).
std::vector<std::uint8_t> PolygonCoverage(const std::vector<std::array<double, 2>>& points, int width, int height);

// The alpha a glyph pixel of coverage 0..255 gets in the given text colour (a Color): Chromium's
// mask gamma, which thickens light text and thins dark text a little.
int TextMaskAlpha(std::int32_t text, int coverage);

// Blends a text colour over a pixel with coverage alpha (0..255), as Skia blits an opaque
// colour through an 8-bit mask.
std::int32_t BlendText(std::int32_t under, std::int32_t color, int alpha);

}  // namespace tarvel
