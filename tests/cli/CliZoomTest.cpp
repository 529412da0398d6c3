// Zoomed builds and the suggested placement on the command line, and the placement search
// itself, judged by the linter.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "preview/ComposedPlayerSkin.h"
#include "preview/ReadabilityParts.h"
#include "preview/SuggestedPlacement.h"
#include "core/PictureFile.h"
#include "core/PictureScale.h"
#include "core/Templates.h"
#include "player/Lint.h"
#include "skin/ComposeSkin.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel {
namespace {

using test::Cli;

std::vector<unsigned char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of two skin folders, byte for byte.
void ExpectSameSkins(const std::filesystem::path& a, const std::filesystem::path& b) {
  const auto names = test::FileNames(a);
  ASSERT_EQ(names, test::FileNames(b));
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_EQ(Bytes(a / name), Bytes(b / name)) << name;
}

// A picture whose left part is near-white and flat and whose right part is a dark, busy
// texture: skins read badly on the first and well on the second.
PicturePtr HalfLightPicture(int width, int height, int lightUpTo) {
  return test::MakePicture(width, height, [lightUpTo](int x, int y) {
    if (x < lightUpTo) return ColorOf(246, 244, 240);
    const int v = 40 + ((x * 37 + y * 91) ^ (x * y)) % 50;
    return ColorOf(v, v / 2 + 20, v + 10);
  });
}

TEST(CliZoom, AZoomedBuildIsTheBuildOfTheZoomedPicture) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "skins");
  const PicturePtr picture = test::PatternPicture(500, 470);
  SavePicture(*picture, dir.Path() / "p.bmp");
  const PictureSize at80 = ZoomedSize(500, 470, 0.8);
  SavePicture(*ScalePicture(picture, at80.width, at80.height), dir.Path() / "zoomed.bmp");
  const std::string skins = (dir.Path() / "skins").string();
  ASSERT_EQ(Cli({"build", "--skins-dir", skins, "--name", "Zoom", "--folder", "a", "--picture", (dir.Path() / "p.bmp").string(), "--zoom",
                 "80", "--offset", "100,20", "--legible"})
                .status,
            0);
  ASSERT_EQ(Cli({"build", "--skins-dir", skins, "--name", "Zoom", "--folder", "b", "--picture", (dir.Path() / "zoomed.bmp").string(),
                 "--offset", "100,20", "--legible"})
                .status,
            0);
  ExpectSameSkins(dir.Path() / "skins" / "a", dir.Path() / "skins" / "b");
  // 100 % is the picture as it is.
  ASSERT_EQ(Cli({"build", "--skins-dir", skins, "--name", "Zoom", "--folder", "c", "--picture", (dir.Path() / "p.bmp").string(), "--zoom",
                 "100", "--offset", "100,20"})
                .status,
            0);
  ASSERT_EQ(Cli({"build", "--skins-dir", skins, "--name", "Zoom", "--folder", "d", "--picture", (dir.Path() / "p.bmp").string(), "--offset",
                 "100,20"})
                .status,
            0);
  ExpectSameSkins(dir.Path() / "skins" / "c", dir.Path() / "skins" / "d");
}

TEST(CliZoom, AutoOffsetBuildsTheFirstSuggestionEveryTime) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "skins");
  const PicturePtr picture = HalfLightPicture(900, 500, 450);
  SavePicture(*picture, dir.Path() / "p.bmp");
  const std::string skins = (dir.Path() / "skins").string();
  for (const char* name : {"a", "b"}) {
    const auto r = Cli({"build", "--skins-dir", skins, "--name", "Auto", "--folder", name, "--picture", (dir.Path() / "p.bmp").string(),
                        "--offset", "auto", "--complete"});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  ExpectSameSkins(dir.Path() / "skins" / "a", dir.Path() / "skins" / "b");
  // The skin is the one cut at the first suggestion.
  SkinRequest request = test::RequestFor(picture);
  const PlacementScore best = SuggestPlacements(request, 1).front();
  request.cropX = best.x;
  request.cropY = best.y;
  request.name = "Auto";
  request.completeSkin = true;
  const ComposedSkin skin = ComposeSkin(request, StandardTemplates(), [](BuildStep) {});
  EXPECT_EQ(Bytes(dir.Path() / "skins" / "a" / "main.bmp"), EncodeBmp(*skin.sheets[SheetId::Main].Image()));
}

// The linter's shortfalls of the skin cut at (x, y), counted independently of the search.
int Shortfalls(SkinRequest request, int x, int y) {
  request.cropX = x;
  request.cropY = y;
  request.completeSkin = true;
  const LintReport report = LintSkin(PlayerSkinOf(ComposeSkin(request, StandardTemplates(), [](BuildStep) {})));
  int failed = 0;
  for (const LintRow& row : report.rows) failed += row.ok ? 0 : 1;
  return failed;
}

TEST(SuggestedPlacement, PrefersTheReadablePartAndNeverLosesToTheCentre) {
  const struct {
    const char* name;
    PicturePtr picture;
    bool legible;
  } cases[] = {
      {"light left half, classic", HalfLightPicture(900, 500, 450), false},
      {"light left half, legible", HalfLightPicture(900, 500, 450), true},
      {"light top, classic", test::MakePicture(400, 900, [](int x, int y) {
         return y < 450 ? ColorOf(250, 250, 250) : ColorOf(60 + (x * y) % 40, 50, 70);
       }), false},
      {"pattern", test::PatternPicture(700, 600), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SkinRequest request = test::RequestFor(c.picture);
    request.legible = c.legible;
    const std::vector<PlacementScore> suggestions = SuggestPlacements(request, 3);
    ASSERT_FALSE(suggestions.empty());
    ASSERT_LE(suggestions.size(), 3u);
    const PlacementScore centred = CentredOffset(c.picture->Width(), c.picture->Height());
    const int atCentre = Shortfalls(request, centred.x, centred.y);
    const int atBest = Shortfalls(request, suggestions[0].x, suggestions[0].y);
    EXPECT_EQ(atBest, suggestions[0].shortfalls);
    EXPECT_LE(atBest, atCentre);
    // Best first, each in range and apart from the others.
    const CropRange range = CropRangeOf(c.picture->Width(), c.picture->Height());
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      EXPECT_GE(suggestions[i].x, 0);
      EXPECT_LE(suggestions[i].x, range.maxX);
      EXPECT_GE(suggestions[i].y, 0);
      EXPECT_LE(suggestions[i].y, range.maxY);
      if (i > 0) {
        EXPECT_FALSE(suggestions[i].BetterThan(suggestions[i - 1]));
        EXPECT_TRUE(std::abs(suggestions[i].x - suggestions[i - 1].x) >= 55 ||
                    std::abs(suggestions[i].y - suggestions[i - 1].y) >= 55);
      }
    }
  }
  // On the half-light picture the classic skin reads better on the dark half, which the
  // centred placement only half covers.
  SkinRequest request = test::RequestFor(HalfLightPicture(900, 500, 450));
  const PlacementScore best = SuggestPlacements(request, 1).front();
  EXPECT_GE(best.x, 450);
  const PlacementScore centred = CentredOffset(900, 500);
  EXPECT_LT(best.shortfalls, Shortfalls(request, centred.x, centred.y));
}

// Busy and calm grounds, side by side: every other column of noise, stripes or a
// checkerboard on the left, a soft gradient starting at an offset on the right.
PicturePtr BusyLeftCalmRight(int kind) {
  return test::MakePicture(1000, 520, [kind](int x, int y) {
    if (x >= 500) {
      const int v = 70 + ((x - 500 + 37 * kind) * 60 / 500 + (y + 13 * kind) * 40 / 520);
      return ColorOf(v, v / 2 + 30, 150 - v / 3);
    }
    const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    const bool on = kind == 0 ? (h >> 7) % 2 == 0 : kind == 1 ? (x / 3) % 2 == 0 : ((x / 4) + (y / 4)) % 2 == 0;
    return on ? ColorOf(235, 225, 200) : ColorOf(25, 40, 30);
  });
}

// Where glyphs sit on calm ground the placement is preferred, whatever the picture's busy
// part looks like; turned around, the preference would pick the busy half.
TEST(SuggestedPlacement, PrefersCalmGroundUnderTheKeys) {
  for (int kind = 0; kind < 3; ++kind) {
    for (bool legible : {false, true}) {
      SCOPED_TRACE(std::to_string(kind) + (legible ? " legible" : " classic"));
      SkinRequest request = test::RequestFor(BusyLeftCalmRight(kind));
      request.legible = legible;
      const PlacementScore calm = JudgePlacement(request, 600, 100);
      const PlacementScore busy = JudgePlacement(request, 100, 100);
      EXPECT_LT(calm.keyDetail, busy.keyDetail);
      auto describe = [](const PlacementScore& s) {
        return std::to_string(s.shortfalls) + " rows, shortfall " + std::to_string(s.shortfall) + ", " +
               std::to_string(s.paletteFlips) + " flips, ground " + std::to_string(s.Ground()) + ", cost " + std::to_string(s.Cost());
      };
      if (calm.shortfalls == busy.shortfalls) {
        EXPECT_TRUE(calm.BetterThan(busy)) << describe(calm) << " vs " << describe(busy);
        EXPECT_FALSE(busy.BetterThan(calm));
      }
      if (legible) {
        const PlacementScore best = SuggestPlacements(request, 1).front();
        EXPECT_GE(best.x, 500 - 10) << best.x << "," << best.y;
      }
    }
  }
}

// The placement's order: the linter's verdict first, then the cost of busy ground under the
// keys and of palette flips around; each step decides only when the ones before it tie.
TEST(SuggestedPlacement, ScoresInOrderOfReadingThenGroundAndSteadiness) {
  auto score = [](int shortfalls, double shortfall, int flips, double keys, double rest) {
    PlacementScore s;
    s.shortfalls = shortfalls, s.shortfall = shortfall, s.paletteFlips = flips, s.keyDetail = keys, s.restDetail = rest;
    return s;
  };
  const struct {
    const char* what;
    PlacementScore better, worse;
  } cases[] = {
      {"fewer rows below their floors", score(0, 0, 8, 50, 0), score(1, 0.01, 0, 0, 0)},
      {"less shortfall", score(2, 0.1, 8, 50, 0), score(2, 0.3, 0, 0, 0)},
      {"steadier palette", score(0, 0, 0, 10, 0), score(0, 0, 1, 10, 0)},
      {"much calmer keys outweigh one flip", score(0, 0, 1, 2, 0), score(0, 0, 0, 20, 0)},
      {"two flips outweigh slightly calmer keys", score(0, 0, 0, 12, 0), score(0, 0, 2, 10, 0)},
      {"calmer under the keys", score(0, 0, 0, 2, 10), score(0, 0, 0, 9, 10)},
      {"same keys, more texture elsewhere", score(0, 0, 0, 2, 20), score(0, 0, 0, 2, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.better.BetterThan(c.worse));
    EXPECT_FALSE(c.worse.BetterThan(c.better));
  }
}

// One judge for every use: the suggested placement's count of rows below their floors is the
// linter's on the skin built there, the preview's readability line names a part exactly when
// the linter fails a row, and the legible style meets the floors the linter holds it to.
TEST(SuggestedPlacement, OneVerdictForLintThePlacementAndThePreviewLine) {
  const struct {
    const char* name;
    PicturePtr picture;
  } pictures[] = {
      {"noise left, gradient right", BusyLeftCalmRight(0)},
      {"stripes left", BusyLeftCalmRight(1)},
      {"checkerboard left", BusyLeftCalmRight(2)},
      {"half light", HalfLightPicture(900, 500, 450)},
      {"pattern", test::PatternPicture(700, 600)},
  };
  for (const auto& p : pictures) {
    for (bool legible : {false, true}) {
      SCOPED_TRACE(std::string(p.name) + (legible ? " legible" : " classic"));
      SkinRequest request = test::RequestFor(p.picture);
      request.legible = legible;
      const PlacementScore best = SuggestPlacements(request, 1).front();
      request.cropX = best.x;
      request.cropY = best.y;
      request.completeSkin = true;
      const LintReport report = LintSkin(PlayerSkinOf(ComposeSkin(request, StandardTemplates(), [](BuildStep) {})));
      int failing = 0;
      for (const LintRow& row : report.rows) failing += row.ok ? 0 : 1;
      EXPECT_EQ(best.shortfalls, failing) << LintTable(report);
      EXPECT_EQ(HardToReadParts(report).empty(), report.Passed()) << LintTable(report);
      if (legible) {
        EXPECT_TRUE(report.Passed()) << LintTable(report);
      }
    }
  }
}

}  // namespace
}  // namespace tarvel
