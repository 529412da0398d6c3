/*
 * Tests how the playlist text colours are derived from the picture and written out. The list
 * background is the average of the list area under the playlist window. The normal, current and
 * selected colours follow from that background, and PleditText formats the six colours as a [Text]
 * section with a fixed font line.
 */
#include <gtest/gtest.h>


#include "skin/pleditcolors.h"
#include "tests/TestSupport.h"
#include "tests/skin/SpriteSupport.h"

namespace tarvel {
namespace {

// A picture of one colour whose playlist list area (x 12..254, y 20..77 of the playlist window
// at (h, v + 232)) holds another.
PicturePtr ListAreaPicture(Color inside, Color outside, int h, int v) {
  return test::MakePicture(320, 420, [=](int x, int y) {
    // The playlist window sits at v + 232, so its list rows 20..77 land at v + 252..v + 309 in the
    // picture; every other pixel takes the outside colour.
    const bool in = x >= h + 12 && x <= h + 254 && y >= v + 252 && y <= v + 309;
    return in ? inside : outside;
  });
}

TEST(PlaylistColors, WorkedExamples) {
  struct Case {
    Color list;
    Color normal, current, selected;
  } cases[] = {
      {ColorOf(0, 0, 0), ColorOf(241, 241, 241), ColorOf(255, 255, 255), ColorOf(60, 60, 60)},
      {ColorOf(255, 255, 255), ColorOf(18, 18, 18), ColorOf(0, 0, 0), ColorOf(196, 196, 196)},
      {ColorOf(200, 100, 50), ColorOf(21, 166, 239), ColorOf(0, 230, 255), ColorOf(155, 116, 97)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    for (auto [h, v] : {std::pair{0, 0}, std::pair{43, 74}}) {
      // The outside colour is kWhite - c.list, which differs from the list colour in every case
      // here, so any pixel read outside the list area would pull the average away from c.list.
      const PlaylistColors got = PlaylistColorsOf(test::RequestFor(ListAreaPicture(c.list, kWhite - c.list, h, v), h, v));
      EXPECT_EQ(got.normalBG, c.list);
      EXPECT_EQ(got.normal, c.normal);
      EXPECT_EQ(got.current, c.current);
      EXPECT_EQ(got.selectedBG, c.selected);
      // The menu-bar colours repeat the normal text colour and the list background.
      EXPECT_EQ(got.mbFG, c.normal);
      EXPECT_EQ(got.mbBG, c.list);
    }
  }
}

TEST(PlaylistColors, BackgroundIsTheAverageOfTheListArea) {
  for (unsigned seed : {4u, 5u}) {
    const PicturePtr pic = test::NoisePicture(seed, 400, 420);
    const SkinRequest request = test::RequestFor(pic, 17, 60);
    const test::RefColors want =
        test::RefSheetColors([&](int x, int y) { return pic->At(x, y); }, 17 + 12, 60 + 252, 17 + 254, 60 + 309);
    const PlaylistColors got = PlaylistColorsOf(request);
    EXPECT_EQ(got.normalBG, want.background);
    EXPECT_EQ(got.normal, want.foreground);
  }
}

TEST(PlaylistColors, FileHasTheSevenKeysAndNoBlankLine) {
  const PlaylistColors c{ColorOf(21, 166, 239), ColorOf(0, 230, 255), ColorOf(200, 100, 50),
                         ColorOf(155, 116, 97), ColorOf(1, 2, 3), ColorOf(254, 171, 10)};
  EXPECT_EQ(PleditText(c),
            "[Text]\n"
            "Normal=#15A6EF\n"
            "Current=#00E6FF\n"
            "NormalBG=#C86432\n"
            "SelectedBG=#9B7461\n"
            "Font=Arial\n"
            "MbFG=#010203\n"
            "MbBG=#FEAB0A\n");
}

}  // namespace
}  // namespace tarvel
