#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Contrast.h"
#include "core/ReadabilityMeasure.h"

namespace tarvel {
namespace {

// Figures published with WCAG 2 and CIE L*, not derived from the code: #777777 on white is
// the classic 4.48:1 just below the text floor, #767676 the first grey to reach 4.5:1.
TEST(ContrastTest, RatiosAndLightnessOfKnownColours) {
  const struct {
    Color a, b;
    double ratio;
  } cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kWhite, 1.0},
      {ColorOf(0x77, 0x77, 0x77), kWhite, 4.48},
      {ColorOf(0x76, 0x76, 0x76), kWhite, 4.54},
      {ColorOf(255, 0, 0), kBlack, 5.25},
      {ColorOf(0, 0, 255), kWhite, 8.59},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a;
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
  EXPECT_NEAR(RelativeLuminance(ColorOf(255, 0, 0)), 0.2126, 1e-9);
  EXPECT_NEAR(Lightness(kWhite), 100.0, 1e-6);
  EXPECT_NEAR(Lightness(kBlack), 0.0, 1e-9);
  EXPECT_NEAR(Lightness(ColorOf(0x77, 0x77, 0x77)), 50.0, 0.1);
}

// A moved colour reaches the floor against its background, goes the way that can reach it
// (lighter on dark, darker on light), and a colour that already reaches it is kept.
TEST(ContrastTest, WithContrastReachesTheFloorKeepingTheDirectionOfTheBackground) {
  const struct {
    Color c, against;
    double floor;
    bool lighter;
  } cases[] = {
      {ColorOf(200, 180, 40), ColorOf(245, 240, 230), 4.5, false},  // ochre on a pale photo
      {ColorOf(60, 40, 90), ColorOf(20, 16, 30), 4.5, true},        // violet on a dark inset
      {ColorOf(128, 128, 128), ColorOf(120, 130, 125), 3.0, false},  // grey on mid grey: black reaches further
      {ColorOf(40, 90, 40), ColorOf(10, 10, 10), 7.0, true},
  };
  for (const auto& c : cases) {
    const Color moved = WithContrast(c.c, c.against, c.floor);
    EXPECT_GE(ContrastRatio(moved, c.against), c.floor) << std::hex << c.c;
    EXPECT_EQ(Lightness(moved) > Lightness(c.c), c.lighter) << std::hex << c.c;
    EXPECT_EQ(WithContrast(moved, c.against, c.floor), moved);
  }
}

// OKLCH: sRGB colours come back from their OKLCH values, and a colour moved to a floor
// keeps its hue, loses chroma only where the gamut runs out, and goes the way it is told.
TEST(ContrastTest, OkLchKeepsTheHueWhileTheLightnessMoves) {
  const struct {
    Color c, against;
    double floor;
    bool lighter;
  } cases[] = {
      {ColorOf(230, 120, 20), ColorOf(20, 24, 40), 7.0, true},     // orange on a dark inset
      {ColorOf(20, 150, 150), ColorOf(240, 235, 225), 7.0, false},  // teal on a pale inset
      {ColorOf(40, 60, 200), ColorOf(12, 12, 16), 7.0, true},       // blue: white-ish before 7:1
      {ColorOf(200, 30, 60), ColorOf(250, 250, 250), 4.5, false},
  };
  for (const auto& c : cases) {
    const OkLch lch = OkLchOf(c.c);
    const Color back = ColorOfOkLch(lch);
    EXPECT_LE(std::abs(Red(back) - Red(c.c)) + std::abs(Green(back) - Green(c.c)) + std::abs(Blue(back) - Blue(c.c)), 1)
        << std::hex << c.c;
    const Color moved = WithContrastKeepingHue(c.c, c.against, c.floor, c.lighter);
    EXPECT_GE(ContrastRatio(moved, c.against), c.floor) << std::hex << c.c;
    EXPECT_EQ(Lightness(moved) > Lightness(c.c), c.lighter) << std::hex << c.c;
    EXPECT_LT(HueDistance(OkLchOf(moved).h, lch.h), 4) << std::hex << moved;
    EXPECT_GT(OkLchOf(moved).c, 0.04) << std::hex << moved;
  }
  // Out of gamut: the chroma gives way, the lightness and hue stay.
  const Color clipped = ColorOfOkLch({0.9, 0.3, 264});
  EXPECT_NEAR(OkLchOf(clipped).l, 0.9, 0.01);
  EXPECT_LT(HueDistance(OkLchOf(clipped).h, 264), 4);
}

TEST(ContrastTest, CurrentStandsApartByRatioLightnessOrColour) {
  EXPECT_TRUE(StandsApart(kWhite, ColorOf(0x76, 0x76, 0x76)));           // 4.5:1
  EXPECT_TRUE(StandsApart(kWhite, ColorOf(0, 255, 0)));                    // 1.4:1, L* 12 apart, but green
  EXPECT_FALSE(StandsApart(ColorOf(30, 30, 30), ColorOf(20, 20, 20)));     // both near black
  EXPECT_TRUE(StandsApart(ColorOf(0x77, 0x77, 0x77), ColorOf(0xB9, 0xB9, 0xB9)));  // L* 50 vs 75
  EXPECT_FALSE(StandsApart(ColorOf(0x00, 0xF0, 0x00), ColorOf(0x00, 0xFF, 0x00)));  // a shade of the same green
  EXPECT_FALSE(StandsApart(ColorOf(0xE0, 0xE0, 0xE0), kWhite));            // a shade of grey
}

// A lamp lights apart from itself unlit as the playing entry stands apart, or by taking on a
// hue; a shade of its own colour is not enough.
TEST(ContrastTest, LampsLightApartByContrastOrByHue) {
  EXPECT_TRUE(LightsApart(ColorOf(0x43, 0x9F, 0x4A), ColorOf(0x8E, 0x8E, 0x8B)));   // grey to green, 1.0:1
  EXPECT_TRUE(LightsApart(kWhite, ColorOf(0x40, 0x40, 0x40)));                       // by contrast
  EXPECT_FALSE(LightsApart(ColorOf(0x7E, 0xA9, 0xCE), ColorOf(0xA7, 0xC4, 0xDD)));  // a darker shade of blue
  EXPECT_FALSE(LightsApart(ColorOf(140, 140, 140), ColorOf(128, 128, 128)));         // a lighter grey
}

TEST(ContrastTest, DeltaEIsOkLabDistance) {
  EXPECT_NEAR(DeltaE(kWhite, kBlack), 1.0, 1e-3);
  EXPECT_NEAR(DeltaE(ColorOf(0x60, 0x40, 0x20), ColorOf(0x60, 0x40, 0x20)), 0.0, 1e-9);
  EXPECT_GT(DeltaE(kWhite, ColorOf(0, 255, 0)), kMinColourApart);
  EXPECT_NEAR(OkLabOf(kWhite).l, 1.0, 1e-3);
  EXPECT_NEAR(std::hypot(OkLabOf(ColorOf(200, 30, 40)).a, OkLabOf(ColorOf(200, 30, 40)).b), OkLchOf(ColorOf(200, 30, 40)).c, 1e-9);
}

// A graphic reads by luminance at 3:1, or short of it by colour: far enough apart in OKLab,
// enough of it in hue and chroma, and still 2:1 in luminance.
TEST(ContrastTest, GraphicsReadByLuminanceOrBySaturatedColour) {
  const struct {
    const char* what;
    GraphicFigure figure;
    bool reads, byColour;
  } cases[] = {
      {"3:1 greys", {3.0, 0.3, 0}, true, false},
      {"2.8:1 greys: no hue to lend them", {2.8, 0.3, 0}, false, false},
      {"bright blue on dark grey at 2.5:1", {2.5, 0.27, 0.17}, true, true},
      {"a hue a small step from its grey", {2.5, 0.15, 0.12}, false, false},
      {"a tint of the ground's colour", {2.5, 0.3, 0.05}, false, false},
      {"red on green of one luminance", {1.2, 0.32, 0.32}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GraphicReads(c.figure), c.reads);
    EXPECT_EQ(ReadsByColour(c.figure), c.byColour);
  }
}

// The glyph and knob measures on raw pixels, as the legible style may call them: a dark mark
// on a pale bevelled face reads as the mark against the face, a face with no mark is 1:1; a
// knob of the track's own colour is not there (ratio 0) and a grey ring on a pale track reads
// as the ring does.
TEST(ContrastTest, GlyphAndKnobMeasuresOnRawPixels) {
  constexpr Color kFace = ColorOf(0xBD, 0xCE, 0xD6), kMark = ColorOf(0x2F, 0x37, 0x4D);
  constexpr int w = 23, h = 18;
  auto button = [&](bool marked) {
    std::vector<Color> pixels(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Color c = x < 2 || y < 2 ? kWhite : x > w - 3 || y > h - 3 ? ColorOf(0x5A, 0x6B, 0x73) : kFace;
        if (marked && x >= 8 && x <= 14 && y >= 6 && y <= 11) c = kMark;
        pixels[static_cast<std::size_t>(y * w + x)] = c;
      }
    return pixels;
  };
  EXPECT_NEAR(GlyphOnFace(button(true), w, h, 2).ratio, ContrastRatio(kMark, kFace), 0.05);
  EXPECT_TRUE(GraphicReads(GlyphOnFace(button(true), w, h, 2)));
  EXPECT_NEAR(GlyphOnFace(button(false), w, h, 2).ratio, 1.0, 1e-9);

  constexpr Color kTrack = ColorOf(0xE6, 0xE7, 0xE6), kRing = ColorOf(0x94, 0x94, 0x94);
  constexpr int kw = 14, kh = 11;
  const std::vector<Color> track(static_cast<std::size_t>((kw + 4) * (kh + 4)), kTrack);
  std::vector<Color> knob(static_cast<std::size_t>(kw * kh), kTrack);
  EXPECT_EQ(KnobOnTrack(track, knob, kw, kh).ratio, 0);
  for (int y = 2; y < 9; ++y)
    for (int x = 3; x < 10; ++x)
      if (y == 2 || y == 8 || x == 3 || x == 9) knob[static_cast<std::size_t>(y * kw + x)] = kRing;
  EXPECT_NEAR(KnobOnTrack(track, knob, kw, kh).ratio, ContrastRatio(kRing, kTrack), 0.1);

  // A light knob inside a two-pixel near-black outline, on a slate track with a bright green
  // band through it: the outline hardly parts from the track and the whole silhouette's mean
  // is grey, but the knob's face within its outline stands out plainly.
  constexpr Color kNavy = ColorOf(0x30, 0x30, 0x48), kGreen = ColorOf(0x1E, 0x9E, 0x1E);
  std::vector<Color> banded(track.size());
  for (int y = 0; y < kh + 4; ++y)
    for (int x = 0; x < kw + 4; ++x) banded[static_cast<std::size_t>(y * (kw + 4) + x)] = y >= 6 && y <= 8 ? kGreen : kNavy;
  for (int y = 0; y < kh; ++y)
    for (int x = 0; x < kw; ++x) {
      const bool outline = std::min({x, y, kw - 1 - x, kh - 1 - y}) < 2;
      knob[static_cast<std::size_t>(y * kw + x)] = outline ? ColorOf(0x0B, 0x0F, 0x16) : ColorOf(0xAD, 0xBC, 0xC4);
    }
  EXPECT_TRUE(GraphicReads(KnobOnTrack(banded, knob, kw, kh)));
}

}  // namespace
}  // namespace tarvel
