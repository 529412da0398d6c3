// Legibility measures shared by the linter and the legible style: WCAG 2 relative luminance
// and contrast ratio of sRGB colours, CIE L* lightness, and the rule that moves a colour's
// lightness until it stands out from a background by a given ratio.
#pragma once

#include "core/Color.h"

namespace tarvel {

// The floors a legible skin keeps: text and digits 4.5:1 against their background, glyphs
// and other graphics 3:1 against their surround, the playing entry 2:1 against the other
// entries (or a lightness apart of at least kMinLightnessApart, or a colour apart of at least
// kMinColourApart: white among green entries stands out by its hue alone).
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGlyphContrast = 3.0;
inline constexpr double kCurrentContrast = 2.0;
inline constexpr double kMinLightnessApart = 20.0;
inline constexpr double kMinColourApart = 0.15;

// How a graphic (a glyph, a knob, the equalizer curve) stands out from the ground around it:
// its luminance contrast, its OKLab distance, and the part of that distance in hue and chroma
// (the a-b plane; 0 between greys).
struct GraphicFigure {
  double ratio = 1;
  double apart = 0;
  double chromaApart = 0;
};
// A graphic short of its luminance floor still reads where it differs in colour too: a
// saturated glyph on a grey face (bright blue on dark grey at 2.5:1) is found by its hue, as
// the eye lends saturated colours more brightness than their luminance. It reads when it lies
// kGraphicColourApart apart in OKLab (twice a plain difference), at least kGraphicChromaApart
// of it in hue and chroma (a plain difference by colour alone; so a grey a shade too pale is
// held to the luminance floor alone), and keeps at least kGraphicLeastContrast of luminance
// contrast (so that readers who do not see the hue still find it by its lightness). Calibrated
// on the skins Audacious ships (docs/lint-calibration.md).
inline constexpr double kGraphicColourApart = 0.2;
inline constexpr double kGraphicChromaApart = 0.1;
inline constexpr double kGraphicLeastContrast = 2.0;
// Whether a graphic with this figure reads against floor (kGlyphContrast for graphics): by
// luminance contrast, or by colour as above.
bool GraphicReads(const GraphicFigure& figure, double floor = kGlyphContrast);
// Whether it reads by colour where its luminance contrast falls short.
bool ReadsByColour(const GraphicFigure& figure);

// WCAG 2 relative luminance of an sRGB colour: 0 (black) .. 1 (white).
double RelativeLuminance(Color c);

// WCAG 2 contrast ratio (L1 + 0.05) / (L2 + 0.05), the lighter over the darker: 1 .. 21.
double ContrastRatio(Color a, Color b);
double ContrastOfLuminances(double a, double b);

// CIE L* lightness (D65) of an sRGB colour: 0 .. 100.
double Lightness(Color c);

// Whether the playing entry's colour (or a lit toggle's glyph) stands apart from the other
// entries' colour (the toggle's glyph when off): by contrast, by lightness or by colour.
bool StandsApart(Color current, Color normal);

// Whether a lamp or a toggle's face lit stands apart from itself unlit: as the playing entry
// (StandsApart), or by taking on a hue: kGraphicChromaApart apart in hue and chroma, as a grey
// lamp that lights green (a shade of the same colour does not).
bool LightsApart(Color lit, Color unlit);

// c with its lightness moved, hue kept, just far enough that ContrastRatio(result, against)
// reaches floor: towards white when white stands out more from against, otherwise towards
// black. c itself when it already reaches the floor. Deterministic: the mix with white or
// black advances in steps of 1/256.
Color WithContrast(Color c, Color against, double floor);

// A colour in OKLCH (Björn Ottosson's OKLab in polar form): lightness 0 .. 1, chroma 0 ..
// about 0.32 inside sRGB, hue in degrees 0 .. 360 (0 for a grey).
struct OkLch {
  double l = 0, c = 0, h = 0;
};
OkLch OkLchOf(Color c);

// The sRGB colour of lightness l and hue h with as much of chroma c as the sRGB gamut holds at
// that lightness: the chroma is reduced, never the hue or the lightness changed.
Color ColorOfOkLch(OkLch colour);

// A colour in OKLab: lightness 0 .. 1 and the two opponent axes.
struct OkLab {
  double l = 0, a = 0, b = 0;
};
OkLab OkLabOf(Color c);
// The distance of two colours in OKLab (ΔE): about 0.02 is the least the eye tells apart on
// a screen, 0.1 a plain difference, white from black 1.
double DeltaE(const OkLab& x, const OkLab& y);
inline double DeltaE(Color x, Color y) { return DeltaE(OkLabOf(x), OkLabOf(y)); }

// Hues apart in degrees, 0 .. 180.
double HueDistance(double a, double b);

// A colour moved in OKLab lightness from start, lighter or darker, until ContrastRatio(result,
// against) reaches floor; its hue kept and its chroma reduced only as far as the gamut demands
// at each lightness. The colour at start (as near as the gamut holds it) when it already
// reaches the floor; white or black when no lightness does. Deterministic: the lightness
// advances in steps of 1/512.
Color WithContrastKeepingHue(OkLch start, Color against, double floor, bool lighter);
inline Color WithContrastKeepingHue(Color c, Color against, double floor, bool lighter) {
  return WithContrastKeepingHue(OkLchOf(c), against, floor, lighter);
}

// The mix of a and b: weight 0 gives a, 256 gives b, each channel rounded to nearest.
Color Mix(Color a, Color b, int weight);

}  // namespace tarvel
