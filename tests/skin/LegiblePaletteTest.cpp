// The legible palette holds still as the cut moves, and every control of a skin stands out
// from the picture the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "core/Contrast.h"
#include "core/PictureFile.h"
#include "core/PictureScale.h"
#include "core/SkinRequest.h"
#include "core/Templates.h"
#include "player/Lint.h"
#include "skin/ComposeSkin.h"
#include "skin/Legible.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// Random stripes, checkerboards, noise and gradients of two random colours, of random sizes
// and periods, each zoomed to fill or left at 1:1 and measured around a random cut.
struct Synthetic {
  std::string what;
  PicturePtr picture;
  int x, y;
};

Synthetic RandomPicture(std::mt19937& rng) {
  std::uniform_int_distribution<int> channel(0, 255), period(2, 40);
  const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
  const int width = std::uniform_int_distribution<int>(480, 1400)(rng);
  const int height = std::uniform_int_distribution<int>(400, 1100)(rng);
  const Color a = ColorOf(channel(rng), channel(rng), channel(rng)), b = ColorOf(channel(rng), channel(rng), channel(rng));
  const int p = period(rng);
  const std::uint32_t salt = rng();
  const std::function<Color(int, int)> kinds[] = {
      [&](int x, int) { return (x / p) % 2 ? a : b; },
      [&](int x, int y) { return (x / p + y / p) % 2 ? a : b; },
      [&](int x, int y) {
        std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) + salt;
        h *= 2654435761u;
        return Mix(a, b, static_cast<int>(h >> 24));
      },
      [&](int x, int y) { return Mix(a, b, 256 * (x + y) / (width + height)); },
  };
  static const char* const kNames[] = {"stripes", "checkerboard", "noise", "gradient"};
  Synthetic s{std::string(kNames[kind]) + " " + std::to_string(width) + "x" + std::to_string(height) + " period " +
                  std::to_string(p),
              test::MakePicture(width, height, kinds[kind]), 0, 0};
  if (std::uniform_int_distribution<int>(0, 1)(rng)) {
    const PictureSize fill = ZoomedSize(width, height, FillZoom(width, height));
    s.picture = ScalePicture(s.picture, fill.width, fill.height);
    s.what += " at fill";
  }
  const CropRange range = CropRangeOf(s.picture->Width(), s.picture->Height());
  s.x = std::uniform_int_distribution<int>(0, std::max(range.maxX, 0))(rng);
  s.y = std::uniform_int_distribution<int>(0, std::max(range.maxY, 0))(rng);
  return s;
}

// Over placements 30 pixels apart up to 60 either side of a cut (kept inside the picture), the
// panels' and the controls' polarity stay the cut's and the accent's hue stays within 20
// degrees of its.
TEST(LegiblePaletteTest, HoldsStillAroundTheCut) {
  std::mt19937 rng(20261213);
  for (int i = 0; i < 16; ++i) {
    const Synthetic s = RandomPicture(rng);
    SCOPED_TRACE(s.what + " at " + std::to_string(s.x) + "," + std::to_string(s.y));
    const CropRange range = CropRangeOf(s.picture->Width(), s.picture->Height());
    const LegiblePalette centre = LegiblePaletteOf(s.picture, s.x, s.y);
    for (int dy = -60; dy <= 60; dy += 30)
      for (int dx = -60; dx <= 60; dx += 30) {
        const int x = std::clamp(s.x + dx, 0, std::max(range.maxX, 0)), y = std::clamp(s.y + dy, 0, std::max(range.maxY, 0));
        const LegiblePalette p = LegiblePaletteOf(s.picture, x, y);
        EXPECT_EQ(p.lightInsets, centre.lightInsets) << x << "," << y;
        EXPECT_EQ(p.lightControls, centre.lightControls) << x << "," << y;
        EXPECT_LE(HueDistance(p.accentHue.h, centre.accentHue.h), 20) << x << "," << y;
      }
  }
}

// The panels follow the picture around the cut: a pale cut in a dark picture is still a dark
// skin's cut, and the other way round; a picture that is pale all over gets light panels.
TEST(LegiblePaletteTest, PanelsFollowThePictureAroundTheCut) {
  const Color pale = ColorOf(236, 226, 214), dark = ColorOf(30, 34, 40);
  const struct {
    const char* what;
    Color frame, around;
    bool light;
  } cases[] = {
      {"pale all over", pale, pale, true},
      {"dark all over", dark, dark, false},
      {"a pale cut in a dark picture", pale, dark, false},
      {"a dark cut in a pale picture", dark, pale, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame at (400, 400) of a 1200 x 1200 picture, a margin of the frame's colour 20
    // pixels wide around it.
    const PicturePtr picture = test::MakePicture(1200, 1200, [&](int x, int y) {
      const bool inFrame = x >= 380 && x < 400 + kFrameWidth + 20 && y >= 380 && y < 400 + kFrameHeight + 20;
      return inFrame ? c.frame : c.around;
    });
    EXPECT_EQ(LegiblePaletteOf(picture, 400, 400).lightInsets, c.light);
  }
}

// Two controls side by side stand out the same way: on a picture dark under the volume slider
// and light under the balance slider, both knobs are lighter than their tracks or both darker,
// and both still read (the linter passes).
TEST(LegiblePaletteTest, KnobsSideBySideTakeOneWay) {
  const Color dark = ColorOf(24, 26, 36), light = ColorOf(226, 224, 214);
  for (const int split : {176, 100, 230}) {
    SCOPED_TRACE(split);
    // Dark left of column `split`, light from it on: the volume slider (columns 107 to 174)
    // and the balance slider (177 to 214) lie on either side at 176.
    const PicturePtr picture = test::MakePicture(480, 460, [&](int x, int) { return x < split ? dark : light; });
    SkinRequest request = test::RequestFor(picture, 0, 0);
    request.legible = true;
    request.completeSkin = true;
    const ComposedSkin skin = ComposeSkin(request, StandardTemplates(), [](BuildStep) {});
    const PicturePtr volume = skin.sheets[SheetId::Volume].Image();
    const PicturePtr balance = skin.sheets[SheetId::Balance].Image();
    // The knobs' plates beside their ribs, and each track above its groove.
    const Color volumePlate = volume->At(2, 6), volumeTrack = volume->At(30, 1);
    const Color balancePlate = balance->At(17, 427), balanceTrack = balance->At(40, 1);
    if (split == 176) {
      ASSERT_EQ(volumeTrack, dark);
      ASSERT_EQ(balanceTrack, light);
    }
    EXPECT_EQ(Lightness(volumePlate) > Lightness(volumeTrack), Lightness(balancePlate) > Lightness(balanceTrack))
        << std::hex << volumePlate << " on " << volumeTrack << ", " << balancePlate << " on " << balanceTrack;
    SkinFileMap files;
    for (std::size_t i = 0; i < kSkinSheetCount; ++i)
      files[kSheetTable[i].file] = EncodeBmp(*skin.sheets[kSheetTable[i].id].Image());
    for (const SkinFile& f : skin.extraFiles) files[f.name] = f.bytes;
    const LintReport report = LintSkin(files);
    EXPECT_TRUE(report.Passed()) << LintTable(report);
  }
}

}  // namespace
}  // namespace tarvel
