// tarvel-palette-table: how still the legible palette holds as the cut moves. For each picture
// (loaded at the fill zoom, or at --zoom PERCENT), the placements 30 pixels apart up to 60
// either side of the centred one (a 5 x 5 grid, kept inside the picture), and for each the
// panels' polarity (L light, D dark), the controls' (l, d) and the accent's hue in degrees.
// A picture holds still when every placement has the centre's polarities and an accent hue
// within 20 degrees of the centre's.
//
//   tarvel-palette-table [--zoom PERCENT|fill] PICTURE...
//   tarvel-palette-table --synthetic COUNT [SEED]
//
// The synthetic pictures are stripes, checkerboards, noise and gradients of random colours,
// sizes and periods, zoomed to fill or left at 1:1, each measured around a random placement.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/Contrast.h"
#include "core/PictureFile.h"
#include "core/PictureScale.h"
#include "core/SkinRequest.h"
#include "skin/Legible.h"

namespace {

using namespace tarvel;

constexpr int kStep = 30, kReach = 60;
constexpr double kHueApart = 20;

struct Verdict {
  int panelFlips = 0, controlFlips = 0, hueMoves = 0;
  double widestHue = 0;
  bool Still() const { return panelFlips == 0 && controlFlips == 0 && hueMoves == 0; }
};

// The grid around (centreX, centreY), printed as a table when print is set.
Verdict Measure(const PicturePtr& picture, int centreX, int centreY, bool print) {
  const CropRange range = CropRangeOf(picture->Width(), picture->Height());
  const int maxX = std::max(range.maxX, 0), maxY = std::max(range.maxY, 0);
  const LegiblePalette centre = LegiblePaletteOf(picture, centreX, centreY);
  Verdict v;
  if (print) {
    std::printf("  %8s", "dy \\ dx");
    for (int dx = -kReach; dx <= kReach; dx += kStep) std::printf(" %9d", dx);
    std::printf("\n");
  }
  for (int dy = -kReach; dy <= kReach; dy += kStep) {
    if (print) std::printf("  %8d", dy);
    for (int dx = -kReach; dx <= kReach; dx += kStep) {
      const int x = std::clamp(centreX + dx, 0, maxX), y = std::clamp(centreY + dy, 0, maxY);
      const LegiblePalette p = LegiblePaletteOf(picture, x, y);
      const double apart = HueDistance(p.accentHue.h, centre.accentHue.h);
      v.panelFlips += p.lightInsets != centre.lightInsets;
      v.controlFlips += p.lightControls != centre.lightControls;
      v.hueMoves += apart > kHueApart;
      v.widestHue = std::max(v.widestHue, apart);
      if (print) std::printf("   %c%c %4.0f", p.lightInsets ? 'L' : 'D', p.lightControls ? 'l' : 'd', p.accentHue.h);
    }
    if (print) std::printf("\n");
  }
  return v;
}

void PrintVerdict(const Verdict& v) {
  std::printf("  %s: %d panel flips, %d control flips, %d accents beyond %.0f deg (widest %.1f deg)\n",
              v.Still() ? "still" : "MOVES", v.panelFlips, v.controlFlips, v.hueMoves, kHueApart, v.widestHue);
}

int Photos(const ZoomChoice& zoom, const std::vector<std::string>& files) {
  int moving = 0;
  for (const std::string& file : files) {
    try {
      const ZoomedPicture z = LoadZoomedPicture(file, zoom);
      const CropRange range = CropRangeOf(z.picture->Width(), z.picture->Height());
      const int cx = std::max(range.maxX, 0) / 2, cy = std::max(range.maxY, 0) / 2;
      std::printf("%s (%d x %d, centred at %d,%d)\n", std::filesystem::path(file).filename().c_str(), z.picture->Width(),
                  z.picture->Height(), cx, cy);
      const Verdict v = Measure(z.picture, cx, cy, true);
      PrintVerdict(v);
      moving += !v.Still();
    } catch (const std::exception& e) {
      std::printf("%s: not loaded (%s)\n", file.c_str(), e.what());
    }
  }
  std::printf("%zu pictures, %d moving\n", files.size(), moving);
  return moving == 0 ? 0 : 1;
}

// A random picture of one of four kinds.
PicturePtr Synthetic(std::mt19937& rng, std::string& name) {
  std::uniform_int_distribution<int> channel(0, 255), kind(0, 3), period(2, 40);
  const int width = std::uniform_int_distribution<int>(480, 1800)(rng);
  const int height = std::uniform_int_distribution<int>(400, 1400)(rng);
  const Color a = ColorOf(channel(rng), channel(rng), channel(rng)), b = ColorOf(channel(rng), channel(rng), channel(rng));
  const int p = period(rng);
  const int k = kind(rng);
  Pixels pixels(static_cast<std::size_t>(width) * height);
  std::uniform_int_distribution<int> coin(0, 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color c;
      switch (k) {
        case 0: c = (x / p) % 2 ? a : b; break;
        case 1: c = ((x / p) + (y / p)) % 2 ? a : b; break;
        case 2: c = Mix(a, b, coin(rng)); break;
        default: c = Mix(a, b, static_cast<int>(256.0 * (x + y) / (width + height))); break;
      }
      pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
  static const char* const kKinds[] = {"stripes", "checkerboard", "noise", "gradient"};
  char text[160];
  std::snprintf(text, sizeof text, "%s %dx%d period %d #%06X/#%06X", kKinds[k], width, height, p,
                static_cast<unsigned>(a), static_cast<unsigned>(b));
  name = text;
  return std::make_shared<const Picture>(width, height, std::move(pixels));
}

int SyntheticRun(int count, unsigned seed) {
  std::mt19937 rng(seed);
  int moving = 0;
  for (int i = 0; i < count; ++i) {
    std::string name;
    PicturePtr picture = Synthetic(rng, name);
    if (std::uniform_int_distribution<int>(0, 1)(rng)) {
      const PictureSize fill = ZoomedSize(picture->Width(), picture->Height(), FillZoom(picture->Width(), picture->Height()));
      picture = ScalePicture(picture, fill.width, fill.height);
      name += " at fill";
    }
    const CropRange range = CropRangeOf(picture->Width(), picture->Height());
    const int cx = std::uniform_int_distribution<int>(0, std::max(range.maxX, 0))(rng);
    const int cy = std::uniform_int_distribution<int>(0, std::max(range.maxY, 0))(rng);
    const Verdict v = Measure(picture, cx, cy, false);
    std::printf("%-70s at %4d,%4d ", name.c_str(), cx, cy);
    PrintVerdict(v);
    moving += !v.Still();
  }
  std::printf("%d pictures, %d moving\n", count, moving);
  return moving == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--synthetic") {
    const int count = args.size() > 1 ? std::stoi(args[1]) : 40;
    const unsigned seed = args.size() > 2 ? static_cast<unsigned>(std::stoul(args[2])) : 1u;
    return SyntheticRun(count, seed);
  }
  ZoomChoice zoom{true, 100};
  if (args.size() >= 2 && args[0] == "--zoom") {
    zoom = args[1] == "fill" ? ZoomChoice{true, 100} : ZoomChoice{false, std::stoi(args[1])};
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: tarvel-palette-table [--zoom PERCENT|fill] PICTURE...\n"
                         "       tarvel-palette-table --synthetic COUNT [SEED]\n");
    return 2;
  }
  return Photos(zoom, args);
}
