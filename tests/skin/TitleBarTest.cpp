#include <gtest/gtest.h>

#include "core/SkinSheets.h"
#include "skin/Generators.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// Fresh sheets in the state a build hands them to DrawTitleBar: the main background drawn,
// the equalizer background cut (here without its frame) and committed.
struct TitleFixture : ::testing::Test {
  SkinRequest request;
  SkinSheets sheets;
  PicturePtr pic = test::PatternPicture(480, 460);

  void Prepare(int h, int v, const std::string& name) {
    request = test::RequestFor(pic, h, v);
    request.name = name;
    sheets = SkinSheets();
    DrawMainBackground(request, sheets);
    Canvas& eq = sheets[SheetId::Equalizer];
    eq.CopyFrom(pic, 0, 0, 275, 116, h, v + 116);
    eq.Commit();
  }
  void Draw() { DrawTitleBar(request, sheets, StandardTemplates()); }
  const Canvas& Sheet(SheetId id) const { return sheets[id]; }
  test::RefTitleResult Expected(int h, int v, const std::string& name) {
    test::RefImage main(275, 116, 0);
    main.px = test::RefMainBackground(*pic, h, v, false);
    test::RefImage eq(275, 315, kLightGrey);
    eq.Copy(test::RefImage(*pic), h, v + 116, 275, 116, 0, 0);
    return test::RefTitleBar(main, eq, name);
  }
};

// The name is raised into the top strips of both backgrounds, which are committed, and the
// sheet is the copies around it plus the TitleBar template, for empty, Latin, Chinese and over-long
// names at several offsets.
TEST_F(TitleFixture, EmbossesTheNameAndComposesTheSheet) {
  struct Case {
    int h, v;
    std::string name;
  } cases[] = {
      {0, 0, ""},
      {203, 114, "Tarvel Gyp"},
      {17, 40, "我的皮肤"},
      {90, 7, "我的皮肤 Tarvel 我的皮肤 Tarvel 我的皮肤 Tarvel 我的皮肤 Tarvel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.h, c.v, c.name);
    Draw();
    const test::RefTitleResult want = Expected(c.h, c.v, c.name);
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::NameMask).Image(), test::RefNameMask(c.name)), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Main).Image(), want.main), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Main).GetPicture(), want.main), "") << "not committed";
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Equalizer).Image(), want.eq), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Equalizer).GetPicture(), want.eq), "") << "not committed";
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::TitleBar).Image(), want.sheet), "");
  }
}

// What the name does and does not reach: rows 0 to 13 only, the four title bars but not the
// two shade-mode bars, and (for a long name) the last column of the strip.
TEST_F(TitleFixture, NameReachesTheTitleBarsButNotTheShadeBars) {
  Prepare(30, 20, "");
  Draw();
  const PicturePtr plainSheet = Sheet(SheetId::TitleBar).Image();
  const PicturePtr plainMain = Sheet(SheetId::Main).Image();

  const std::string longName = "我的皮肤我的皮肤我的皮肤我的皮肤我的皮肤我的皮肤我的皮肤";
  Prepare(30, 20, longName);
  Draw();
  const PicturePtr sheet = Sheet(SheetId::TitleBar).Image();
  const PicturePtr main = Sheet(SheetId::Main).Image();

  auto rowsDiffer = [](const Picture& a, const Picture& b, int x1, int x2, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (a.At(x, y) != b.At(x, y)) return true;
    return false;
  };
  EXPECT_FALSE(rowsDiffer(*plainMain, *main, 0, 274, 14, 115));
  EXPECT_TRUE(rowsDiffer(*plainMain, *main, 0, 274, 0, 13));
  EXPECT_TRUE(rowsDiffer(*plainMain, *main, 270, 274, 0, 13)) << "long name cut before the edge";
  for (int y0 : {0, 15, 58, 73}) EXPECT_TRUE(rowsDiffer(*plainSheet, *sheet, 27, 301, y0, y0 + 13)) << y0;
  EXPECT_FALSE(rowsDiffer(*plainSheet, *sheet, 27, 301, 29, 56));
}

}  // namespace
}  // namespace tarvel
