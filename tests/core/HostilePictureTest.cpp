// Picture files made to mislead the loader: run-length streams that jump over the picture,
// bit masks wide enough to overflow the channel scaling, JPEG data that ends before its
// scans do, and things that are not files at all. Each is refused with PictureError or
// decoded to a fully defined picture.
// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/PixelBuffer.h"
#include "messages/Messages.h"
#include "tests/TestSupport.h"
#include "tests/core/PictureHostileFiles.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

using test::BmpFile;
using test::Put16;
using test::Put32;

PicturePtr Decode(const Bytes& b) { return DecodePicture({b.data(), b.size()}, "hostile"); }

// A grey palette: index i is (i, i, i).
Bytes GreyPalette(int count) {
  Bytes pal;
  for (int i = 0; i < count; ++i) pal.insert(pal.end(), {static_cast<unsigned char>(i), static_cast<unsigned char>(i),
                                                         static_cast<unsigned char>(i), 0});
  return pal;
}

// An RLE8 stream: each row paints `painted` pixels of colour (row % 200) + 1 in runs, then
// skips the rest of the row by a delta or an end of line; `jumpRows` rows are skipped by
// deltas after every painted row.
Bytes Rle8Rows(int width, int height, int painted, bool skipByDelta, int jumpRows) {
  Bytes s;
  for (int y = 0; y < height;) {
    const unsigned char colour = static_cast<unsigned char>(y % 200 + 1);
    for (int left = painted; left > 0; left -= 255) s.insert(s.end(), {static_cast<unsigned char>(std::min(left, 255)), colour});
    int next = y + 1;
    if (skipByDelta && painted < width) {
      for (int left = width - painted; left > 0; left -= 255) s.insert(s.end(), {0, 2, static_cast<unsigned char>(std::min(left, 255)), 0});
    }
    s.insert(s.end(), {0, 0});  // end of line
    for (int j = 0; j < jumpRows && next < height; j += 255) {
      const int down = std::min({255, jumpRows - j, height - 1 - next});
      if (down <= 0) break;
      s.insert(s.end(), {0, 2, 0, static_cast<unsigned char>(down)});
      next += down;
    }
    y = next;
  }
  s.insert(s.end(), {0, 1});
  return s;
}

TEST(HostilePicture, RunLengthStreamsMustPaintWhatTheyClaim) {
  struct Case {
    const char* what;
    int width, height, painted;
    bool delta;
    int jumpRows;
    bool accepted;
  } cases[] = {
      {"every pixel painted", 300, 40, 300, false, 0, true},
      {"a third of each row skipped by deltas", 300, 40, 200, true, 0, true},
      {"a third of each row left by an early line end", 300, 40, 200, false, 0, true},
      {"most of each row skipped", 300, 40, 60, true, 0, false},
      // A few bytes reach the last row of a 30000 x 6000 picture by jumping down.
      {"rows jumped over", 30000, 6000, 1, false, 254, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes file = BmpFile(c.width, c.height, 8, 1, GreyPalette(256), Rle8Rows(c.width, c.height, c.painted, c.delta, c.jumpRows));
    if (!c.accepted) {
      EXPECT_THROW(Decode(file), PictureError);
      continue;
    }
    const PicturePtr p = Decode(file);
    ASSERT_EQ(p->Width(), c.width);
    ASSERT_EQ(p->Height(), c.height);
    // Rows are stored bottom-up; skipped pixels are black, the same on every load.
    for (int row = 0; row < c.height; ++row) {
      const int y = c.height - 1 - row;
      const int grey = row % 200 + 1;
      for (int x = 0; x < c.width; ++x) {
        ASSERT_EQ(p->At(x, y), x < c.painted ? ColorOf(grey, grey, grey) : Color{0}) << x << "," << y;
      }
    }
    EXPECT_EQ(Decode(file)->Pixels(), std::vector<Color>(p->Pixels().begin(), p->Pixels().end()));
    // The same from a file, read in pieces.
    test::TempDir dir;
    std::ofstream(dir.Path() / "rle.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    EXPECT_EQ(LoadPicture(dir.Path() / "rle.bmp")->Pixels(), std::vector<Color>(p->Pixels().begin(), p->Pixels().end()));
  }
}

TEST(HostilePicture, Rle4LiteralsAndDeltasDecodeExactly) {
  // 6 x 2, bottom row first: literal of 5 pixels (indexes 1..5), a delta right by one; then
  // a run of 6 alternating 7 and 8.
  const Bytes stream = {0, 5, 0x12, 0x34, 0x50, 0, 0, 2, 1, 0, 0, 0, 6, 0x78, 0, 1};
  const PicturePtr p = Decode(BmpFile(6, 2, 4, 2, GreyPalette(16), stream));
  const int bottom[6] = {1, 2, 3, 4, 5, 0}, top[6] = {7, 8, 7, 8, 7, 8};
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(p->At(x, 1), ColorOf(bottom[x], bottom[x], bottom[x])) << x;
    EXPECT_EQ(p->At(x, 0), ColorOf(top[x], top[x], top[x])) << x;
  }
}

TEST(HostilePicture, WideBitMasksScaleWithoutOverflow) {
  struct Case {
    std::uint32_t masks[3];
    std::uint16_t value;
  } cases[] = {
      {{0x80000003u, 0xFFFFFFFFu, 0x00DDFFFFu}, 0x00DD},
      {{0xFFFF0000u, 0x0000FFFFu, 0x00000001u}, 0xFFFF},
      {{0x0000F800u, 0x000007E0u, 0x0000001Fu}, 0xA5C3},
  };
  for (const Case& c : cases) {
    Bytes masks(12);
    for (int i = 0; i < 3; ++i) Put32(masks, 4 * i, c.masks[i]);
    const Bytes data = {static_cast<unsigned char>(c.value & 255), static_cast<unsigned char>(c.value >> 8), 0, 0};
    const PicturePtr p = Decode(BmpFile(1, 1, 16, 3, masks, data));
    int expected[3];
    for (int i = 0; i < 3; ++i) {
      int shift = 0;
      while (shift < 32 && !((c.masks[i] >> shift) & 1)) ++shift;
      const double max = static_cast<double>(c.masks[i] >> shift);
      const double raw = static_cast<double>((c.value & c.masks[i]) >> shift);
      expected[i] = static_cast<int>(std::floor(raw * 255.0 / max + 0.5));
    }
    EXPECT_EQ(p->At(0, 0), ColorOf(expected[0], expected[1], expected[2])) << std::hex << c.masks[0];
  }
}

// A JPEG of width x height in memory, Huffman or arithmetic coded, sequential or progressive.
Bytes EncodeJpeg(int width, int height, bool arithmetic, bool progressive) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  cinfo.arith_code = arithmetic ? TRUE : FALSE;
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<unsigned char>(x * 7 + y);
      row[3 * x + 1] = static_cast<unsigned char>((x ^ y) * 3);
      row[3 * x + 2] = static_cast<unsigned char>(y * 5);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes bytes(out, out + size);
  std::free(out);
  jpeg_destroy_compress(&cinfo);
  return bytes;
}

TEST(HostilePicture, JpegDataEndingBeforeItsScansIsRefusedForEveryCoding) {
  for (bool arithmetic : {false, true}) {
    for (bool progressive : {false, true}) {
      SCOPED_TRACE(std::string(arithmetic ? "arithmetic" : "Huffman") + (progressive ? " progressive" : " sequential"));
      const Bytes whole = EncodeJpeg(64, 512, arithmetic, progressive);
      const PicturePtr p = Decode(whole);
      EXPECT_EQ(p->Width(), 64);
      EXPECT_EQ(p->Height(), 512);
      // Cut at 60 % and closed with an end marker, or simply cut.
      for (bool closed : {true, false}) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 6 / 10));
        if (closed) cut.insert(cut.end(), {0xFF, 0xD9});
        EXPECT_THROW(Decode(cut), PictureError) << (closed ? "closed" : "cut");
      }
    }
  }
}

// A grey JPEG of width x height: flat mid-grey or noise, sequential, or progressive with a
// scan script of `scans` scans (libjpeg's own script when 0). Scripts: the DC coefficient,
// then each AC coefficient alone, sent to full precision in one scan or in successive
// approximation from bit `firstBit` down.
Bytes EncodeGreyJpeg(int width, int height, bool noise, bool progressive, int firstBit = 0) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 1;
  cinfo.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&cinfo);
  std::vector<jpeg_scan_info> script;
  if (progressive) {
    for (int k = 0; k < DCTSIZE2; ++k) {
      for (int bit = firstBit; bit >= 0; --bit) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.Ss = k;
        scan.Se = k;
        scan.Ah = bit == firstBit ? 0 : bit + 1;
        scan.Al = bit;
        script.push_back(scan);
      }
    }
    cinfo.scan_info = script.data();
    cinfo.num_scans = static_cast<int>(script.size());
  }
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width));
  std::uint32_t seed = 12345;
  while (cinfo.next_scanline < cinfo.image_height) {
    for (unsigned char& v : row) {
      seed = seed * 1103515245 + 12345;
      v = noise ? static_cast<unsigned char>(seed >> 24) : 128;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes bytes(out, out + size);
  std::free(out);
  jpeg_destroy_compress(&cinfo);
  return bytes;
}

std::string RefusalOf(const Bytes& b) {
  try {
    Decode(b);
  } catch (const PictureError& e) {
    return MessageOf(e);
  }
  return "";
}

TEST(HostilePicture, ProgressiveJpegScansAreBounded) {
  struct Case {
    const char* what;
    int width, height, firstBit;
    bool noise;
    const char* refusal;  // nullptr: decoded
  } cases[] = {
      {"64 scans, one for each coefficient", 256, 192, 0, false, nullptr},
      {"128 scans, each coefficient in two", 256, 192, 1, false, "扫描超过 100 次"},
      {"704 scans of a flat picture", 1024, 768, 10, false, "扫描超过 100 次"},
      // 4.2 megapixels of flat grey in a few kilobytes, and the same picture in noise.
      {"flat, progressive, 4.2 MP", 2048, 2048, 0, false, "容不下文件头声明的 2048 x 2048 像素"},
      {"noise, progressive, 4.2 MP", 2048, 2048, 0, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes file = EncodeGreyJpeg(c.width, c.height, c.noise, true, c.firstBit);
    const std::string refusal = RefusalOf(file);
    if (c.refusal == nullptr) {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
  }
}

TEST(HostilePicture, DamageInALargeSequentialJpegIsFoundBeforeItsPixels) {
  // 20 megapixels of flat grey take under 200 KB; "FF 00" pairs in the data make sixteen one
  // bits, which no code of the standard tables is.
  const Bytes whole = EncodeGreyJpeg(5000, 4000, false, false);
  for (std::size_t fromEnd : {std::size_t{40}, whole.size() / 2}) {
    Bytes damaged = whole;
    for (std::size_t i = 0; i < 8; ++i) damaged[damaged.size() - fromEnd + i] = i % 2 == 0 ? 0xFF : 0x00;
    const std::string refusal = RefusalOf(damaged);
    EXPECT_NE(refusal.find("Corrupt JPEG data"), std::string::npos) << fromEnd << ": " << refusal;
  }
  const PicturePtr p = Decode(whole);
  EXPECT_EQ(p->At(4999, 3999), ColorOf(128, 128, 128));
}

TEST(HostilePicture, APrefaultStopsWhenItsOwnerGivesUp) {
  constexpr std::size_t kBytes = std::size_t{256} << 20;
  void* buffer = AllocatePixels(kBytes);
  { const Prefault prefault(buffer, kBytes); }
  const long page = sysconf(_SC_PAGESIZE);
  std::vector<unsigned char> resident(kBytes / static_cast<std::size_t>(page));
  ASSERT_EQ(mincore(buffer, kBytes, resident.data()), 0);
  std::size_t in = 0;
  for (unsigned char r : resident) in += r & 1;
  FreePixels(buffer, kBytes);
  EXPECT_LT(in, resident.size() / 2) << "the prefault ran on after it was stopped";
}

TEST(HostilePicture, OnlyRegularFilesAreReadAsPictures) {
  test::TempDir dir;
  const fs::path fifo = dir.Path() / "fifo.bmp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path folder = dir.Path() / "folder.jpg";
  fs::create_directory(folder);
  const fs::path toZero = dir.Path() / "zero.jpg";
  fs::create_symlink("/dev/zero", toZero);
  for (const fs::path& p : {fifo, folder, toZero, fs::path("/dev/null")}) {
    try {
      LoadPicture(p);
      ADD_FAILURE() << p << " was read";
    } catch (const PictureError& e) {
      EXPECT_NE(MessageOf(e).find(p.string()), std::string::npos) << MessageOf(e);
    }
  }
}

// Each small file that stands for a huge canvas (or a reader's long walk) is refused before
// its pixels are allocated, or read whole; bench/load_picture measures the time and memory of
// each.
TEST(HostilePicture, SmallFilesStandingForHugeCanvasesAreRefusedOrRead) {
  const char* kCannotHold = "容不下文件头声明的";
  const std::map<std::string, std::string> refusedFor = {
      {"animated-canvas.webp", kCannotHold},  // the canvas
      {"animated-frame.webp", kCannotHold},   // the second frame, not only the first
      {"fax.tif", kCannotHold},
      {"one-bit.png", kCannotHold},
      {"long-strings.gif", kCannotHold},
      {"padded-progressive.jpg", kCannotHold},  // its comments do not count as picture data
      {"empty-chunks.png", "too many unknown chunks"},
  };
  for (const test::HostileFile& file : test::HostilePictureFiles()) {
    SCOPED_TRACE(file.name);
    const auto refused = refusedFor.find(file.name);
    try {
      const PicturePtr p = DecodePicture(file.bytes, file.name);
      EXPECT_EQ(refused, refusedFor.end()) << "read as " << p->Width() << " x " << p->Height();
      EXPECT_EQ(p->At(p->Width() - 1, p->Height() - 1), ColorOf(255, 255, 255));
    } catch (const PictureError& e) {
      ASSERT_NE(refused, refusedFor.end()) << MessageOf(e);
      EXPECT_NE(MessageOf(e).find(file.name), std::string::npos) << MessageOf(e);
      EXPECT_NE(MessageOf(e).find(refused->second), std::string::npos) << MessageOf(e);
    }
  }
}

// A file is read once, so one that shrinks while it is read is a cut file to the decoder: a
// 16-bit BMP (once read twice, header then pixels) cut anywhere is refused, never read past
// its end.
TEST(HostilePicture, A16BitBmpCutAnywhereIsRefused) {
  constexpr int kWidth = 37, kHeight = 23;
  Bytes bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 66, 0, 0, 0, 40, 0, 0, 0};
  const std::uint32_t rowBytes = (kWidth * 2 + 3) & ~3u;
  for (std::uint32_t v : {std::uint32_t{kWidth}, std::uint32_t{kHeight}}) {
    for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<unsigned char>((v >> (8 * i)) & 255));
  }
  bmp.insert(bmp.end(), {1, 0, 16, 0, 3, 0, 0, 0});  // 16 bits, bit fields
  bmp.resize(54, 0);
  for (std::uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu}) {
    for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<unsigned char>((mask >> (8 * i)) & 255));
  }
  for (std::uint32_t i = 0; i < rowBytes * kHeight; ++i) bmp.push_back(static_cast<unsigned char>(i * 37));
  ASSERT_EQ(DecodePicture(bmp, "whole.bmp")->Width(), kWidth);
  for (std::size_t length = 1; length < bmp.size(); length += 7) {
    SCOPED_TRACE(length);
    EXPECT_THROW(DecodePicture({bmp.data(), length}, "cut.bmp"), PictureError);
  }
}

}  // namespace
}  // namespace tarvel
