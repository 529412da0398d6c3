/*
 * Checks that each embedded template bitmap matches the drawing program's output in size and
 * pixels, and that Emboss shifts each channel by the given amount under the template's white and
 * black pixels and leaves the rest unchanged.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "core/Templates.h"
#include "tests/TestSupport.h"
#include "tools/art/Art.h"

namespace tarvel {
namespace {

// The committed template bitmaps are exactly what the drawing program draws, one drawing for
// every row of the template table, in the template colours only.
TEST(Templates, EmbeddedFilesEqualTheDrawings) {
  const auto arts = art::AllTemplateArt();
  ASSERT_EQ(arts.size(), kTemplateCount);
  for (std::size_t i = 0; i < arts.size(); ++i) {
    const art::TemplateArt& a = arts[i];
    const TemplateRow& row = kTemplateTable[i];
    SCOPED_TRACE(row.file);
    ASSERT_EQ(a.id, row.id);
    const PicturePtr drawn = art::DrawTemplate(a);
    const PicturePtr stored = LoadTemplate(a.id);
    ASSERT_EQ(stored->Width(), row.width);
    ASSERT_EQ(stored->Height(), row.height);
    EXPECT_EQ(stored->Pixels(), drawn->Pixels()) << "run: build/bin/tarvel-art templates resources";
    if (a.id == TemplateId::EqualizerSliders) continue;  // the full-colour slider bars
    for (Color c : drawn->Pixels()) {
      ASSERT_TRUE(c == kKeyGreen || c == kWhite || c == kBlack ||
                  (a.id == TemplateId::EqualizerShade && c == kPureRed))
          << c;
    }
  }
  // An id one past the last table row has no template, so loading it must throw.
  EXPECT_THROW(LoadTemplate(static_cast<TemplateId>(kTemplateCount)), std::exception);
}

TEST(Emboss, WhiteLightensBlackDarkensEverythingElseKeeps) {
  Canvas tmpl("t", 4, 1);
  tmpl.SetPixel(0, 0, kWhite);
  tmpl.SetPixel(1, 0, kBlack);
  tmpl.SetPixel(2, 0, ColorOf(254, 255, 255));  // nearly white counts as nothing
  tmpl.SetPixel(3, 0, kPureRed);
  Canvas dest("d", 6, 2);
  dest.SetPicture(SolidPicture(6, 2, ColorOf(100, 150, 250)));
  // The template's pixel (0,0) lands on dest (1,1).
  Emboss(tmpl, dest, 96, 1, 1);
  // Each channel gains 96 and is clamped at 255: 100+96=196, 150+96=246, 250+96=346 becomes 255.
  EXPECT_EQ(dest.PixelAt(1, 1), ColorOf(196, 246, 255));
  // Each channel loses 96: 100-96=4, 150-96=54, 250-96=154.
  EXPECT_EQ(dest.PixelAt(2, 1), ColorOf(4, 54, 154));
  EXPECT_EQ(dest.PixelAt(3, 1), ColorOf(100, 150, 250));
  EXPECT_EQ(dest.PixelAt(4, 1), ColorOf(100, 150, 250));
  // The extra pair makes the template's red pixel paint black at dest (4,1).
  Emboss(tmpl, dest, 96, 1, 1, {kPureRed, kBlack});
  EXPECT_EQ(dest.PixelAt(4, 1), kBlack);
  // Pixels outside the template's placed area stay untouched.
  EXPECT_EQ(dest.PixelAt(0, 0), ColorOf(100, 150, 250));
}

}  // namespace
}  // namespace tarvel
