#include <gtest/gtest.h>

#include <map>

#include "core/Templates.h"
#include "tests/TestSupport.h"
#include "tools/art/Art.h"

namespace tarvel {
namespace {

// The committed template bitmaps are exactly what the drawing program draws, at the sizes
// every generator relies on, in the template colours only.
TEST(Templates, EmbeddedFilesEqualTheDrawings) {
  const std::map<int, std::pair<int, int>> sizes = {
      {101, {136, 36}}, {102, {92, 85}},   {103, {344, 87}}, {104, {58, 24}},
      {105, {280, 190}}, {106, {275, 315}}, {107, {99, 13}},  {108, {42, 9}},
      {109, {209, 129}}, {110, {92, 85}},   {111, {275, 82}}, {112, {155, 18}},
  };
  const auto arts = art::AllTemplateArt();
  ASSERT_FALSE(arts.empty());
  for (const art::TemplateArt& a : arts) {
    SCOPED_TRACE(a.number);
    const PicturePtr drawn = art::DrawTemplate(a);
    const PicturePtr stored = LoadResPicture(a.number);
    ASSERT_EQ(stored->Width(), drawn->Width());
    ASSERT_EQ(stored->Height(), drawn->Height());
    EXPECT_EQ(stored->Pixels(), drawn->Pixels()) << "run: build/bin/tarvel-art templates resources";
    ASSERT_TRUE(sizes.count(a.number));
    EXPECT_EQ(drawn->Width(), sizes.at(a.number).first);
    EXPECT_EQ(drawn->Height(), sizes.at(a.number).second);
    if (a.number == 109) continue;  // the full-colour slider bars
    for (Color c : drawn->Pixels()) {
      ASSERT_TRUE(c == kKeyGreen || c == kWhite || c == kBlack || (a.number == 111 && c == kPureRed)) << c;
    }
  }
  EXPECT_THROW(LoadResPicture(113), std::exception);
}

TEST(Emboss, WhiteLightensBlackDarkensEverythingElseKeeps) {
  Canvas tmpl("t", 4, 1);
  tmpl.PSet(0, 0, kWhite);
  tmpl.PSet(1, 0, kBlack);
  tmpl.PSet(2, 0, ColorOf(254, 255, 255));  // nearly white counts as nothing
  tmpl.PSet(3, 0, kPureRed);
  Canvas dest("d", 6, 2);
  dest.SetPicture(SolidPicture(6, 2, ColorOf(100, 150, 250)));
  Emboss(tmpl, dest, 96, 1, 1);
  EXPECT_EQ(dest.Point(1, 1), ColorOf(196, 246, 255));
  EXPECT_EQ(dest.Point(2, 1), ColorOf(4, 54, 154));
  EXPECT_EQ(dest.Point(3, 1), ColorOf(100, 150, 250));
  EXPECT_EQ(dest.Point(4, 1), ColorOf(100, 150, 250));
  Emboss(tmpl, dest, 96, 1, 1, {kPureRed, kBlack});
  EXPECT_EQ(dest.Point(4, 1), kBlack);
  EXPECT_EQ(dest.Point(0, 0), ColorOf(100, 150, 250));
}

}  // namespace
}  // namespace tarvel
