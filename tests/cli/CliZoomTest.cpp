// Zoomed builds and the suggested placement on the command line, and the placement search
// itself, judged by the linter.
#include <gtest/gtest.h>

#include <fstream>

#include "app/ComposedPlayerSkin.h"
#include "app/SuggestedPlacement.h"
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

}  // namespace
}  // namespace tarvel
