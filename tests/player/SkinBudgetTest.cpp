// Skins downloaded from strangers: sheet bombs of every format, too many pixels in one
// archive, huge and sparse files, links, names that differ only in case and endless text
// lines are refused or read within the skin's budget (player/SkinFiles.h).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "player/PlayerSkin.h"
#include "player/SkinFiles.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// A square sheet just over the per-sheet limit, and one just within it.
constexpr int kOverSide = 2100;   // 4.41 megapixels
constexpr int kWithinSide = 2000;  // 4.00 megapixels
static_assert(static_cast<long long>(kOverSide) * kOverSide > kMaxSheetPixels);
static_assert(static_cast<long long>(kWithinSide) * kWithinSide <= kMaxSheetPixels);

Bytes Encoded(const QImage& image, const char* format, int quality = -1) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format, quality));
  return {data.begin(), data.end()};
}

// One colour, stored as small as the format allows: a few kilobytes that decode to megapixels.
Bytes PngBomb(int side) {
  QImage image(side, side, QImage::Format_Mono);
  image.fill(0);
  return Encoded(image, "PNG");
}
Bytes JpegBomb(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::gray);
  return Encoded(image, "JPG", 5);
}

// An 8-bit run-length BMP: every row is runs of 255 pixels of palette entry 0.
Bytes BmpBomb(int side) {
  Bytes data;
  for (int y = 0; y < side; ++y) {
    for (int left = side; left > 0; left -= 255) data.insert(data.end(), {static_cast<unsigned char>(std::min(left, 255)), 0});
    data.insert(data.end(), {0, 0});  // end of row
  }
  data.insert(data.end(), {0, 1});  // end of picture
  return test::BmpFile(side, side, 8, 1, {0, 0, 0, 0}, data);
}

// A GIF whose one frame fills the screen with colour 0, coded with LZW as a GIF encoder codes
// a run: each code stands for one pixel more than the one before, the table starting over
// when it is full.
Bytes GifBomb(int side) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  auto put16 = [&out](int v) { out.insert(out.end(), {static_cast<unsigned char>(v & 255), static_cast<unsigned char>(v >> 8)}); };
  put16(side);
  put16(side);
  out.insert(out.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});  // a two-colour table: black, white
  out.push_back(0x2C);
  put16(0), put16(0), put16(side), put16(side);
  out.push_back(0);
  constexpr int kMinCodeSize = 2, kClear = 4, kEnd = 5;
  out.push_back(kMinCodeSize);
  Bytes codes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  int width = kMinCodeSize + 1;
  auto putCode = [&](int code) {
    bits |= static_cast<std::uint32_t>(code) << bitCount;
    bitCount += width;
    while (bitCount >= 8) codes.push_back(bits & 255), bits >>= 8, bitCount -= 8;
  };
  long long left = static_cast<long long>(side) * side;
  putCode(kClear);
  int next = kEnd + 1, run = 1;  // the next table entry; the run the next code stands for
  while (left > 0) {
    const int length = static_cast<int>(std::min<long long>(run, left));
    putCode(length == 1 ? 0 : kEnd - 1 + length);  // the run of 1 is colour 0; runs of k >= 2 are codes 4 + k
    left -= length;
    ++run;
    // Each code adds a table entry; the width grows once an entry needs one more bit, and a
    // full table starts over.
    if (++next > (1 << width) && width < 12) ++width;
    if (next == 4096) {
      putCode(kClear);
      width = kMinCodeSize + 1, next = kEnd + 1, run = 1;
    }
  }
  putCode(kEnd);
  if (bitCount > 0) codes.push_back(bits & 255);
  for (std::size_t at = 0; at < codes.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
    out.push_back(static_cast<unsigned char>(n));
    out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at), codes.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

struct Bomb {
  const char* format;
  std::function<Bytes(int)> make;
};
const Bomb kBombs[] = {{"PNG", PngBomb}, {"JPEG", JpegBomb}, {"BMP", BmpBomb}, {"GIF", GifBomb}};

std::string TextOf(const Bytes& b) { return {b.begin(), b.end()}; }
Bytes BytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Each format's bomb is a small file whatever its format and whatever name it goes by: the
// photo limit would decode it, a sheet's limit refuses it from its header, and the skin
// reader leaves such a sheet out (as players leave out a sheet they cannot decode).
TEST(SkinBudget, SheetBombsOfEveryFormatAreLeftOut) {
  for (const Bomb& bomb : kBombs) {
    SCOPED_TRACE(bomb.format);
    const Bytes over = bomb.make(kOverSide);
    EXPECT_LT(over.size(), 100'000u);
    const PicturePtr asPhoto = DecodePicture(over, "photo");
    EXPECT_EQ(asPhoto->Width(), kOverSide);
    EXPECT_THROW(DecodePicture(over, "main.bmp", kMaxSheetPixels), PictureError);
    // After a limited read the photo limit holds again.
    EXPECT_EQ(DecodePicture(over, "photo")->Height(), kOverSide);

    SkinFileMap files = {{"main.bmp", over}, {"text.bmp", bomb.make(16)}};
    const PlayerSkin skin = ReadPlayerSkin(files);
    EXPECT_EQ(skin.Sheet(SheetId::Main), nullptr);
    EXPECT_TRUE(skin.Has(SheetId::Main));  // there, but unreadable
    ASSERT_NE(skin.Sheet(SheetId::Text), nullptr);
    EXPECT_EQ(skin.Sheet(SheetId::Text)->Width(), 16);
  }
}

// Fourteen sheets in one archive, each within the sheet limit: the skin's budget decodes as
// many as fit in kMaxSkinPixels and leaves the rest out; fourteen bombs leave nothing to read.
TEST(SkinBudget, AnArchiveOfBigSheetsStopsAtTheSkinsBudget) {
  test::TempDir dir;
  const Bytes within = PngBomb(kWithinSide);
  std::vector<ArchiveEntry> entries;
  for (std::size_t i = 0; i < kPlayerSheetCount; ++i) entries.push_back({kSheetTable[i].file, within});
  WriteFileBytes(EncodeSkinArchive(entries), dir.Path() / "big.wsz");
  const PlayerSkin big = LoadPlayerSkin(dir.Path() / "big.wsz");
  long long pixels = 0;
  int decoded = 0;
  for (const PicturePtr& sheet : big.sheets) {
    if (!sheet) continue;
    ++decoded;
    pixels += static_cast<long long>(sheet->Width()) * sheet->Height();
  }
  EXPECT_EQ(decoded, static_cast<int>(kMaxSkinPixels / (kWithinSide * kWithinSide)));
  EXPECT_LE(pixels, kMaxSkinPixels);

  const Bytes over = PngBomb(kOverSide);
  for (ArchiveEntry& e : entries) e.bytes = over;
  WriteFileBytes(EncodeSkinArchive(entries), dir.Path() / "bombs.wsz");
  EXPECT_THROW(LoadPlayerSkin(dir.Path() / "bombs.wsz"), SkinReadError);
}

// A folder is read as an archive is: only the files players read, each of at most
// kMaxSkinFileBytes; a 3 GiB sparse file beside the sheets is not opened, and one in a
// sheet's name makes the skin unreadable. Links are left out.
TEST(SkinBudget, FolderFilesAreCappedAndLinksNotFollowed) {
  test::TempDir dir;
  const fs::path skin = dir.Path() / "skin";
  fs::create_directory(skin);
  const Bytes sheet = EncodeBmp(*test::MakePicture(275, 116, [](int, int) { return kWhite; }));
  WriteFileBytes(sheet, skin / "main.bmp");
  std::ofstream(skin / "readme.txt") << "a skin";
  {
    std::ofstream(skin / "movie.avi");
  }
  fs::resize_file(skin / "movie.avi", std::uintmax_t{3} << 30);  // sparse: takes no disk space

  const SkinFileMap files = ReadSkinFiles(skin);
  EXPECT_EQ(files.size(), 1u);
  EXPECT_EQ(files.at("main.bmp"), sheet);

  const fs::path outside = dir.Path() / "secret.bmp";
  WriteFileBytes(sheet, outside);
  fs::create_symlink(outside, skin / "text.bmp");
  fs::create_symlink(dir.Path(), skin / "pledit.bmp");
  EXPECT_EQ(ReadSkinFiles(skin).count("text.bmp"), 0u);
  EXPECT_EQ(ReadSkinFiles(skin).count("pledit.bmp"), 0u);

  fs::rename(skin / "movie.avi", skin / "eqmain.bmp");
  EXPECT_THROW(ReadSkinFiles(skin), SkinReadError);
  fs::resize_file(skin / "eqmain.bmp", kMaxSkinFileBytes + 1);
  EXPECT_THROW(ReadSkinFiles(skin), SkinReadError);
  fs::resize_file(skin / "eqmain.bmp", 1000);
  EXPECT_EQ(ReadSkinFiles(skin).at("eqmain.bmp").size(), 1000u);
}

// Bytes this process has read from files so far.
std::uint64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

// A folder over its budget, by one file or by all together, is refused from the sizes of its
// files, before any is read: a downloaded skin of huge files costs nothing to refuse.
TEST(SkinBudget, AFolderOverItsBudgetIsRefusedBeforeAnythingIsRead) {
  constexpr std::uintmax_t kMiB = 1 << 20;
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    bool refused;
  } cases[] = {
      {"five sheets of 60 MiB", {{"main.bmp", 60 * kMiB}, {"eqmain.bmp", 60 * kMiB}, {"pledit.bmp", 60 * kMiB},
                                 {"text.bmp", 60 * kMiB}, {"volume.bmp", 60 * kMiB}}, true},
      {"a pledit.txt of 60 MiB", {{"main.bmp", 1000}, {"pledit.txt", 60 * kMiB}}, true},
      {"a region.txt just over its cap", {{"main.bmp", 1000}, {"region.txt", kMaxSkinTextBytes + 1}}, true},
      {"sheets over the total together", {{"main.bmp", kMaxSkinFileBytes}, {"eqmain.bmp", kMaxSkinFileBytes},
                                          {"text.bmp", kMaxSkinFileBytes}, {"volume.bmp", kMaxSkinFileBytes}}, true},
      {"within every cap", {{"main.bmp", 1000}, {"pledit.txt", kMaxSkinTextBytes}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    for (const auto& [name, size] : c.files) {
      std::ofstream(dir.Path() / name).put('x');
      fs::resize_file(dir.Path() / name, size);  // sparse: takes no disk space
    }
    const std::uint64_t before = BytesRead();
    if (c.refused) {
      EXPECT_THROW(ReadSkinFiles(dir.Path()), SkinReadError);
      EXPECT_LT(BytesRead() - before, std::uint64_t{1} << 20) << "the skin was read before it was refused";
    } else {
      EXPECT_EQ(ReadSkinFiles(dir.Path()).size(), c.files.size());
    }
  }
}

// Sets the size an archive entry declares, in its local and its central header, as a zip
// whose entry holds that many well-compressed bytes would: what a reader trusts before it
// unpacks the entry.
void DeclareEntrySize(Bytes& zip, const std::string& name, std::uint32_t size) {
  auto read16 = [&zip](std::size_t at) { return zip[at] | zip[at + 1] << 8; };
  auto put32 = [&zip, size](std::size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(size >> (8 * i));
  };
  int patched = 0;
  for (std::size_t at = 0; at + 46 < zip.size(); ++at) {
    if (zip[at] != 'P' || zip[at + 1] != 'K') continue;
    // Local header: name at 30, size at 22; central header: name at 46, size at 24.
    const bool local = zip[at + 2] == 3 && zip[at + 3] == 4, central = zip[at + 2] == 1 && zip[at + 3] == 2;
    if (!local && !central) continue;
    const std::size_t nameAt = at + (local ? 30 : 46);
    const std::size_t nameLength = static_cast<std::size_t>(read16(at + (local ? 26 : 28)));
    if (nameLength != name.size() || nameAt + nameLength > zip.size() ||
        !std::equal(name.begin(), name.end(), zip.begin() + static_cast<std::ptrdiff_t>(nameAt))) {
      continue;
    }
    put32(at + (local ? 22 : 24));
    ++patched;
  }
  ASSERT_EQ(patched, 2) << name;
}

// An archive's entries are chosen by name before they are unpacked: an entry players do not
// read costs nothing however large it is, while a skin file over the caps still makes the
// skin unreadable.
TEST(SkinBudget, ArchiveEntriesPlayersDoNotReadAreNotUnpacked) {
  test::TempDir dir;
  const Bytes sheet = EncodeBmp(*test::MakePicture(275, 116, [](int, int) { return kWhite; }));
  constexpr std::uint32_t kHuge = 0xF0000000;  // 3.75 GiB
  static_assert(kHuge > kMaxSkinTotalBytes);
  const struct {
    const char* huge;  // the entry that declares kHuge bytes
    bool readable;
  } cases[] = {
      {"movie.avi", true},
      {"skin/readme.txt", true},
      {"main.bmp.bak", true},
      {"text.bmp", false},
      {"skin/PLEDIT.TXT", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.huge);
    Bytes zip = EncodeSkinArchive(std::vector<ArchiveEntry>{{c.huge, BytesOf("x")}, {"main.bmp", sheet}});
    DeclareEntrySize(zip, c.huge, kHuge);
    const fs::path wsz = dir.Path() / ("huge" + std::to_string(n++) + ".wsz");
    WriteFileBytes(zip, wsz);
    if (c.readable) {
      const SkinFileMap files = ReadSkinFiles(wsz);
      EXPECT_EQ(files.size(), 1u);
      EXPECT_EQ(files.at("main.bmp"), sheet);
      EXPECT_EQ(ReadSkinArchiveFiles(zip, "huge.wsz").size(), 1u);
    } else {
      EXPECT_THROW(ReadSkinFiles(wsz), SkinReadError);
    }
  }
}

// Names that differ only in case, or a sheet as both .bmp and .png, keep the last one, as
// Webamp does: in archive order, and in a folder in byte order of the names (the order in
// which a folder is zipped for Webamp).
TEST(SkinBudget, DuplicateNamesKeepTheLastOne) {
  test::TempDir dir;
  const struct {
    const char* what;
    std::vector<std::string> names;  // in archive order; each file holds its own name
    std::string kept;                 // the name that is kept
    std::string keptFromFolder;
  } cases[] = {
      {"case only", {"main.bmp", "MAIN.BMP"}, "MAIN.BMP", "main.bmp"},
      {"case only, other order", {"MAIN.BMP", "main.bmp"}, "main.bmp", "main.bmp"},
      {"in a sub-folder", {"skin/Main.bmp", "main.bmp"}, "main.bmp", ""},
      {"png after bmp", {"main.bmp", "main.png"}, "main.png", "main.png"},
      {"bmp after png", {"Main.png", "main.bmp"}, "main.bmp", "main.bmp"},
      {"png after bmp, by name", {"main.png", "MAIN.BMP"}, "MAIN.BMP", "main.png"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ArchiveEntry> entries;
    for (const std::string& name : c.names) entries.push_back({name, BytesOf(name)});
    const fs::path wsz = dir.Path() / ("case" + std::to_string(n) + ".wsz");
    WriteFileBytes(EncodeSkinArchive(entries), wsz);
    const SkinFileMap fromArchive = ReadSkinFiles(wsz);
    ASSERT_EQ(fromArchive.size(), 1u);
    EXPECT_EQ(TextOf(fromArchive.begin()->second), c.kept);

    if (c.keptFromFolder.empty()) continue;
    const fs::path folder = dir.Path() / ("folder" + std::to_string(n++));
    fs::create_directory(folder);
    for (const std::string& name : c.names) std::ofstream(folder / name) << name;
    if (fs::directory_iterator(folder) == fs::directory_iterator()) continue;
    std::size_t distinct = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++distinct;
    if (distinct < c.names.size()) continue;  // a file system that ignores case holds one file
    const SkinFileMap fromFolder = ReadSkinFiles(folder);
    ASSERT_EQ(fromFolder.size(), 1u);
    EXPECT_EQ(TextOf(fromFolder.begin()->second), c.keptFromFolder);
  }
}

// Text files are read line by line up to kMaxTextLineBytes: a font name of megabytes is cut,
// the keys after it still count.
TEST(SkinBudget, TextLinesAreCut) {
  const std::string longName(3 * kMaxTextLineBytes, 'A');
  SkinFileMap files = {{"main.bmp", EncodeBmp(*test::MakePicture(4, 4, [](int, int) { return kWhite; }))},
                       {"pledit.txt", BytesOf("[Text]\r\nFont=" + longName + "\r\nNormal=#123456\r\n")}};
  const PlayerSkin skin = ReadPlayerSkin(files);
  EXPECT_LE(skin.playlistFont.size(), kMaxTextLineBytes);
  EXPECT_EQ(skin.playlistFont, std::string(kMaxTextLineBytes - 5, 'A'));
  ASSERT_TRUE(skin.playlistColors);
  EXPECT_EQ(skin.playlistColors->normal, ColorOf(0x12, 0x34, 0x56));

  const struct {
    std::string text;
    std::size_t cap;
    std::string expected;
  } cases[] = {
      {"short\nlines\n", 8, "short\nlines\n"},
      {"abcdefgh\r\nij", 4, "abcd\nij"},
      {"", 4, ""},
      {"\xE4\xB8\xAD\xE6\x96\x87", 4, "\xE4\xB8\xAD"},  // not inside a character
      {"x\n\n", 1, "x\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CapTextLines(c.text, c.cap), c.expected) << c.text;
}

}  // namespace
}  // namespace tarvel
