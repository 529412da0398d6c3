#include <gtest/gtest.h>

#include "core/SkinSheets.h"
#include "skin/Generators.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// eq_ex.bmp from the picture at the top of the equalizer's region: the copies, the EqualizerShade template
// with its pure red marks painted black, and the sheet's background colour shaded where no
// copy paints.
TEST(EqualizerShade, ComposesTheSheetFromThePicture) {
  struct Case {
    int width, height, h, v;
  } cases[] = {{480, 460, 0, 0}, {480, 460, 203, 114}, {278, 347, 1, 1}, {400, 420, 77, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    SkinSheets sheets;
    DrawEqualizerShade(test::RequestFor(pic, c.h, c.v), sheets, StandardTemplates());
    const test::RefImage want = test::RefEqualizerShade(*pic, c.h, c.v, test::RefImage(275, 82, kControlFace));
    EXPECT_EQ(test::FirstDifference(*sheets[SheetId::EqualizerShade].Image(), want), "");
  }
}

// Every pure red pixel of the EqualizerShade template comes out pure black, whatever lay under it, and the
// template has such marks only in rows 30 to 36 of columns 1 to 19.
TEST(EqualizerShade, PureRedMarksComeOutBlack) {
  SkinSheets sheets;
  DrawEqualizerShade(test::RequestFor(test::PatternPicture(480, 460)), sheets, StandardTemplates());
  const PicturePtr tmpl = LoadTemplate(TemplateId::EqualizerShade);
  int red = 0;
  for (int y = 0; y < 82; ++y)
    for (int x = 0; x < 275; ++x)
      if (tmpl->At(x, y) == kPureRed) {
        ++red;
        EXPECT_TRUE(y >= 30 && y <= 36 && x >= 1 && x <= 19) << x << "," << y;
        EXPECT_EQ(sheets[SheetId::EqualizerShade].PixelAt(x, y), kBlack) << x << "," << y;
      }
  EXPECT_GT(red, 0);
}

}  // namespace
}  // namespace tarvel
