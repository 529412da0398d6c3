// A JPEG decoded only where a 1:1 build reads it: the cut's pixels, and every sheet of a skin
// built from the cut, must be those of the whole picture, whatever the sampling, coding and
// offset (the picture's edges included).
// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "core/PictureFile.h"
#include "core/SkinRequest.h"
#include "core/Templates.h"
#include "skin/ComposeSkin.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

using Bytes = std::vector<unsigned char>;

struct Coding {
  const char* name;
  int components;        // 1 grey, 3 colour
  int lumaH, lumaV;      // the luma's sampling factors: 2,2 is 4:2:0, 2,1 is 4:2:2, 1,1 is 4:4:4
  bool progressive;
  int orientation = 1;  // the Exif orientation written before the frame
};

// A JPEG of width x height: noise over a gradient and a checkerboard, shifted by a random
// offset, so every block differs and colour edges are sharp where subsampling smooths them.
Bytes EncodeJpeg(int width, int height, const Coding& c, std::uint32_t seed) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = c.components;
  cinfo.in_color_space = c.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 85, TRUE);
  cinfo.comp_info[0].h_samp_factor = c.lumaH;
  cinfo.comp_info[0].v_samp_factor = c.lumaV;
  if (c.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::mt19937 random(seed);
  const int shiftX = static_cast<int>(random() % 97), shiftY = static_cast<int>(random() % 89);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * c.components);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline) + shiftY;
    for (int x0 = 0; x0 < width; ++x0) {
      const int x = x0 + shiftX;
      const int board = ((x / 5 + y / 7) & 1) * 90;
      for (int k = 0; k < c.components; ++k) {
        const int value = (x * (k + 1) + y * (3 - k)) / 3 + board + static_cast<int>(random() % 40);
        row[static_cast<std::size_t>(x0) * c.components + k] = static_cast<unsigned char>(value & 255);
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes bytes(out, out + size);
  std::free(out);
  jpeg_destroy_compress(&cinfo);
  if (c.orientation != 1) {
    // An APP1 Exif segment whose one entry is the orientation, right after start-of-image.
    const Bytes app1 = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0,
                        1, 0, 0, 0, static_cast<unsigned char>(c.orientation), 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.begin() + 2, app1.begin(), app1.end());
  }
  return bytes;
}

// What a build reads at the offset: the frame, and a margin round it.
PictureRect NeededAt(int x, int y) {
  constexpr int kMargin = 8;
  return {x - kMargin, y - kMargin, kFrameWidth + 2 * kMargin, kFrameHeight + 2 * kMargin};
}

// The legible style's palette reads the picture round the cut too, so a cut builds the
// whole picture's legible skin when the whole picture is named as the palette's source.
struct PaletteSource {
  PicturePtr picture;
  int x = 0, y = 0;
};

SkinSheets Compose(const PicturePtr& picture, int cropX, int cropY, bool legible, const PaletteSource& palette = {}) {
  SkinRequest request;
  request.picture = picture;
  request.cropX = cropX;
  request.cropY = cropY;
  request.name = "cut";
  request.legible = legible;
  request.paletteSource = palette.picture;
  request.paletteX = palette.x;
  request.paletteY = palette.y;
  return ComposeSkin(request, StandardTemplates(), [](BuildStep) {}).sheets;
}

TEST(PictureCut, ACutHoldsTheWholePicturesPixelsAndBuildsTheSameSkin) {
  constexpr int kWidth = 700, kHeight = 600;
  const Coding codings[] = {
      {"4:2:0", 3, 2, 2, false}, {"4:2:2", 3, 2, 1, false}, {"4:4:4", 3, 1, 1, false},
      {"grey", 1, 1, 1, false},  {"4:2:0 progressive", 3, 2, 2, true},
      // Stored turned or mirrored: the cut is made in the stored picture and turned upright.
      {"4:2:0 mirrored (2)", 3, 2, 2, false, 2}, {"4:2:0 half turn (3)", 3, 2, 2, false, 3},
      {"4:2:2 transposed (5)", 3, 2, 1, false, 5}, {"4:2:0 quarter turn (6)", 3, 2, 2, false, 6},
      {"4:2:0 quarter turn back (8)", 3, 2, 2, false, 8},
  };
  const int maxX = kWidth - kFrameWidth, maxY = kHeight - kFrameHeight;
  std::mt19937 random(20261213);
  for (const Coding& coding : codings) {
    SCOPED_TRACE(coding.name);
    // Stored so that the upright picture is kWidth x kHeight.
    const bool turned = coding.orientation >= 5;
    const Bytes file = EncodeJpeg(turned ? kHeight : kWidth, turned ? kWidth : kHeight, coding,
                                  static_cast<std::uint32_t>(random()));
    const PicturePtr whole = DecodePicture(file, "whole.jpg");
    ASSERT_EQ(whole->Width(), kWidth);
    // The corners, the middle and offsets at random (not on block edges).
    std::vector<std::pair<int, int>> offsets = {{0, 0}, {maxX, maxY}, {0, maxY}, {maxX / 2, maxY / 2}};
    for (int i = 0; i < 3; ++i) offsets.emplace_back(static_cast<int>(random() % (maxX + 1)), static_cast<int>(random() % (maxY + 1)));
    for (const auto& [x, y] : offsets) {
      SCOPED_TRACE(testing::Message() << "offset " << x << "," << y);
      const ZoomedPicture cut = DecodeZoomedPicture(file, "cut.jpg", {false, 100}, NeededAt(x, y));
      ASSERT_EQ(cut.loadedSize, (PictureSize{kWidth, kHeight}));
      // Only a part was decoded, and it covers what a build reads within the picture.
      const PicturePtr& part = cut.picture;
      ASSERT_LT(part->Width() * part->Height(), kWidth * kHeight / 2);
      const PictureRect needed = NeededAt(x, y);
      EXPECT_LE(cut.originX, std::max(0, needed.x));
      EXPECT_LE(cut.originY, std::max(0, needed.y));
      EXPECT_GE(cut.originX + part->Width(), std::min(kWidth, needed.x + needed.width));
      EXPECT_GE(cut.originY + part->Height(), std::min(kHeight, needed.y + needed.height));
      for (int py = 0; py < part->Height(); ++py) {
        for (int px = 0; px < part->Width(); ++px) {
          ASSERT_EQ(part->At(px, py), whole->At(cut.originX + px, cut.originY + py)) << px << "," << py;
        }
      }
      const bool legible = (x + y) % 2 == 1;
      const SkinSheets fromWhole = Compose(whole, x, y, legible);
      const SkinSheets fromCut =
          Compose(part, x - cut.originX, y - cut.originY, legible, legible ? PaletteSource{whole, x, y} : PaletteSource{});
      for (std::size_t s = 0; s < kSkinSheetCount; ++s) {
        const SheetId id = kSheetTable[s].id;
        EXPECT_EQ(fromCut[id].Image()->Pixels(), fromWhole[id].Image()->Pixels()) << kSheetTable[s].file;
      }
    }
  }
}

TEST(PictureCut, PicturesThatCannotBeCutAreDecodedWhole) {
  constexpr int kWidth = 700, kHeight = 600;
  const Bytes file = EncodeJpeg(kWidth, kHeight, {"4:2:0", 3, 2, 2, false}, 7);
  const PicturePtr whole = DecodePicture(file, "whole.jpg");
  // Below 100 %, and where the cut would be most of the picture, the whole picture comes back.
  const ZoomedPicture zoomed = DecodeZoomedPicture(file, "z.jpg", {false, 80}, NeededAt(100, 100));
  EXPECT_EQ(zoomed.originX, 0);
  EXPECT_EQ(zoomed.picture->Width(), 560);
  const ZoomedPicture most = DecodeZoomedPicture(file, "m.jpg", {false, 100}, PictureRect{-50, -50, 600, 500});
  EXPECT_EQ(most.originX, 0);
  EXPECT_EQ(most.picture->Pixels(), whole->Pixels());
  // Outside the picture altogether: nothing to cut to.
  const ZoomedPicture outside = DecodeZoomedPicture(file, "o.jpg", {false, 100}, PictureRect{900, 900, 20, 20});
  EXPECT_EQ(outside.picture->Pixels(), whole->Pixels());
}

}  // namespace
}  // namespace tarvel
