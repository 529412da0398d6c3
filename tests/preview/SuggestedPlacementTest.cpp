#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>

#include "preview/SuggestedPlacement.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// Synthetic pictures at offsets drawn from a fixed seed: stripes, a checkerboard, noise and a
// gradient, each larger than the frame both ways so that the search has room in x and y.
struct Synthetic {
  const char* what;
  std::function<Color(int, int)> colour;
};
std::vector<Synthetic> SyntheticPictures() {
  std::mt19937 random(20261214);
  auto offset = [&](int span) { return static_cast<int>(random() % static_cast<unsigned>(span)); };
  const int stripeShift = offset(40), checkerShift = offset(50), gradientShift = offset(300);
  const std::uint32_t noiseSeed = random();
  return {
      {"stripes",
       [=](int x, int y) { return (x + y / 3 + stripeShift) % 40 < 17 ? ColorOf(230, 225, 200) : ColorOf(40, 60, 90); }},
      {"checkerboard",
       [=](int x, int y) { return ((x + checkerShift) / 25 + (y + checkerShift) / 25) % 2 ? ColorOf(250, 250, 250) : ColorOf(120, 40, 40); }},
      {"noise",
       [=](int x, int y) {
         std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^ noiseSeed;
         h *= 2654435761u;
         const int v = static_cast<int>(h >> 24);
         return ColorOf(v, (v + 90) % 256, 255 - v);
       }},
      {"gradient",
       [=](int x, int y) {
         const int v = std::clamp((x + gradientShift) * 255 / 900, 0, 255);
         return ColorOf(v, std::clamp(y * 255 / 520, 0, 255), 128);
       }},
  };
}

// The suggestion is the best placement judged, and every placement of the 5 x 5 span over the
// crop range is judged: none of them reads better than the suggestion, whatever the cheap
// estimate made of the picture.
TEST(SuggestedPlacementTest, NoPlacementOfTheFiveByFiveSpanReadsBetterThanTheSuggestion) {
  for (const Synthetic& s : SyntheticPictures()) {
    SCOPED_TRACE(s.what);
    SkinRequest request;
    request.picture = test::MakePicture(600, 520, s.colour);
    const CropRange range = CropRangeOf(600, 520);
    const PlacementScore suggested = SuggestPlacements(request, 1).front();
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i) {
        const PlacementScore point = JudgePlacement(request, range.maxX * i / 4, range.maxY * j / 4);
        EXPECT_FALSE(point.BetterThan(suggested)) << point.x << "," << point.y << " fails " << point.shortfalls
                                                   << " rows, the suggestion " << suggested.x << "," << suggested.y
                                                   << " fails " << suggested.shortfalls;
      }
  }
}

}  // namespace
}  // namespace tarvel
