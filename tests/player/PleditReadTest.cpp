// pledit.txt as players read it, the same way on every path that reads a skin: the linter,
// the command line's preview (LoadPlayerSkin, RenderPlayer) and the desktop preview of a
// composition (PlayerSkinOf).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "preview/ComposedPlayerSkin.h"
#include "core/Contrast.h"
#include "core/PictureFile.h"
#include "core/PleditText.h"
#include "player/Lint.h"
#include "player/PlayerRender.h"
#include "player/PlayerSkin.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

constexpr Color kRed = ColorOf(0xFF, 0, 0);
constexpr Color kWhite255 = ColorOf(0xFF, 0xFF, 0xFF);
constexpr Color kNavy = ColorOf(0x10, 0x20, 0x30);

struct Case {
  const char* what;
  const char* text;
};
// Every file says Normal red, Current white, NormalBG (0x10, 0x20, 0x30).
const Case kCases[] = {
    {"as skins write it", "[Text]\nNormal=#FF0000\nCurrent=#FFFFFF\nNormalBG=#102030\n"},
    {"spaces around =", "[Text]\nNormal = #FF0000\nCurrent = #FFFFFF\nNormalBG = #102030\n"},
    {"tabs and blanks around keys and values", "[Text]\n\tNormal\t=\t#FF0000  \n  Current =#FFFFFF\nNormalBG= #102030\t\n"},
    {"no #, lower case, CRLF", "[text]\r\nnormal=ff0000\r\ncurrent=FFFFFF\r\nnormalbg=102030\r\n"},
    {"upper-case section and keys", "[TEXT]\nNORMAL=#FF0000\nCURRENT=#FFFFFF\nNORMALBG=#102030\n"},
    {"eight digits count by their first six", "[Text]\nNormal=#FF000080\nCurrent=#FFFFFFFF\nNormalBG=#10203000\n"},
    {"other sections and comments are not read",
     "[Other]\nNormal=#00FF00\n[Text]\n;Normal=#0000FF\nNormal=#FF0000\nCurrent=#FFFFFF\nNormalBG=#102030\n[More]\n"
     "NormalBG=#FFFFFF\n"},
};

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A skin of one plain main window and the pledit.txt, in a folder.
std::filesystem::path WriteSkin(const test::TempDir& dir, const std::string& pledit) {
  const auto folder = dir.Path() / "skin";
  std::filesystem::create_directory(folder);
  SavePicture(*test::MakePicture(275, 116, [](int, int) { return ColorOf(90, 90, 90); }),
              folder / SheetRowOf(SheetId::Main).file);
  std::ofstream(folder / kPleditFile, std::ios::binary) << pledit;
  return folder;
}

double Contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

TEST(PleditRead, LintPreviewAndDesktopPreviewReadTheSameColours) {
  // Relative luminance of (0x10, 0x20, 0x30): 0.2126 * 0.005182 + 0.7152 * 0.014444 + 0.0722 * 0.029557.
  const double navy = 0.2126 * 0.0051815 + 0.7152 * 0.0144438 + 0.0722 * 0.0295568;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const auto folder = WriteSkin(dir, c.text);

    // The linter, as tarvel-cli lint reads a folder.
    const LintReport report = LintSkin(ReadSkinFiles(folder));
    ASSERT_NE(report.Find("playlist Normal vs NormalBG"), nullptr);
    EXPECT_NEAR(report.Find("playlist Normal vs NormalBG")->ratio, Contrast(0.2126, navy), 1e-3) << LintTable(report);
    EXPECT_NEAR(report.Find("playlist Current vs NormalBG")->ratio, Contrast(1.0, navy), 1e-3);
    EXPECT_TRUE(report.Find("playlist Current vs NormalBG")->ok);

    // The preview, as tarvel-cli preview reads it: the list is filled with NormalBG and the
    // entries are drawn in Current (the first, playing) and Normal.
    const PlayerSkin loaded = LoadPlayerSkin(folder);
    ASSERT_TRUE(loaded.playlistColors.has_value());
    EXPECT_EQ(loaded.playlistColors->normal, kRed);
    EXPECT_EQ(loaded.playlistColors->current, kWhite255);
    EXPECT_EQ(loaded.playlistColors->normalBG, kNavy);
    const PicturePtr picture = RenderPlayer(loaded);
    EXPECT_EQ(picture->At(200, 2 * kPlayerWindowHeight + 20 + 54), kNavy);  // below the three entries
    // Anti-aliased red over the navy list stays far redder than green; white does not.
    bool red = false;
    for (int y = 2 * kPlayerWindowHeight + 20 + 16; y < 2 * kPlayerWindowHeight + 20 + 42 && !red; ++y)
      for (int x = 12; x < 255 && !red; ++x) red = Red(picture->At(x, y)) > Green(picture->At(x, y)) + 100;
    EXPECT_TRUE(red) << "the second and third entries are drawn in Normal";

    // The desktop preview of a composition carrying the same file.
    ComposedSkin composed{SkinSheets(), {{kPleditFile, Bytes(c.text)}}};
    const PlayerSkin shown = PlayerSkinOf(composed);
    ASSERT_TRUE(shown.playlistColors.has_value());
    EXPECT_EQ(shown.playlistColors->normal, kRed);
    EXPECT_EQ(shown.playlistColors->current, kWhite255);
    EXPECT_EQ(shown.playlistColors->normalBG, kNavy);
  }
}

// Keys the players cannot read keep the players' own colours, in the preview and in the
// linter alike; without a [Text] section nothing is read.
TEST(PleditRead, UnreadableKeysKeepThePlayersColours) {
  const struct {
    const char* what;
    const char* text;
    PlaylistColors expected;
  } cases[] = {
      {"not hex", "[Text]\nNormal=#GG0000\nNormalBG=#102030\n",
       {kDefaultPlaylistColors.normal, kDefaultPlaylistColors.current, kNavy, kDefaultPlaylistColors.selectedBG,
        kDefaultPlaylistColors.mbFG, kDefaultPlaylistColors.mbBG}},
      {"too short", "[Text]\nNormal=#FF00\nCurrent=#FFF\n", kDefaultPlaylistColors},
      {"no section", "Normal=#FF0000\nNormalBG=#102030\n", kDefaultPlaylistColors},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaylistColors read = ParsePleditText(c.text, kDefaultPlaylistColors);
    EXPECT_EQ(read.normal, c.expected.normal);
    EXPECT_EQ(read.current, c.expected.current);
    EXPECT_EQ(read.normalBG, c.expected.normalBG);
    SkinFileMap files;
    files[kPleditFile] = Bytes(c.text);
    const PlayerSkin skin = ReadPlayerSkin(files);
    ASSERT_TRUE(skin.playlistColors.has_value());
    EXPECT_EQ(skin.playlistColors->normalBG, c.expected.normalBG);
    const LintReport report = LintSkin(files);
    EXPECT_NEAR(report.Find("playlist Normal vs NormalBG")->ratio,
                ContrastRatio(c.expected.normal, c.expected.normalBG), 1e-9);
  }
}

// pledit.txt's rule for repeats: a [Text] given again continues it, a key given twice keeps
// its last value; names match without regard to case, and the file may start with a byte
// order mark or end its lines with CR LF.
TEST(PleditRead, RepeatedSectionsAndKeys) {
  const struct {
    const char* what;
    const char* text;
    Color normal, normalBG;
  } cases[] = {
      {"last key wins", "[Text]\nNormal=#110000\nnormal=#220000\n", ColorOf(0x22, 0, 0), kBlack},
      {"second [Text] continues", "[Text]\nNormal=#110000\n[Other]\nNormalBG=#000033\n[TEXT]\nNormalBG=#000044\n",
       ColorOf(0x11, 0, 0), ColorOf(0, 0, 0x44)},
      {"a malformed last value keeps the fallback", "[Text]\nNormal=#110000\nNormal=red\n",
       kDefaultPlaylistColors.normal, kBlack},
      {"byte order mark and CR LF", "\xEF\xBB\xBF[Text]\r\nNormal = #110000 \r\nNormalBG=#000044\r\n",
       ColorOf(0x11, 0, 0), ColorOf(0, 0, 0x44)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaylistColors read = ParsePleditText(c.text, kDefaultPlaylistColors);
    EXPECT_EQ(read.normal, c.normal);
    EXPECT_EQ(read.normalBG, c.normalBG);
  }
  EXPECT_EQ(ParsePleditFont("[Text]\nFont=Arial\n[Text]\nFont=Tahoma\n", "Default"), "Tahoma");
  EXPECT_EQ(ParsePleditFont("[Text]\nFont=Arial\nFont=\n", "Default"), "Default");
}

}  // namespace
}  // namespace tarvel
