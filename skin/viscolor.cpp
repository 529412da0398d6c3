/*
 * Builds the visualiser's 24-colour table and writes it as text. VisColors measures the
 * visualisation interior of the main background and places every entry on a ramp from that
 * background to a strong contrast, so each entry is fixed by one percentage. LegibleVisColors
 * fills the same slots from the legible palette instead. VisColorText turns either table into one
 * line per entry.
 */
#include "skin/viscolor.h"

#include "skin/ColorSteps.h"
#include "core/Contrast.h"
#include "skin/DigitColors.h"
#include "skin/Layout.h"

namespace tarvel {

namespace {

constexpr int kStrongerStep = 64;
constexpr int kGridPercent = 15;
constexpr int kSpectrumTopPercent = 90, kSpectrumStepPercent = 3;  // 90, 87, .. 45
constexpr int kScopeTopPercent = 95, kScopeStepPercent = 10;        // 95, 85, .. 55

}  // namespace

VisColorTable VisColors(const Canvas& mainBackground) {
  const layout::Area vis = layout::Inside(layout::kVisualisation);
  const SheetColors base = SheetColorsOf(mainBackground, vis.x1, vis.y1, vis.x2, vis.y2);
  const Color bg = base.background;
  const Color strong = Stronger(base.foreground, bg, kStrongerStep);
  // at(p) is the colour p percent of the way from the background to the strong end.
  auto at = [&](int percent) { return Toward(bg, strong, percent, 100); };

  VisColorTable colors{};
  colors[0] = bg;
  colors[1] = at(kGridPercent);
  // Entry 2 + i takes 90 - 3i percent: entry 2 at 90 %, entry 17 at 45 %.
  for (int i = 0; i < 16; ++i) colors[2 + i] = at(kSpectrumTopPercent - kSpectrumStepPercent * i);
  // Entry 18 + i takes 95 - 10i percent: 95, 85, 75, 65, 55.
  for (int i = 0; i < 5; ++i) colors[18 + i] = at(kScopeTopPercent - kScopeStepPercent * i);
  colors[23] = strong;
  return colors;
}

VisColorTable LegibleVisColors(const LegiblePalette& palette) {
  VisColorTable colors{};
  colors[0] = palette.inset;
  colors[1] = Mix(palette.inset, palette.text, 48);
  for (std::size_t i = 0; i < palette.spectrum.size(); ++i) colors[2 + i] = palette.spectrum[i];
  for (int i = 0; i < 5; ++i) {
    // Entry 18 + i mixes the text colour toward the inset with weight 40 * i (0, 40, .. 160), then
    // WithContrast holds it at kGlyphContrast against the inset.
    colors[18 + static_cast<std::size_t>(i)] =
        WithContrast(Mix(palette.text, palette.inset, 40 * i), palette.inset, kGlyphContrast);
  }
  colors[23] = palette.current;
  return colors;
}

std::string VisColorText(const VisColorTable& colors) {
  std::string text;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    std::string what;
    if (i == 0) {
      what = "background";
    } else if (i == 1) {
      what = "grid dots";
    } else if (i <= 17) {
      // Labels count from 1: index 2 reads "spectrum 1 (top)", index 17 "spectrum 16 (bottom)".
      what = "spectrum " + std::to_string(i - 1) + (i == 2 ? " (top)" : i == 17 ? " (bottom)" : "");
    } else if (i <= 22) {
      what = "oscilloscope " + std::to_string(i - 17) + (i == 18 ? " (brightest)" : i == 22 ? " (dimmest)" : "");
    } else {
      what = "peak dots";
    }
    const Color c = colors[i];
    // One line per entry, such as "12,34,56, // grid dots", and nothing else, so the text has
    // exactly colors.size() lines.
    text += std::to_string(Red(c)) + "," + std::to_string(Green(c)) + "," + std::to_string(Blue(c)) +
            ", // " + what + "\n";
  }
  return text;
}

}  // namespace tarvel
