#include "skin/Legible.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <memory>
#include <utility>
#include <vector>

#include "core/Shade.h"
#include "core/TextRender.h"
#include "core/Contrast.h"

namespace tarvel {

namespace {

// Mean relative luminance above which a picture is light enough for light insets with dark
// text: pastel photos (a pale pink averages about 0.59) get light panels, not black slabs.
constexpr double kLightPicture = 0.5;
constexpr double kDarkInsetL = 12.0;    // L* of a dark inset
constexpr double kLightInsetL = 94.0;   // L* of a light inset
constexpr double kCurveContrast = 4.5;  // the curve is read like text
constexpr double kBarContrast = 3.0;    // visualiser bars are graphics

struct Bin {
  std::int64_t r = 0, g = 0, b = 0;
  int count = 0;
  Color Average() const {
    return ColorOf(static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count));
  }
};

int Chroma(Color c) {
  return std::max({Red(c), Green(c), Blue(c)}) - std::min({Red(c), Green(c), Blue(c)});
}

// Hue in degrees, 0..360; grey has hue 0.
int Hue(Color c) {
  const int r = Red(c), g = Green(c), b = Blue(c);
  const int hi = std::max({r, g, b}), span = Chroma(c);
  if (span == 0) return 0;
  int h;
  if (hi == r) h = 60 * (g - b) / span;
  else if (hi == g) h = 120 + 60 * (b - r) / span;
  else h = 240 + 60 * (r - g) / span;
  return (h + 360) % 360;
}

// A saturated colour of the hue: full value, 85% saturation.
Color HueColour(int hue) {
  const int sector = hue / 60, f = (hue % 60) * 255 / 60;
  const int lo = 38, hi = 255, rise = lo + (hi - lo) * f / 255, fall = hi - (hi - lo) * f / 255;
  switch (sector % 6) {
    case 0: return ColorOf(hi, rise, lo);
    case 1: return ColorOf(fall, hi, lo);
    case 2: return ColorOf(lo, hi, rise);
    case 3: return ColorOf(lo, fall, hi);
    case 4: return ColorOf(rise, lo, hi);
    default: return ColorOf(hi, lo, fall);
  }
}

int RgbHueDistance(Color a, Color b) {
  const int d = std::abs(Hue(a) - Hue(b));
  return std::min(d, 360 - d);
}

// The first mix of from towards to (in 1/256 steps) whose L* has passed target.
Color MixToLightness(Color from, Color to, double target) {
  const bool down = Lightness(to) < Lightness(from);
  for (int w = 0; w <= 256; ++w) {
    const Color c = Mix(from, to, w);
    if (down ? Lightness(c) <= target : Lightness(c) >= target) return c;
  }
  return to;
}

// An accent keeps at least this much OKLCH chroma where the gamut allows it; a picture whose
// accent has less than kGreyChroma is grey and takes kGreyAccent.
constexpr double kAccentChroma = 0.12;
constexpr double kGreyChroma = 0.035;
constexpr OkLch kGreyAccent = {0.7, 0.15, 145};  // green, as classic displays

// The palette is read from the picture around the cut, not the cut alone: a window reaching
// one frame's width and height beyond the frame on every side, each pixel weighted by how near
// the frame it lies (fully inside it, falling off evenly to nothing at the window's edge). A
// move of the cut shifts the weights a little, never a block of pixels in or out, so the
// palette changes smoothly with the placement. The samples lie on a grid fixed to the picture,
// not to the cut, for the same reason.
constexpr int kSampleStep = 6;
// The whole picture weighs kWholeShare beside the window in the light, the commonest colour
// and the accent's hue: enough to settle a close race (a picture near the light threshold,
// two colours about as common) the same way at every placement, too little to outvote the
// part of the picture the skin shows.
constexpr double kWholeShare = 0.35;
// The accent's hue is the peak of the colourful mass (weight times chroma squared) around the
// hue circle, in 5-degree steps smoothed over kHueSmoothing steps either side; its colour the
// mean of the colours within kAccentReach degrees of the peak. The window's own peak takes the
// place of the whole picture's only where it outweighs it by kHueMargin.
constexpr int kHueSteps = 72, kHueSmoothing = 4;
constexpr double kAccentReach = 25, kHueMargin = 1.5;
// Light controls (knobs and fills lighter than what lies around them) where the whole
// picture's log-mean of (luminance + 0.05) is below the crossover at which lighter and darker
// reach the same contrast: (Y + 0.05)^2 = 1.05 * 0.05.
const double kControlCrossover = std::log(std::sqrt(1.05 * 0.05));

struct PictureColours {
  Color dominant;
  Color accent;   // the clearest colour of the picture's most colourful hue
  Color second;   // a common colour of another hue, or the dominant one
  bool light;     // light or pastel: light insets
  bool lightControls;
  bool grey;      // no hue clear enough for an accent
};

// What one part of the picture holds, each sample weighted: a 512-bin colour histogram, the
// mean luminance and (for the whole picture) the mean of log(luminance + 0.05).
struct Tally {
  std::vector<Bin> bins = std::vector<Bin>(512);
  std::vector<double> weights = std::vector<double>(512, 0.0);
  double weight = 0, luminance = 0, logLuminance = 0;

  // The log-mean is taken only where asked for (the whole picture's): it is the costly part.
  void Add(Color c, double w, bool withLog = false) {
    const std::size_t at = static_cast<std::size_t>((Red(c) >> 5) * 64 + (Green(c) >> 5) * 8 + (Blue(c) >> 5));
    Bin& bin = bins[at];
    bin.r += Red(c), bin.g += Green(c), bin.b += Blue(c), ++bin.count;
    weights[at] += w;
    const double y = RelativeLuminance(c);
    weight += w, luminance += w * y;
    if (withLog) logLuminance += w * std::log(y + 0.05);
  }
  double MeanLuminance() const { return weight > 0 ? luminance / weight : 0.2; }
  double LogLuminance() const { return weight > 0 ? logLuminance / weight : kControlCrossover; }
};

// The sample of grid cell (gx, gy): a point inside the cell picked by a hash of the cell, so
// that a pattern whose period divides the grid's step is not read at one phase only.
std::pair<int, int> Jittered(int gx, int gy, int step) {
  std::uint32_t h = static_cast<std::uint32_t>(gx) * 73856093u ^ static_cast<std::uint32_t>(gy) * 19349663u;
  h *= 2654435761u;
  return {gx * step + static_cast<int>((h >> 8) % static_cast<std::uint32_t>(step)),
          gy * step + static_cast<int>((h >> 20) % static_cast<std::uint32_t>(step))};
}

// A mass around the hue circle smoothed over kHueSmoothing steps either side, nearer ones
// counting more.
std::array<double, kHueSteps> Smoothed(const std::array<double, kHueSteps>& mass) {
  std::array<double, kHueSteps> out{};
  for (int h = 0; h < kHueSteps; ++h)
    for (int d = -kHueSmoothing; d <= kHueSmoothing; ++d)
      out[static_cast<std::size_t>(h)] += (kHueSmoothing + 1 - std::abs(d)) * mass[static_cast<std::size_t>((h + d + kHueSteps) % kHueSteps)];
  return out;
}

// The whole picture's tally, sampled on a grid of at most about 40 000 points and kept for the
// last picture asked for on this thread (placements of one picture ask again and again). The
// picture is held weakly, as the last palette is (see LastPalette).
const Tally& WholeTally(const PicturePtr& picture) {
  thread_local struct {
    std::weak_ptr<const Picture> picture;
    const Picture* address = nullptr;
    Tally tally;
  } last;
  if (last.address == picture.get() && !last.picture.expired()) return last.tally;
  last.picture = picture;
  last.address = picture.get();
  last.tally = Tally{};
  const int width = picture->Width(), height = picture->Height();
  const int step = std::max(kSampleStep, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(width) * height / 40000))));
  for (int gy = 0; gy * step < height; ++gy)
    for (int gx = 0; gx * step < width; ++gx) {
      const auto [x, y] = Jittered(gx, gy, step);
      if (x < width && y < height) last.tally.Add(picture->At(x, y), 1, true);
    }
  return last.tally;
}

// The weight of a position along one axis: 1 across the frame's span, falling off evenly to 0
// at `reach` beyond it.
double Falloff(int at, int start, int length, int reach) {
  const int outside = at < start ? start - at : at >= start + length ? at - (start + length - 1) : 0;
  return std::max(0.0, 1.0 - static_cast<double>(outside) / reach);
}

Tally WindowTally(const Picture& picture, int cropX, int cropY) {
  Tally t;
  const int x1 = std::max(0, cropX - kFrameWidth), x2 = std::min(picture.Width() - 1, cropX + 2 * kFrameWidth);
  const int y1 = std::max(0, cropY - kFrameHeight), y2 = std::min(picture.Height() - 1, cropY + 2 * kFrameHeight);
  for (int gy = y1 / kSampleStep; gy <= y2 / kSampleStep; ++gy)
    for (int gx = x1 / kSampleStep; gx <= x2 / kSampleStep; ++gx) {
      const auto [x, y] = Jittered(gx, gy, kSampleStep);
      if (x < x1 || x > x2 || y < y1 || y > y2) continue;
      const double w = Falloff(x, cropX, kFrameWidth, kFrameWidth) * Falloff(y, cropY, kFrameHeight, kFrameHeight);
      if (w > 0) t.Add(picture.At(x, y), w);
    }
  return t;
}

// The window's measure blended with the whole picture's.
double Blend(double window, double whole) { return (window + kWholeShare * whole) / (1 + kWholeShare); }

PictureColours Sample(const PicturePtr& picture, int cropX, int cropY) {
  const Tally window = WindowTally(*picture, cropX, cropY);
  const Tally& whole = WholeTally(picture);
  PictureColours colours{};
  const Color grey = ColorOf(128, 128, 128);
  if (window.weight <= 0 || whole.weight <= 0) return {grey, grey, grey, false, true, true};
  colours.light = Blend(window.MeanLuminance(), whole.MeanLuminance()) > kLightPicture;
  // The controls' way is the whole picture's: it is the same at every placement, and where a
  // track is too light or too dark for it the knob's outline carries the contrast.
  colours.lightControls = whole.LogLuminance() < kControlCrossover;

  // Each bin's share: the window's and a little of the whole picture's.
  struct Share {
    Color colour;
    OkLch lch;
    double window, blended;
  };
  std::vector<Share> shares;
  for (std::size_t i = 0; i < window.bins.size(); ++i) {
    const Bin& b = window.bins[i].count ? window.bins[i] : whole.bins[i];
    if (b.count == 0) continue;
    const double w = window.weights[i] / window.weight;
    const double blended = w + kWholeShare * whole.weights[i] / whole.weight;
    if (blended <= 0) continue;
    const Color c = b.Average();
    shares.push_back({c, OkLchOf(c), w, blended});
  }
  colours.dominant = std::max_element(shares.begin(), shares.end(), [](const Share& a, const Share& b) {
                       return a.blended < b.blended;
                     })->colour;

  // The accent: the peak of colourful mass around the hue circle, and the mean (in OKLab) of the
  // colours near it, each by its colourful mass.
  std::array<double, kHueSteps> mass{};
  for (const Share& s : shares) {
    if (s.lch.c < kGreyChroma / 2) continue;
    mass[static_cast<std::size_t>(static_cast<int>(s.lch.h / (360.0 / kHueSteps)) % kHueSteps)] += s.blended * s.lch.c * s.lch.c;
  }
  // The whole picture's own peak, from its own mass.
  std::array<double, kHueSteps> wholeMass{};
  for (std::size_t i = 0; i < whole.bins.size(); ++i) {
    if (whole.bins[i].count == 0) continue;
    const OkLch lch = OkLchOf(whole.bins[i].Average());
    if (lch.c < kGreyChroma / 2) continue;
    wholeMass[static_cast<std::size_t>(static_cast<int>(lch.h / (360.0 / kHueSteps)) % kHueSteps)] += whole.weights[i] * lch.c * lch.c;
  }
  const auto smoothed = Smoothed(mass), wholeSmoothed = Smoothed(wholeMass);
  const int windowPeak = static_cast<int>(std::max_element(smoothed.begin(), smoothed.end()) - smoothed.begin());
  const int wholePeak = static_cast<int>(std::max_element(wholeSmoothed.begin(), wholeSmoothed.end()) - wholeSmoothed.begin());
  // The whole picture's hue holds unless the window's own is clearly stronger around the cut: a
  // picture of two hues keeps one accent at every placement but those deep in the other hue.
  const int peak = smoothed[static_cast<std::size_t>(windowPeak)] > kHueMargin * smoothed[static_cast<std::size_t>(wholePeak)]
                       ? windowPeak
                       : wholePeak;
  const double peakHue = (peak + 0.5) * (360.0 / kHueSteps);
  double a = 0, b = 0, l = 0, sum = 0;
  for (const Share& s : shares) {
    if (s.lch.c < kGreyChroma / 2 || HueDistance(s.lch.h, peakHue) > kAccentReach) continue;
    const OkLab lab = OkLabOf(s.colour);
    const double w = s.blended * s.lch.c * s.lch.c;
    l += w * lab.l, a += w * lab.a, b += w * lab.b, sum += w;
  }
  const OkLch accent = sum > 0 ? OkLch{l / sum, std::hypot(a, b) / sum, std::fmod(std::atan2(b, a) * 180 / std::numbers::pi + 360, 360)}
                               : OkLch{};
  colours.grey = accent.c < kGreyChroma;
  colours.accent = colours.grey ? colours.dominant : ColorOfOkLch(accent);

  // The second colour, for the curve and the visualiser: the most colourful common colour of a
  // hue well away from the accent's.
  colours.second = colours.dominant;
  int bestChroma = -1;
  for (const Share& s : shares) {
    if (s.blended >= 0.01 && Chroma(s.colour) >= 24 && RgbHueDistance(s.colour, colours.accent) >= 60 &&
        Chroma(s.colour) > bestChroma) {
      colours.second = s.colour;
      bestChroma = Chroma(s.colour);
    }
  }
  return colours;
}

constexpr double kInkChroma = 0.03;             // the text: a near grey of the panel's hue
// The playlist text aims at the higher contrast and steps down towards the lower one while the
// playing entry, the accent 2:1 beyond it, would keep less than kKeptChroma of chroma.
constexpr double kTextHighest = kLegibleTextContrast, kTextLowest = 5.0, kTextStep = 0.25;
constexpr double kKeptChroma = 0.09;
// The face's OKLab lightness on a dark and on a light skin, its largest chroma, and how much
// lighter and darker its bevel light and shadow are.
constexpr double kDarkFaceL = 0.42, kLightFaceL = 0.82, kFaceChroma = 0.05;
constexpr double kBevelLightStep = 0.14, kBevelShadowStep = 0.18;

LegiblePalette ComputePalette(const PicturePtr& picture, int cropX, int cropY) {
  const PictureColours pc = Sample(picture, cropX, cropY);
  LegiblePalette p;
  p.lightInsets = pc.light;
  p.lightControls = pc.lightControls;
  p.inset = p.lightInsets ? MixToLightness(pc.dominant, kWhite, kLightInsetL)
                          : MixToLightness(pc.dominant, kBlack, kDarkInsetL);
  const bool lighter = !p.lightInsets;  // text and accent stand out from the inset that way
  p.accentHue = pc.grey ? kGreyAccent : OkLchOf(pc.accent);
  p.accentHue.c = std::max(p.accentHue.c, kAccentChroma);
  OkLch ink = OkLchOf(pc.dominant);
  ink.c = std::min(ink.c, kInkChroma);
  ink.l = OkLchOf(p.inset).l;
  // Digits and the title: the accent as near the inset as 7:1 allows, where it keeps the most
  // chroma. The playlist text as near the inset as its floor allows, the floor as high as
  // leaves the playing entry, the accent 2:1 further out, its colour.
  p.accent = WithContrastKeepingHue({ink.l, p.accentHue.c, p.accentHue.h}, p.inset, kLegibleTextContrast, lighter);
  for (double floor = kTextHighest; floor >= kTextLowest - 1e-9; floor -= kTextStep) {
    p.text = WithContrastKeepingHue(ink, p.inset, floor, lighter);
    const OkLch beyondText = {OkLchOf(p.text).l, p.accentHue.c, p.accentHue.h};
    p.current = WithContrastKeepingHue(beyondText, p.text, kCurrentContrast, lighter);
    if (OkLchOf(p.current).c >= kKeptChroma) break;
  }

  // The face: the panel's hue, muted, half way out from the inset; its bevel a step lighter
  // and a step darker.
  OkLch face = OkLchOf(pc.dominant);
  face.c = std::min(face.c, kFaceChroma);
  face.l = p.lightInsets ? kLightFaceL : kDarkFaceL;
  p.face = ColorOfOkLch(face);
  p.bevelLight = ColorOfOkLch({face.l + kBevelLightStep, face.c, face.h});
  p.bevelShadow = ColorOfOkLch({face.l - kBevelShadowStep, face.c, face.h});

  p.dimText = Mix(p.inset, p.text, 80);
  // The selection band: a step from the inset towards the text, no further than keeps the
  // text (and so the playing entry, further out) at 4.5:1 on it.
  p.selected = p.inset;
  for (int w = 4; w <= 56; w += 4) {
    const Color c = Mix(p.inset, p.text, w);
    if (ContrastRatio(p.text, c) < kTextContrast || ContrastRatio(p.current, c) < kTextContrast) break;
    p.selected = c;
  }
  // The curve runs from the second colour's hue at the top to the accent's at the bottom, every
  // colour at least as far from the inset as text must be; never plain white.
  for (std::size_t i = 0; i < p.curve.size(); ++i) {
    const int w = static_cast<int>(i * 256 / (p.curve.size() - 1));
    Color c = WithContrast(Mix(pc.second, pc.accent, w), p.inset, kCurveContrast);
    if (c == kWhite) c = ColorOf(255, 255, 224);
    p.curve[i] = c;
  }
  for (std::size_t i = 0; i < p.spectrum.size(); ++i) {
    const int w = static_cast<int>(i * 256 / (p.spectrum.size() - 1));
    p.spectrum[i] = WithContrast(Mix(pc.second, pc.accent, w), p.inset, kBarContrast);
  }
  return p;
}

// The palette of the last frame asked for on this thread. Every sheet of one request asks for
// the same frame, and so does the preview of the main background at that offset, so the
// picture is sampled once per request. The picture is held weakly: a live weak pointer to the
// same address is the same picture, never a new one that reuses a freed one's memory.
struct LastPalette {
  std::weak_ptr<const Picture> picture;
  const Picture* address = nullptr;
  int cropX = 0, cropY = 0;
  LegiblePalette palette;
};

}  // namespace

LegiblePalette LegiblePaletteOf(const PicturePtr& picture, int cropX, int cropY) {
  thread_local LastPalette last;
  if (last.address != picture.get() || last.picture.expired() || last.cropX != cropX || last.cropY != cropY) {
    last = {picture, picture.get(), cropX, cropY, ComputePalette(picture, cropX, cropY)};
  }
  return last.palette;
}

namespace {

constexpr double kInkContrast = 4.5;  // ink against the surround's mean colour
constexpr int kPlateMargin = 3;        // the plate reaches this far beyond the glyph
constexpr int kPressedShade = -32;
constexpr int kPressedFace = 96;        // of 256: how far a pressed key's face moves towards the shadow
constexpr int kGlyphShadow = 72;       // of 256: how far a glyph's shadow moves from the face
constexpr int kTowardsTrackMean = 192;  // of 256: how far a flattened row moves to the area's mean
constexpr int kLitTint = 88;             // of 256: how far a lit face moves towards the lamp colour

struct FaceGlyph {
  std::vector<std::pair<int, int>> body, edge;
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;  // the glyph's bounding box
};

bool Within(layout::Area a, int x, int y) { return x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2; }

FaceGlyph GlyphOf(const Canvas& tmpl, const layout::Piece& f, layout::Area skip) {
  std::vector<std::pair<int, int>> white, black;
  FaceGlyph g;
  for (int y = f.y; y < f.y + f.h; ++y) {
    for (int x = f.x; x < f.x + f.w; ++x) {
      const Color t = tmpl.PixelAt(x, y);
      if ((t != kWhite && t != kBlack) || Within(skip, x, y)) continue;
      (t == kWhite ? white : black).emplace_back(x, y);
      g.x1 = std::min(g.x1, x), g.y1 = std::min(g.y1, y), g.x2 = std::max(g.x2, x), g.y2 = std::max(g.y2, y);
    }
  }
  g.body = white.size() >= black.size() ? white : black;
  g.edge = white.size() >= black.size() ? black : white;
  return g;
}

// The pixels within two of the glyph that are not part of it, inside the face: the glyph's
// mask widened by two pixels, along the rows and then along the columns.
std::vector<std::pair<int, int>> Ring(const FaceGlyph& g, const layout::Piece& f) {
  const std::size_t w = static_cast<std::size_t>(f.w), h = static_cast<std::size_t>(f.h);
  std::vector<char> glyph(w * h, 0), across(w * h, 0);
  auto at = [&](int x, int y) { return static_cast<std::size_t>(y - f.y) * w + static_cast<std::size_t>(x - f.x); };
  for (auto [x, y] : g.body) glyph[at(x, y)] = 1;
  for (auto [x, y] : g.edge) glyph[at(x, y)] = 1;
  for (int y = f.y; y < f.y + f.h; ++y)
    for (int x = f.x; x < f.x + f.w; ++x)
      for (int d = std::max(f.x, x - 2); d <= std::min(f.x + f.w - 1, x + 2) && !across[at(x, y)]; ++d)
        across[at(x, y)] = glyph[at(d, y)];
  std::vector<std::pair<int, int>> out;
  for (int y = f.y; y < f.y + f.h; ++y)
    for (int x = f.x; x < f.x + f.w; ++x) {
      if (glyph[at(x, y)]) continue;
      bool near = false;
      for (int d = std::max(f.y, y - 2); d <= std::min(f.y + f.h - 1, y + 2) && !near; ++d) near = across[at(x, d)];
      if (near) out.emplace_back(x, y);
    }
  return out;
}

// A face made ready for its glyph: a pressed face darkened and sunken; the face inside its
// frame, and the glyph and the pixels right around it there.
struct PreparedFace {
  layout::Piece inside;
  FaceGlyph glyph;
  std::vector<std::pair<int, int>> ring;
};

PreparedFace PrepareFace(const Canvas& tmpl, Canvas& sheet, const GlyphFace& face, const LegiblePalette& palette) {
  layout::Piece f = face.piece;
  if (face.framed) {
    for (int y = f.y; y < f.y + f.h; ++y)
      for (int x = f.x; x < f.x + f.w; ++x) {
        const bool edge = x == f.x || y == f.y || x == f.x + f.w - 1 || y == f.y + f.h - 1;
        const Color t = tmpl.PixelAt(x, y);
        if (edge && (t == kWhite || t == kBlack))
          sheet.SetPixel(x, y, t == kWhite ? palette.bevelLight : palette.bevelShadow);
      }
    f = {f.x + 1, f.y + 1, f.w - 2, f.h - 2};
  }
  if (face.pressed) {
    for (int y = f.y; y < f.y + f.h; ++y)
      for (int x = f.x; x < f.x + f.w; ++x) sheet.SetPixel(x, y, ShadeColor(sheet.PixelAt(x, y), kPressedShade));
    if (!face.framed)
      DrawRelief(sheet, {f.x, f.y, f.x + f.w - 1, f.y + f.h - 1}, palette.bevelShadow, palette.bevelLight);
  }
  PreparedFace prepared{f, GlyphOf(tmpl, f, face.skip), {}};
  if (!prepared.glyph.body.empty()) prepared.ring = Ring(prepared.glyph, f);
  return prepared;
}

// The plate behind a glyph: reaching kPlateMargin beyond it, its corners cut and its outer
// ring half way between plate and picture, so that it reads as a soft patch. A plate that
// reaches the face's edge (a small face) is plate to the edge; only where it stops inside the
// face does it soften.
void DrawPlate(Canvas& sheet, const PreparedFace& face, Color plate) {
  const layout::Piece& f = face.inside;
  const FaceGlyph& g = face.glyph;
  const int px1 = std::max(f.x, g.x1 - kPlateMargin), py1 = std::max(f.y, g.y1 - kPlateMargin);
  const int px2 = std::min(f.x + f.w - 1, g.x2 + kPlateMargin), py2 = std::min(f.y + f.h - 1, g.y2 + kPlateMargin);
  for (int y = py1; y <= py2; ++y) {
    for (int x = px1; x <= px2; ++x) {
      const bool softX = (x == px1 && px1 > f.x) || (x == px2 && px2 < f.x + f.w - 1);
      const bool softY = (y == py1 && py1 > f.y) || (y == py2 && py2 < f.y + f.h - 1);
      if (softX && softY) continue;
      sheet.SetPixel(x, y, softX || softY ? Mix(sheet.PixelAt(x, y), plate, 128) : plate);
    }
  }
}

}  // namespace

void DrawAdaptiveGlyphs(const Canvas& tmpl, Canvas& sheet, std::span<const GlyphFace> faces,
                        const LegiblePalette& palette) {
  std::vector<PreparedFace> prepared;
  prepared.reserve(faces.size());
  long long r = 0, g = 0, b = 0, n = 0;
  for (const GlyphFace& face : faces) {
    prepared.push_back(PrepareFace(tmpl, sheet, face, palette));
    for (auto [x, y] : prepared.back().ring) {
      const Color p = sheet.PixelAt(x, y);
      r += Red(p), g += Green(p), b += Blue(p), ++n;
    }
  }
  if (n == 0) return;
  // One voice for the row: one ink from the mean of every glyph's surround, and where that ink
  // misses 3:1 against any pixel right around any glyph, one plate behind every glyph.
  const Color surround = ColorOf(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
  const Color ink = WithContrast(surround, surround, kInkContrast);
  const double inkLuminance = RelativeLuminance(ink);
  const bool busy = std::any_of(prepared.begin(), prepared.end(), [&](const PreparedFace& f) {
    return std::any_of(f.ring.begin(), f.ring.end(), [&](std::pair<int, int> p) {
      return ContrastOfLuminances(inkLuminance, RelativeLuminance(sheet.PixelAt(p.first, p.second))) < kGlyphContrast;
    });
  });
  // The plate is the palette's face, moved in lightness away from the ink (so on the
  // surround's side of it) as far as the ink needs to reach 4.5:1 on it.
  Color behind = surround;
  if (busy) {
    behind = WithContrastKeepingHue(palette.face, ink, kInkContrast, Lightness(ink) < Lightness(surround));
    for (const PreparedFace& f : prepared)
      if (!f.glyph.body.empty()) DrawPlate(sheet, f, behind);
  }
  // The highlight or shadow stays close to what lies behind the glyph: a relief, not a second
  // glyph.
  const Color edge = Lightness(ink) > Lightness(behind) ? Mix(behind, kBlack, 96) : Mix(behind, kWhite, 96);
  for (const PreparedFace& f : prepared) {
    for (auto [x, y] : f.glyph.edge) sheet.SetPixel(x, y, edge);
    for (auto [x, y] : f.glyph.body) sheet.SetPixel(x, y, ink);
  }
}

void DrawKnob(Canvas& sheet, layout::Area knob, Color track, bool sunken, const LegiblePalette& palette) {
  // The plate reads like a glyph (4.5:1); its outline lies further from the track still. The
  // bevel moves in lightness with the plate, so it keeps its step from the plate.
  // Every knob of the skin stands out the palette's one way; where its track is too near the
  // end of that way for the plate to reach 4.5:1, the outline turns the other way, as far as
  // it goes, and carries the contrast.
  const bool lighter = palette.lightControls;
  const Color plate = WithContrastKeepingHue(palette.face, track, kInkContrast, lighter);
  const bool ringed = ContrastRatio(plate, track) < kInkContrast;
  const double shift = OkLchOf(plate).l - OkLchOf(palette.face).l;
  auto moved = [&](Color c) {
    OkLch lch = OkLchOf(c);
    lch.l += shift;
    return ColorOfOkLch(lch);
  };
  const Color outline = ringed ? (lighter ? kBlack : kWhite) : Mix(plate, lighter ? kWhite : kBlack, 128);
  const Color light = moved(palette.bevelLight), shadow = moved(palette.bevelShadow);
  FillArea(sheet, knob, plate);
  DrawRelief(sheet, knob, outline, outline);
  const layout::Area inside = {knob.x1 + 1, knob.y1 + 1, knob.x2 - 1, knob.y2 - 1};
  DrawRelief(sheet, inside, sunken ? shadow : light, sunken ? light : shadow);
  // The grip: upright ribs three columns apart across the middle, each a column of shadow with
  // a column of light to its right; one rib on a narrow knob, three or five on wider ones.
  const int width = knob.x2 - knob.x1 + 1;
  const int ribs = width >= 24 ? 5 : width >= 12 ? 3 : 1;
  const int first = (knob.x1 + knob.x2) / 2 - 3 * (ribs / 2);
  // A plate pushed to black (or white) leaves the bevel no room below (above) it: there a rib
  // is a ridge of the plate lightened (darkened) instead, so the grip still shows.
  constexpr double kRibStep = 12;  // L*
  Color ribShadow = shadow, ribLight = light;
  if (Lightness(plate) - Lightness(shadow) < kRibStep / 2) {
    ribShadow = MixToLightness(plate, kWhite, Lightness(plate) + 2 * kRibStep);
    ribLight = MixToLightness(plate, kWhite, Lightness(plate) + kRibStep);
  } else if (Lightness(light) - Lightness(plate) < kRibStep / 2) {
    ribShadow = MixToLightness(plate, kBlack, Lightness(plate) - 2 * kRibStep);
    ribLight = MixToLightness(plate, kBlack, Lightness(plate) - kRibStep);
  }
  for (int i = 0; i < ribs; ++i)
    for (int y = knob.y1 + 3; y <= knob.y2 - 3; ++y) {
      sheet.SetPixel(first + 3 * i, y, ribShadow);
      sheet.SetPixel(first + 3 * i + 1, y, ribLight);
    }
}

Color DrawKeyPlate(Canvas& sheet, layout::Area plate, bool pressed, const LegiblePalette& palette, int rings) {
  const Color face = pressed ? Mix(palette.face, palette.bevelShadow, kPressedFace) : palette.face;
  const Color softLight = Mix(face, palette.bevelLight, 128), softShadow = Mix(face, palette.bevelShadow, 128);
  FillArea(sheet, plate, face);
  DrawRelief(sheet, plate, pressed ? palette.bevelShadow : palette.bevelLight, pressed ? palette.bevelLight : palette.bevelShadow);
  if (rings > 1) DrawRelief(sheet, layout::Inside(plate), pressed ? softShadow : softLight, pressed ? softLight : softShadow);
  return face;
}

void DrawRibs(Canvas& sheet, layout::Area area, const LegiblePalette& palette) {
  for (int y = area.y1; y + 1 <= area.y2; y += 3) {
    FillArea(sheet, {area.x1, y, area.x2, y}, palette.bevelShadow);
    FillArea(sheet, {area.x1, y + 1, area.x2, y + 1}, palette.bevelLight);
  }
}

namespace {

// A lamp of the face's own hue stands this far from the face: L* 14 apart on a mid face,
// and its dark socket parts them too.
constexpr double kLampApart = 1.5;

// The dark socket a lamp sits in, one pixel wide, so that it reads on a busy face too.
Color SocketOf(Color face) { return Mix(face, kBlack, 176); }

// The colour a lit lamp or face shows on a face: the accent's hue, lightened from the socket's
// lightness to 3:1 against it, where it keeps the most chroma. On a face of the accent's own
// hue it is moved on until it stands 1.5:1 from the face, lighter or (still 3:1 over the
// socket) darker, whichever keeps more chroma; only where no lightness gets there does it
// take another hue, amber or else sky blue.
Color LampColour(Color face, const LegiblePalette& palette) {
  const Color socket = SocketOf(face);
  const OkLch faceLch = OkLchOf(face);
  auto ownHue = [&](const OkLch& lamp) { return faceLch.c >= kGreyChroma && HueDistance(lamp.h, faceLch.h) < 30; };
  auto reads = [&](Color lamp) {
    const OkLch lch = OkLchOf(lamp);
    return ContrastRatio(lamp, socket) >= kGlyphContrast && lch.c >= kGreyChroma &&
           (!ownHue(lch) || ContrastRatio(lamp, face) >= kLampApart);
  };
  auto lit = [&](OkLch hue) {
    const Color lamp = WithContrastKeepingHue(hue, socket, kGlyphContrast, true);
    if (!ownHue(hue) || ContrastRatio(lamp, face) >= kLampApart) return reads(lamp) ? lamp : kNoColor;
    const Color above = WithContrastKeepingHue(lamp, face, kLampApart, true);
    const Color below = WithContrastKeepingHue({OkLchOf(socket).l, hue.c, hue.h}, socket, kGlyphContrast, true);
    Color best = kNoColor;
    for (const Color candidate : {above, below})
      if (reads(candidate) && (best == kNoColor || OkLchOf(candidate).c > OkLchOf(best).c)) best = candidate;
    return best;
  };
  const double from = OkLchOf(socket).l;
  const OkLch hues[] = {{from, palette.accentHue.c, palette.accentHue.h},
                        {from, 0.15, OkLchOf(HueColour(40)).h},
                        {from, 0.15, OkLchOf(HueColour(200)).h}};
  for (const OkLch& hue : hues)
    if (const Color lamp = lit(hue); lamp != kNoColor) return lamp;
  return WithContrast(palette.accent, socket, kGlyphContrast);
}

}  // namespace

void DrawKeys(const Canvas& tmpl, Canvas& sheet, std::span<const Key> keys, const LegiblePalette& palette) {
  struct DrawnKey {
    Color face;
    FaceGlyph glyph;
    int sink;  // how far the glyph moves right and down
  };
  std::vector<DrawnKey> drawn;
  drawn.reserve(keys.size());
  for (const Key& key : keys) {
    Color face = DrawKeyPlate(sheet, key.plate, key.face.pressed, palette, key.rings);
    layout::Area inner = key.plate;
    for (int ring = 0; ring < key.rings; ++ring) inner = layout::Inside(inner);
    if (key.lit) {
      face = Mix(face, LampColour(face, palette), kLitTint);
      FillArea(sheet, inner, face);
    }
    layout::Piece f = key.face.piece;
    if (key.face.framed) f = {f.x + 1, f.y + 1, f.w - 2, f.h - 2};
    FaceGlyph glyph = GlyphOf(tmpl, f, key.face.skip);
    // Only what lies on the face inside the plate's rings is the glyph.
    for (auto* pixels : {&glyph.body, &glyph.edge})
      std::erase_if(*pixels, [&](std::pair<int, int> p) { return !Within(inner, p.first, p.second); });
    const bool room = glyph.x2 < inner.x2 && glyph.y2 < inner.y2;
    drawn.push_back({face, std::move(glyph), key.face.pressed && room ? 1 : 0});
  }
  // One ink for the row: the panel's ink, moved away from every face until it reads on each.
  const bool lighter = Lightness(palette.text) > Lightness(palette.face);
  Color ink = palette.text;
  for (const DrawnKey& key : drawn)
    if (ContrastRatio(ink, key.face) < kInkContrast) ink = WithContrastKeepingHue(ink, key.face, kInkContrast, lighter);
  for (const DrawnKey& key : drawn) {
    const Color shadow = GlyphShadowOnFace(key.face, palette);
    for (auto [x, y] : key.glyph.edge) sheet.SetPixel(x + key.sink, y + key.sink, shadow);
    for (auto [x, y] : key.glyph.body) sheet.SetPixel(x + key.sink, y + key.sink, ink);
  }
}

Color InkOnFace(Color face, const LegiblePalette& palette) {
  const bool lighter = Lightness(palette.text) > Lightness(palette.face);
  return ContrastRatio(palette.text, face) >= kInkContrast ? palette.text
                                                           : WithContrastKeepingHue(palette.text, face, kInkContrast, lighter);
}

Color GlyphShadowOnFace(Color face, const LegiblePalette& palette) {
  return Mix(face, Lightness(palette.text) > Lightness(palette.face) ? kBlack : kWhite, kGlyphShadow);
}

void PaintGlyphs(const Canvas& mask, Canvas& sheet, layout::Area area, Color ink, Color shadow) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) {
      const Color m = mask.PixelAt(x, y);
      if (m == kWhite) sheet.SetPixel(x, y, ink);
      else if (m == kBlack) sheet.SetPixel(x, y, shadow);
    }
}

Color MeanOfArea(const Canvas& c, layout::Area a) {
  long long r = 0, g = 0, b = 0, n = 0;
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) {
      const Color p = c.PixelAt(x, y);
      if (p == kNoColor) continue;
      r += Red(p), g += Green(p), b += Blue(p), ++n;
    }
  if (n == 0) return kBlack;
  return ColorOf(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

void DrawLevelFill(Canvas& sheet, layout::Area groove, int x1, int x2, const LegiblePalette& palette) {
  const Color fill = WithContrast(palette.accent, palette.inset, kGlyphContrast);
  const layout::Area inside = layout::Inside(groove);
  FillArea(sheet, {std::max(x1, inside.x1), inside.y1, std::min(x2, inside.x2), inside.y2}, fill);
}

void DrawLamp(const Canvas& tmpl, Canvas& sheet, layout::Area lamp, bool lit, const LegiblePalette& palette) {
  const Color face = MeanOfArea(sheet, lamp);
  const Color socket = SocketOf(face);
  auto isLamp = [&](int x, int y) {
    const Color t = tmpl.PixelAt(x, y);
    return Within(lamp, x, y) && (t == kWhite || t == kBlack);
  };
  // Unlit: the lamp is its dark socket, so on a pale face the lit accent stands clear of it
  // (a lamp a step up from the socket looked lit on pink and sky-blue pictures).
  const Color colour = lit ? LampColour(face, palette) : socket;
  for (int y = lamp.y1; y <= lamp.y2; ++y)
    for (int x = lamp.x1; x <= lamp.x2; ++x) {
      if (isLamp(x, y)) {
        sheet.SetPixel(x, y, colour);
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || isLamp(x + dx, y + dy);
      if (near) sheet.SetPixel(x, y, socket);
    }
}

void DrawMarkedDisplays(const Canvas& tmpl, Canvas& sheet, std::span<const layout::Area> areas,
                        const LegiblePalette& palette) {
  for (const layout::Area& a : areas)
    for (int y = a.y1; y <= a.y2; ++y)
      for (int x = a.x1; x <= a.x2; ++x)
        sheet.SetPixel(x, y, tmpl.PixelAt(x, y) == kBlack ? palette.inset : palette.accent);
}

void FlattenRows(Canvas& canvas, layout::Area area) {
  const Color mean = MeanOfArea(canvas, area);
  std::vector<Color> rows;
  for (int y = area.y1; y <= area.y2; ++y) rows.push_back(Mix(MeanOfArea(canvas, {area.x1, y, area.x2, y}), mean, kTowardsTrackMean));
  for (int y = area.y1; y <= area.y2; ++y) FillArea(canvas, {area.x1, y, area.x2, y}, rows[static_cast<std::size_t>(y - area.y1)]);
}

void FillArea(Canvas& canvas, layout::Area area, Color fill) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) canvas.SetPixel(x, y, fill);
}

void DrawRelief(Canvas& canvas, layout::Area area, Color topLeft, Color bottomRight) {
  for (int y = area.y1; y <= area.y2; ++y) canvas.SetPixel(area.x1, y, topLeft), canvas.SetPixel(area.x2, y, bottomRight);
  for (int x = area.x1; x <= area.x2; ++x) canvas.SetPixel(x, area.y1, topLeft), canvas.SetPixel(x, area.y2, bottomRight);
}

void DrawInset(Canvas& canvas, layout::Area area, const LegiblePalette& palette) {
  FillArea(canvas, layout::Inside(area), palette.inset);
  DrawRelief(canvas, area, palette.bevelShadow, palette.bevelLight);
}

// The longest start of the name, whole characters, that fits the width with its shadow column;
// cut names end in an ellipsis.
std::string FittedName(const std::string& name, int width) {
  if (RenderText(name).width + 1 <= width) return name;
  const std::string ellipsis = "\xE2\x80\xA6";
  std::string cut = name;
  while (!cut.empty()) {
    std::size_t last = cut.size() - 1;  // the first byte of the last character
    while (last > 0 && (static_cast<unsigned char>(cut[last]) & 0xC0) == 0x80) --last;
    cut.erase(last);
    if (RenderText(cut + ellipsis).width + 1 <= width) return cut + ellipsis;
  }
  return ellipsis;
}

void PrintName(Canvas& mask, const std::string& name, int left, int top) {
  mask.SetForeColor(kBlack);
  mask.DrawText(left + 1, top + 1, name);
  mask.SetForeColor(kWhite);
  mask.DrawText(left, top, name);
}

}  // namespace tarvel
