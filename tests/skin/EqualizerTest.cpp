#include <gtest/gtest.h>

#include "core/SkinSheets.h"
#include "skin/Generators.h"
#include "tests/RefCompose.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// Fresh sheets as a build hands them to the equalizer generators: the main background
// drawn. The equalizer background, the name and the three sheets are drawn by Draw.
struct EqualizerFixture : ::testing::Test {
  SkinRequest request;
  SkinSheets sheets;
  std::vector<BuildStep> steps;

  void Prepare(const PicturePtr& pic, int h, int v, bool tall, bool groove, const std::string& name) {
    request = test::RequestFor(pic, h, v);
    request.equalizerSliders = tall ? EqualizerSliders::Shown : EqualizerSliders::Hidden;
    request.positionBarStyle = groove ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
    request.name = name;
    sheets = SkinSheets(request.equalizerSliders);
    DrawMainBackground(request, sheets);
    steps.clear();
  }
  void Draw() {
    DrawEqualizerBackground(request, sheets);
    DrawTitleBar(request, sheets, StandardTemplates());
    DrawEqualizer(request, sheets, StandardTemplates(), [this](BuildStep s) { steps.push_back(s); });
    DrawPositionBar(request, sheets);
    DrawVolume(request, sheets);
  }
  const Canvas& Sheet(SheetId id) const { return sheets[id]; }
};

// eqmain.bmp (both heights), posbar.bmp and volume.bmp with its knobs, and the name in the
// backgrounds and titlebar.bmp, at the smallest, the largest and other offsets.
TEST_F(EqualizerFixture, ComposesTheThreeSheets) {
  struct Case {
    int width, height, h, v;
    bool tall, groove;
    std::string name;
  } cases[] = {
      {480, 460, 0, 0, true, false, ""},
      {480, 460, 203, 114, false, true, "Tarvel"},
      {480, 460, 203, 114, true, false, ""},
      {278, 347, 1, 1, true, true, "我的皮肤"},
      {278, 347, 0, 1, false, false, ""},
      {400, 420, 61, 37, false, false, "Gyp 皮肤"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.h) +
                 "," + std::to_string(c.v) + (c.tall ? " tall " : " short ") + c.name);
    const PicturePtr pic = test::PatternPicture(c.width, c.height);
    Prepare(pic, c.h, c.v, c.tall, c.groove, c.name);
    Draw();
    const test::RefEqualizerResult want =
        test::RefEqualizer(*pic, c.h, c.v, c.tall, c.groove, c.name, test::RefImage(307, 10, kControlFace),
                           test::RefImage(68, 418, kControlFace));
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Equalizer).Image(), want.eqmain), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::PositionBar).Image(), want.posbar), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Volume).Image(), want.volume), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::Main).Image(), want.main), "");
    EXPECT_EQ(test::FirstDifference(*Sheet(SheetId::TitleBar).Image(), want.titlebar), "");
    EXPECT_EQ(steps, std::vector<BuildStep>{BuildStep::EqualizerSprites});
  }
}

// The volume sheet, read as a player reads it: 418 rows of 28 frames and no knob rows (a
// separate knob would be drawn over the frame's own box). The box of frame i starts at the
// listed column (lightened top row, darkened bottom-right), frame rows are 15 apart with the
// row between frames untouched, and the last frame ends with the sheet.
TEST_F(EqualizerFixture, VolumeFramesOnlyWherePlayersReadThem) {
  const PicturePtr pic = test::PatternPicture(480, 460);
  Prepare(pic, 50, 60, true, false, "");
  Draw();
  const PicturePtr vol = Sheet(SheetId::Volume).Image();
  ASSERT_EQ(vol->Width(), 68);
  ASSERT_EQ(vol->Height(), 418);
  const std::vector<Color> main = test::RefMainBackground(*pic, 50, 60, false);
  auto bg = [&](int x, int y) { return main[static_cast<std::size_t>(y) * 275 + x]; };
  for (int i = 0; i < 28; ++i) {
    const int left = test::kVolumeBoxLeft[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(vol->At(left, 15 * i), test::RefShade(bg(107 + left, 57), 64));
    EXPECT_EQ(vol->At(left + 15, 15 * i + 12), test::RefShade(bg(107 + left + 15, 57 + 12), -64));
    if (left > 0) {
      EXPECT_EQ(vol->At(left - 1, 15 * i + 5), bg(107 + left - 1, 57 + 5));
    }
    if (i < 27) {
      EXPECT_EQ(vol->At(3, 15 * i + 14), kControlFace) << "gap row painted";
    }
  }
  // The last frame's bottom row is the sheet's last row, cut from the picture.
  EXPECT_EQ(vol->At(30, 417), bg(107 + 30, 57 + 12));
}

}  // namespace
}  // namespace tarvel
