/*
 * Checks the crop range derived from a picture's size and the sizes and background colours of
 * fresh skin sheets. Also checks that every standard template loads at the size given in its
 * table.
 */
#include <gtest/gtest.h>

#include "core/SkinRequest.h"
#include "core/SkinSheets.h"
#include "core/Templates.h"

namespace tarvel {
namespace {

TEST(CropRange, FollowsThePictureSize) {
  struct Case {
    int w, h;
    int maxX, maxY;
    bool fits, fills;
  } cases[] = {
      {278, 347, 1, 1, true, true},
      {277, 500, 0, 154, true, false},
      {500, 346, 223, 0, true, false},
      {469, 450, 192, 104, true, true},  // the sample picture
      {100, 50, -177, -296, true, false},
      {277 + 32767, 400, 32767, 54, true, true},
      {277 + 32768, 400, 32768, 54, false, true},
      {300, 346 + 32768, 23, 32768, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // maxX is width minus 277 and maxY is height minus 346. fits16Bits fails only when either
    // reaches 32768, and FillsFrame needs both to be at least 1, so 500x346 does not fill.
    const CropRange r = CropRangeOf(c.w, c.h);
    EXPECT_EQ(r.maxX, c.maxX);
    EXPECT_EQ(r.maxY, c.maxY);
    EXPECT_EQ(r.fits16Bits, c.fits);
    EXPECT_EQ(FillsFrame(c.w, c.h), c.fills);
  }
  const PicturePtr sample = SamplePicture();
  EXPECT_EQ(CropRangeOf(sample->Width(), sample->Height()).maxX, 192);
}

TEST(SkinSheets, FreshSheetsHaveTheirTableSizeAndColour) {
  for (EqualizerSliders sliders : {EqualizerSliders::Shown, EqualizerSliders::Hidden}) {
    const SkinSheets sheets(sliders);
    for (const SheetRow& row : kSheetTable) {
      const Canvas& c = sheets[row.id];
      // With sliders hidden, the equalizer sheet is 163 high instead of its table height. Every
      // fresh sheet starts without a picture.
      const bool shortEq = row.id == SheetId::Equalizer && sliders == EqualizerSliders::Hidden;
      EXPECT_EQ(c.Width(), row.width);
      EXPECT_EQ(c.Height(), shortEq ? 163 : row.height);
      EXPECT_EQ(c.PixelAt(0, 0), row.background);
      EXPECT_FALSE(c.GetPicture());
    }
  }
}

TEST(SkinTemplates, EveryTemplateLoadsAtItsTableSize) {
  const SkinTemplates& t = StandardTemplates();
  for (const TemplateRow& row : kTemplateTable) {
    SCOPED_TRACE(static_cast<int>(row.id));
    ASSERT_TRUE(t.Has(row.id));
    EXPECT_EQ(t[row.id].Width(), row.width);
    EXPECT_EQ(t[row.id].Height(), row.height);
  }
  // StandardTemplates returns the same object on every call.
  EXPECT_EQ(&StandardTemplates(), &t);
}

}  // namespace
}  // namespace tarvel
