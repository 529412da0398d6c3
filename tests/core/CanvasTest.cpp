/*
 * Exercises Canvas as a drawing surface: bounds on reads and writes, clipped copies from a
 * picture, the picture layer that Clear returns to and Commit replaces, sizing against a picture,
 * saving a canvas that was never drawn on, and text drawn in the fore colour only. Each test
 * builds its own canvases and checks single pixels with PixelAt or the whole picture through Image
 * and GetPicture.
 */
#include <gtest/gtest.h>

#include "core/Canvas.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

TEST(Canvas, ReadsOutsideTheInteriorGiveNoColourAndWritesThereAreDropped) {
  Canvas c("c", 10, 8, ColorOf(1, 2, 3));
  // Reading one past the last column or row, or at a negative coordinate, gives kNoColor.
  for (auto [x, y] : {std::pair{10, 0}, {0, 8}, {-1, 5}, {3, -1}}) EXPECT_EQ(c.PixelAt(x, y), kNoColor);
  const PicturePtr before = c.Image();
  for (auto [x, y] : {std::pair{10, 3}, {0, 8}, {-1, -1}}) c.SetPixel(x, y, kWhite);
  // Stray writes leave every pixel unchanged, while (9, 7), the last interior pixel, still takes a
  // write.
  EXPECT_EQ(c.Image()->Pixels(), before->Pixels());
  c.SetPixel(9, 7, kWhite);
  EXPECT_EQ(c.PixelAt(9, 7), kWhite);
}

TEST(Canvas, CopyFromClipsAtTheDestinationAndTheSource) {
  const PicturePtr src = test::PatternPicture(300, 120);
  Canvas c("c", 275, 116, kLightGrey);
  // A destination at (200, 0) leaves only 75 of the 275 columns inside the canvas; canvas x gets
  // source x - 200, and the columns left of 200 keep the light grey.
  c.CopyFrom(src, 200, 0, 275, 116, 0, 0);
  for (int y = 0; y < 116; ++y) {
    for (int x = 0; x < 275; ++x) {
      ASSERT_EQ(c.PixelAt(x, y), x < 200 ? kLightGrey : src->At(x - 200, y)) << x << "," << y;
    }
  }
  // A source rectangle reaching two rows below the picture leaves those pixels unchanged.
  Canvas d("d", 20, 10, kWhite);
  // Source rows 112 to 121 are asked for from a 120-row picture, so only the first 8 rows copy.
  d.CopyFrom(src, 0, 0, 20, 10, 5, 112);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(d.PixelAt(x, y), y < 8 ? src->At(x + 5, y + 112) : kWhite);

  Canvas empty("e", 4, 4);
  // Copying from the picture of a canvas that was never given one throws std::invalid_argument.
  EXPECT_THROW(d.CopyFrom(empty.GetPicture(), 0, 0, 4, 4, 0, 0), std::invalid_argument);
}

TEST(Canvas, ClsReturnsToThePictureLayerAndCommitMovesIt) {
  const PicturePtr pic = test::PatternPicture(6, 5);
  Canvas c("c", 10, 8, ColorOf(9, 9, 9));
  c.SetPicture(pic);
  c.SetPixel(1, 1, kWhite);
  // Clear drops the white pixel drawn after SetPicture.
  c.Clear();
  // Before a commit: background with the picture at (0, 0).
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(c.PixelAt(x, y), x < 6 && y < 5 ? pic->At(x, y) : ColorOf(9, 9, 9));
  c.SetPixel(8, 7, kWhite);
  // Commit folds the drawing into the picture layer. Afterwards Clear keeps (8, 7) white but wipes
  // the black drawn at (0, 0), and the layer takes the canvas's 10 columns.
  c.Commit();
  c.SetPixel(0, 0, kBlack);
  c.Clear();
  EXPECT_EQ(c.PixelAt(8, 7), kWhite);
  EXPECT_EQ(c.PixelAt(0, 0), pic->At(0, 0));
  EXPECT_EQ(c.GetPicture()->Width(), 10);
}

TEST(Canvas, AutoSizeFollowsThePictureOtherwiseItIsClipped) {
  const PicturePtr pic = test::PatternPicture(469, 450);
  Canvas autoSized("a", 0, 0, kControlFace, true);
  autoSized.SetPicture(pic);
  EXPECT_EQ(autoSized.Width(), 469);
  EXPECT_EQ(autoSized.Height(), 450);
  Canvas fixed("f", 100, 50);
  fixed.SetPicture(pic);
  EXPECT_EQ(fixed.Width(), 100);
  EXPECT_EQ(fixed.PixelAt(99, 49), pic->At(99, 49));
  // An outer size of 279 x 167 leaves a 275 x 163 interior, four pixels less each way.
  fixed.SetOuterSize(279, 167);
  EXPECT_EQ(fixed.Width(), 275);
  EXPECT_EQ(fixed.Height(), 163);
}

TEST(Canvas, ANeverDrawnCanvasSavesAsItsBackground) {
  Canvas c("c", 5, 3, kLightGrey);
  const auto bytes = EncodeBmp(*c.Image());
  const PicturePtr back = DecodePicture({bytes.data(), bytes.size()}, "c.bmp");
  for (Color px : back->Pixels()) EXPECT_EQ(px, kLightGrey);
}

TEST(Canvas, DrawTextDrawsOnlyPureGlyphPixelsInTheForeColour) {
  Canvas c("c", 275, 14, kKeyGreen);
  c.SetForeColor(kWhite);
  // This mixes Latin and Chinese text. Every pixel must be the fore colour or the key green
  // background, with no blended edges and nothing left of the start x of 4.
  c.DrawText(4, 0, "Tarvel 我的皮肤");
  int white = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 275; ++x) {
      const Color p = c.PixelAt(x, y);
      ASSERT_TRUE(p == kWhite || p == kKeyGreen) << x << "," << y;
      if (p == kWhite) {
        ++white;
        EXPECT_GE(x, 4);
      }
    }
  EXPECT_GT(white, 40);
}

}  // namespace
}  // namespace tarvel
