#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <span>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "core/Templates.h"
#include "skin/ComposeSkin.h"
#include "player/Lint.h"
#include "player/PlayerRender.h"
#include "player/PlayerRenderText.h"
#include "preview/ComposedPlayerSkin.h"
#include "player/PlayerSkin.h"
#include "player/StandInSheets.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

// Every pixel of a sheet names its sheet and its own coordinates, so that a pixel of the
// rendered windows tells where it was cut from.
Color Tag(int sheet, int x, int y) { return ColorOf(x & 255, y & 255, sheet * 16 + (x >> 8) * 4 + (y >> 8)); }

PlayerSkin TaggedSkin() {
  PlayerSkin skin;
  for (std::size_t i = 0; i < kPlayerSheetCount; ++i) {
    const SheetRow& sheetRow = kSheetTable[i];
    skin.sheets[i] = test::MakePicture(sheetRow.width, sheetRow.height,
                                       [i](int x, int y) { return Tag(static_cast<int>(i), x, y); });
  }
  return skin;
}

struct Cut {
  const char* what;
  int x, y;  // in the rendered picture
  SheetId sheet;
  int sx, sy;  // where players cut that pixel from
};

// Places of the classic layout: the windows at y = 0, 116 and 232, the main window focused,
// a track at 1:23 of 2:00, volume 78, balance 0, every equalizer slider at 50.
const Cut kNormalCuts[] = {
    {"active main title bar", 0, 0, SheetId::TitleBar, 27, 0},
    {"clutter bar", 10, 22, SheetId::TitleBar, 304, 0},
    {"minute tens: 0", 48, 26, SheetId::Numbers, 0, 0},
    {"minute units: 1", 60, 26, SheetId::Numbers, 9, 0},
    {"second tens: 2", 78, 26, SheetId::Numbers, 18, 0},
    {"second units: 3", 90, 26, SheetId::Numbers, 27, 0},
    {"play indicator", 27, 28, SheetId::PlayPause, 1, 0},
    {"strip left of it", 24, 28, SheetId::PlayPause, 36, 0},
    {"the strip covers the indicator's first column", 26, 28, SheetId::PlayPause, 38, 0},
    {"mono, off", 212, 41, SheetId::MonoStereo, 29, 12},
    {"stereo, on", 239, 41, SheetId::MonoStereo, 0, 0},
    {"kbps: 1", 111, 43, SheetId::Text, 5, 6},
    {"volume frame 22 of 28", 107, 57, SheetId::Volume, 0, 315},
    {"balance frame 0, cut from x 9", 177, 57, SheetId::Balance, 9, 0},
    {"balance knob in the middle", 189, 58, SheetId::Balance, 15, 422},
    {"equalizer toggle, on", 219, 58, SheetId::ShuffleRepeat, 0, 73},
    {"playlist toggle, on", 242, 58, SheetId::ShuffleRepeat, 23, 73},
    {"position groove", 16, 72, SheetId::PositionBar, 0, 0},
    {"position thumb at 69 %", 16 + 151, 72, SheetId::PositionBar, 248, 0},
    {"previous", 16, 88, SheetId::ControlButtons, 0, 0},
    {"next, 22 wide", 108, 88, SheetId::ControlButtons, 92, 0},
    {"eject, a row lower", 136, 89, SheetId::ControlButtons, 114, 0},
    {"shuffle", 164, 89, SheetId::ShuffleRepeat, 28, 0},
    {"repeat", 210, 89, SheetId::ShuffleRepeat, 0, 0},
    {"main background", 5, 20, SheetId::Main, 5, 20},
    {"inactive equalizer title", 0, 116, SheetId::Equalizer, 0, 149},
    {"equalizer on", 14, 116 + 18, SheetId::Equalizer, 69, 119},
    {"auto off", 40, 116 + 18, SheetId::Equalizer, 36, 119},
    {"presets", 217, 116 + 18, SheetId::Equalizer, 224, 164},
    {"graph background", 86, 116 + 17, SheetId::Equalizer, 0, 294},
    {"flat curve in the middle row", 88, 116 + 17 + 9, SheetId::Equalizer, 115, 294 + 9},
    {"preamp frame 14: second row", 21, 116 + 38, SheetId::Equalizer, 13, 164 + 65},
    {"band knob, 25 rows down", 79, 116 + 38 + 25, SheetId::Equalizer, 0, 164},
    {"last band", 240, 116 + 38, SheetId::Equalizer, 13, 164 + 65},
    {"inactive playlist corner", 0, 232, SheetId::Playlist, 0, 21},
    {"top spacer", 25, 232, SheetId::Playlist, 127, 21},
    {"top fill", 37, 232, SheetId::Playlist, 127, 21},
    {"playlist title, centred", 87, 232, SheetId::Playlist, 26, 21},
    {"right top corner", 250, 232, SheetId::Playlist, 153, 21},
    {"left tile, second copy", 0, 232 + 20 + 29, SheetId::Playlist, 0, 42},
    {"right tile", 255, 252, SheetId::Playlist, 31, 42},
    {"scroll handle", 260, 252, SheetId::Playlist, 52, 53},
    {"bottom left", 0, 310, SheetId::Playlist, 0, 72},
    {"bottom right", 125, 310, SheetId::Playlist, 126, 72},
    {"running time: 0", 132, 320, SheetId::Text, 0, 6},
    {"small clock: minute units 1", 125 + 66 + 12, 310 + 23, SheetId::Text, 5, 6},
};

const Cut kShadeCuts[] = {
    {"active main bar", 0, 0, SheetId::TitleBar, 27, 29},
    {"its shade button", 254, 3, SheetId::TitleBar, 0, 27},
    {"small clock: second units 3", 127 + 25, 4, SheetId::Text, 15, 6},
    {"position groove", 226, 4, SheetId::TitleBar, 0, 36},
    {"inactive equalizer bar", 0, 14, SheetId::EqualizerShade, 0, 15},
    {"inactive playlist bar", 0, 28, SheetId::Playlist, 72, 42},
    {"its right end", 225, 28, SheetId::Playlist, 99, 57},
};

void ExpectCuts(const Picture& picture, std::span<const Cut> cuts) {
  for (const Cut& cut : cuts) {
    EXPECT_EQ(picture.At(cut.x, cut.y), Tag(static_cast<int>(cut.sheet), cut.sx, cut.sy)) << cut.what;
  }
}

TEST(PlayerRender, CutsEverySpriteWherePlayersDo) {
  const PlayerSkin skin = TaggedSkin();
  const PicturePtr normal = RenderPlayer(skin);
  ASSERT_EQ(normal->Width(), 275);
  ASSERT_EQ(normal->Height(), 348);
  ExpectCuts(*normal, kNormalCuts);

  PlayerState shade;
  shade.shade = true;
  const PicturePtr shaded = RenderPlayer(skin, shade);
  ASSERT_EQ(shaded->Width(), 275);
  ASSERT_EQ(shaded->Height(), 42);
  ExpectCuts(*shaded, kShadeCuts);
}

TEST(PlayerRender, StateMovesDigitsLevelsSlidersAndFocus) {
  const PlayerSkin skin = TaggedSkin();
  PlayerState state;
  state.elapsedSeconds = 9 * 60 + 47;
  state.volume = 100;
  state.balance = -100;
  state.preamp = 100;
  state.bands[0] = 100;
  state.bands[9] = 0;
  state.focused = PlayerWindow::Playlist;
  const Cut cuts[] = {
      {"inactive main title bar", 0, 0, SheetId::TitleBar, 27, 15},
      {"minute units: 9", 60, 26, SheetId::Numbers, 81, 0},
      {"second units: 7", 90, 26, SheetId::Numbers, 63, 0},
      {"volume frame 28", 107, 57, SheetId::Volume, 0, 405},
      // volume.bmp has no knob rows: the level shows in the frame alone.
      {"no volume knob over frame 28", 107 + 51, 58, SheetId::Volume, 51, 406},
      {"balance frame 27", 177, 57, SheetId::Balance, 9, 405},
      {"balance knob at the left end", 177, 58, SheetId::Balance, 15, 422},
      {"preamp frame 27", 21, 116 + 38, SheetId::Equalizer, 13 + 13 * 15, 164 + 65},
      {"preamp knob at the top", 22, 116 + 38, SheetId::Equalizer, 0, 164},
      {"last band frame 0", 240, 116 + 38, SheetId::Equalizer, 13, 164},
      {"last band knob at the bottom", 241, 116 + 38 + 51, SheetId::Equalizer, 0, 164},
      {"preamp line at the bottom row", 86 + 50, 116 + 17 + 18, SheetId::Equalizer, 50, 314},
      {"curve starts in the top row", 86 + 2, 116 + 17, SheetId::Equalizer, 115, 294},
      {"curve ends in the bottom row, 108 further", 86 + 2 + 108, 116 + 17 + 18, SheetId::Equalizer, 115, 312},
      {"active playlist corner", 0, 232, SheetId::Playlist, 0, 0},
  };
  ExpectCuts(*RenderPlayer(skin, state), cuts);
}

TEST(PlayerRender, MissingSheetsComeFromStandInsAndScaleRepeatsPixels) {
  PlayerSkin skin;
  skin.sheets[static_cast<std::size_t>(SheetId::Main)] = SolidPicture(275, 116, kPureRed);
  const PicturePtr one = RenderPlayer(skin);
  // No title bar or equalizer sheet: their stand-ins, grey faces with the templates' glyphs,
  // cover the window as a player's default skin would.
  ASSERT_TRUE(StandInSheet(SheetId::TitleBar));
  EXPECT_EQ(one->At(0, 0), StandInSheet(SheetId::TitleBar)->At(27, 0));
  EXPECT_EQ(one->At(0, 116), StandInSheet(SheetId::Equalizer)->At(0, 149));
  EXPECT_EQ(one->At(100, 20), kPureRed);  // the main window's own background
  // No text.bmp: the song title's cells come from the fallback font, green on black.
  ASSERT_TRUE(FallbackTextFont());
  int black = 0, green = 0;
  for (int x = 111; x < 111 + 154; ++x) {
    for (int y = 27; y < 27 + 6; ++y) {
      const Color c = one->At(x, y);
      EXPECT_TRUE(c == kBlack || c == ColorOf(0, 226, 0)) << x << "," << y;
      black += c == kBlack;
      green += c == ColorOf(0, 226, 0);
    }
  }
  EXPECT_GT(green, 0);
  EXPECT_GT(black, green);
  EXPECT_EQ(one->At(20, 260), kBlack);          // the list keeps the players' background

  const PicturePtr two = RenderPlayer(TaggedSkin(), {}, 2);
  const PicturePtr single = RenderPlayer(TaggedSkin());
  ASSERT_EQ(two->Width(), 550);
  ASSERT_EQ(two->Height(), 696);
  for (const auto& [x, y] : {std::pair{0, 0}, {61, 27}, {274, 347}, {130, 200}}) {
    for (int d = 0; d < 4; ++d) EXPECT_EQ(two->At(2 * x + d % 2, 2 * y + d / 2), single->At(x, y));
  }
}

// A pixel of anti-aliased text between a text colour and the background: each channel
// between the two (the blend's rounding may go one level past the darker one).
bool Between(Color c, Color text, Color background) {
  auto in = [](int v, int a, int b) { return v >= std::min(a, b) - 1 && v <= std::max(a, b); };
  return in(Red(c), Red(text), Red(background)) && in(Green(c), Green(text), Green(background)) &&
         in(Blue(c), Blue(text), Blue(background));
}

// The entries are drawn in a system font (what the pixels are depends on the fonts installed),
// so this checks their structure: pledit.txt's colours, anti-aliased towards the background,
// the playing entry in its own colour, each entry in its 13-pixel row, the durations
// right-aligned 3 pixels from the list's edge and a long title cut before them.
TEST(PlayerRender, PlaylistEntriesUsePleditColours) {
  PlayerSkin skin = TaggedSkin();
  const Color normal = ColorOf(200, 20, 30), current = ColorOf(40, 250, 60), background = ColorOf(7, 8, 9);
  skin.playlistColors = PlaylistColors{normal, current, background, ColorOf(10, 11, 12), 0, 0};
  const PicturePtr picture = RenderPlayer(skin);
  int solidCurrent = 0, solidNormal = 0, blended = 0, other = 0;
  std::array<int, 3> rowInk{};
  int rightmostInk = 0;
  for (int y = 252; y < 310; ++y) {
    for (int x = 12; x < 255; ++x) {
      const Color c = picture->At(x, y);
      if (c == background) continue;
      const int row = (y - 255) / 13;
      const bool playing = y >= 255 && row == 0;
      solidCurrent += c == current;
      solidNormal += c == normal;
      if (c != current && c != normal) {
        blended += Between(c, playing ? current : normal, background);
        other += !Between(c, playing ? current : normal, background);
      }
      if (y >= 255 && row < 3) ++rowInk[static_cast<std::size_t>(row)];
      rightmostInk = std::max(rightmostInk, x);
      EXPECT_TRUE(y >= 255 && y < 255 + 3 * 13) << "ink outside the three rows at " << x << "," << y;
    }
  }
  EXPECT_GT(solidCurrent + solidNormal + blended, 300);
  EXPECT_EQ(other, 0);
  for (int ink : rowInk) EXPECT_GT(ink, 40);
  EXPECT_LE(rightmostInk, 255 - 3);
  EXPECT_GE(rightmostInk, 255 - 6);
  // The long third title is cut: its row has about as much ink as the first.
  EXPECT_LT(rowInk[2], 2 * rowInk[0]);
}

// At scale 2 the entries are drawn as Chromium draws them at a device pixel ratio of 2: at full
// resolution, not as the scale-1 text with each pixel repeated. Everything else is the scale-1
// picture enlarged; the entries keep their rows, colours and right edge, twice as large, and
// cover about four times the area.
TEST(PlayerRender, PlaylistEntriesAtScaleTwoAreSharp) {
  if (!PlaylistFont::For("Arial")->Valid()) GTEST_SKIP() << "no system font: the entries use the bitmap font";
  PlayerSkin skin = TaggedSkin();
  const Color normal = ColorOf(200, 20, 30), current = ColorOf(40, 250, 60), background = ColorOf(7, 8, 9);
  skin.playlistColors = PlaylistColors{normal, current, background, ColorOf(10, 11, 12), 0, 0};
  const PicturePtr one = RenderPlayer(skin), two = RenderPlayer(skin, {}, 2);
  ASSERT_EQ(two->Width(), 2 * one->Width());
  ASSERT_EQ(two->Height(), 2 * one->Height());
  auto inList = [](int x, int y) { return x >= 12 && x < 255 && y >= 252 && y < 310; };
  auto ink = [&](const Picture& p, int x, int y) {  // how far towards the text colour, 0..1
    const Color c = p.At(x, y), text = (y / (p.Width() / 275) - 255) / 13 == 0 ? current : normal;
    return static_cast<double>(Green(c) - Green(background)) / (Green(text) - Green(background));
  };
  double inkOne = 0, inkTwo = 0;
  int mixedBlocks = 0, rightmostInk = 0;
  for (int y = 0; y < one->Height(); ++y) {
    for (int x = 0; x < one->Width(); ++x) {
      const Color block[] = {two->At(2 * x, 2 * y), two->At(2 * x + 1, 2 * y), two->At(2 * x, 2 * y + 1),
                             two->At(2 * x + 1, 2 * y + 1)};
      if (!inList(x, y)) {
        for (Color c : block) ASSERT_EQ(c, one->At(x, y)) << x << "," << y;
        continue;
      }
      mixedBlocks += block[0] != block[1] || block[0] != block[2] || block[0] != block[3];
      inkOne += one->At(x, y) == background ? 0 : ink(*one, x, y);
      for (int d = 0; d < 4; ++d) {
        const int bx = 2 * x + d % 2, by = 2 * y + d / 2;
        const Color c = two->At(bx, by);
        if (c == background) continue;
        const bool playing = by >= 2 * 255 && by < 2 * (255 + 13);
        EXPECT_TRUE(Between(c, playing ? current : normal, background)) << bx << "," << by;
        EXPECT_TRUE(by >= 2 * 255 && by < 2 * (255 + 3 * 13)) << "ink outside the three rows at " << bx << "," << by;
        inkTwo += ink(*two, bx, by);
        rightmostInk = std::max(rightmostInk, bx);
      }
    }
  }
  EXPECT_GT(mixedBlocks, 200);
  EXPECT_GT(inkTwo, 3 * inkOne);
  EXPECT_LT(inkTwo, 5 * inkOne);
  EXPECT_LE(rightmostInk, 2 * (255 - 3));
  EXPECT_GE(rightmostInk, 2 * (255 - 6));
}

// Chromium takes a font fontconfig offers for a name only when it is that family or a
// metric-compatible replacement: Arial may be Liberation Sans, but Helvetica's alias (Nimbus
// Sans, where installed) is passed over for the next family of Webamp's list, Arial. A name
// no font answers to falls through the same way.
TEST(PlaylistText, FontNamesResolveAsChromiumResolvesThem) {
  const std::string arial = PlaylistFont::For("Arial")->Family();
  if (arial != "Liberation Sans") GTEST_SKIP() << "Arial is " << arial << " here, not Liberation Sans";
  for (const char* name : {"Helvetica", "helvetica", "Liberation Sans", "Arimo", "No Such Font 123"}) {
    EXPECT_EQ(PlaylistFont::For(name)->Family(), "Liberation Sans") << name;
  }
}

TEST(PleditText, ReadsTheFont) {
  EXPECT_EQ(ParsePleditFont("[Text]\nNormal=#00FF00\nFont = Tahoma \r\n", "Arial"), "Tahoma");
  EXPECT_EQ(ParsePleditFont("[Text]\nFont=\n", "Arial"), "Arial");
  EXPECT_EQ(ParsePleditFont("", "Arial"), "Arial");
}

// Text in the same font twice gives the same pixels, and the glyph cache does not change them.
TEST(PlayerRender, PlaylistTextIsDeterministic) {
  PlayerSkin skin = TaggedSkin();
  skin.playlistColors = kDefaultPlaylistColors;
  const PicturePtr first = RenderPlayer(skin);
  EXPECT_EQ(RenderPlayer(skin)->Pixels(), first->Pixels());
  PlayerState state;
  state.playlist.push_back({"Ünïcödé — 皮肤 title", 59});
  EXPECT_NE(RenderPlayer(skin, state)->Pixels(), first->Pixels());
  EXPECT_EQ(RenderPlayer(skin)->Pixels(), first->Pixels());
}

// Glyph outlines are filled with Skia's analytic coverage: edge ends snapped to quarter rows,
// areas turned into alpha in 16.16 fixed point and 8-bit steps, so that a three-quarter pixel is
// 191 in the walk of a convex outline and 192 in the general one, and a rectangle three pixels
// wide or more is filled by its float area, truncated.
TEST(PlaylistText, PolygonCoverageFollowsSkiasAnalyticArithmetic) {
  struct Case {
    const char* name;
    std::vector<std::array<double, 2>> polygon;
    std::array<int, 8> expected;  // rows of 4 pixels, y = 0 then y = 1
  };
  const std::vector<Case> cases = {
      {"whole square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {255, 255, 0, 0, 255, 255, 0, 0}},
      {"column across two pixels", {{0.5, 0}, {1.5, 0}, {1.5, 1}, {0.5, 1}}, {128, 128, 0, 0, 0, 0, 0, 0}},
      {"rows snapped to 0.25..1.75", {{0, 0.3}, {1, 0.3}, {1, 1.8}, {0, 1.8}}, {191, 0, 0, 0, 191, 0, 0, 0}},
      {"diagonal half", {{0, 0}, {2, 0}, {0, 2}}, {255, 128, 0, 0, 128, 0, 0, 0}},
      {"reversed winding", {{0, 0}, {0, 2}, {2, 0}}, {255, 128, 0, 0, 128, 0, 0, 0}},
      {"wide rectangle by float area", {{0.5, 0.25}, {3.5, 0.25}, {3.5, 2}, {0.5, 2}},
       {95, 191, 191, 95, 127, 255, 255, 127}},
      {"frame around a hole, not convex",
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {0.5, 0.5}, {0.5, 1.5}, {1.5, 1.5}, {1.5, 0.5}, {0.5, 0.5}},
       {192, 192, 0, 0, 192, 192, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> coverage = PolygonCoverage(c.polygon, 4, 2);
    ASSERT_EQ(coverage.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(coverage[i], c.expected[i]) << c.name << ", pixel " << i;
  }
}

// The mask gamma against alphas measured in Chromium's screenshots of Webamp's list: light
// text gains weight, dark text loses a little at high coverage; the step follows red and green,
// so a blue text colour takes the table of its red and green.
TEST(PlaylistText, MaskGammaMatchesChromiumsAlphas) {
  struct Case {
    Color text;
    int coverage, alpha;
  };
  const std::vector<Case> cases = {
      {ColorOf(0xFF, 0xFF, 0xFA), 0, 0},    {ColorOf(0xFF, 0xFF, 0xFA), 32, 44},  {ColorOf(0xFF, 0xFF, 0xFA), 100, 116},
      {ColorOf(0xFF, 0xFF, 0xFA), 128, 143}, {ColorOf(0xFF, 0xFF, 0xFA), 204, 211}, {ColorOf(0xFF, 0xFF, 0xFA), 255, 255},
      {kBlack, 32, 32},                      {kBlack, 100, 98},                     {kBlack, 160, 156},
      {kBlack, 204, 198},                    {ColorOf(0x19, 0x19, 0xFF), 128, 125}, {ColorOf(0x19, 0x19, 0xFF), 204, 198},
      {ColorOf(0x59, 0x59, 0xED), 108, 111}, {ColorOf(0x59, 0x59, 0xED), 204, 206}, {ColorOf(0xC0, 0xC0, 0xC0), 128, 138},
      {ColorOf(0xC0, 0xC0, 0xC0), 204, 210}, {ColorOf(0x00, 0xFF, 0x00), 100, 108}, {ColorOf(0x30, 0x30, 0x30), 108, 109},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextMaskAlpha(c.text, c.coverage), c.alpha)
        << std::hex << Red(c.text) << Green(c.text) << Blue(c.text) << std::dec << " at " << c.coverage;
  }
}

TEST(PleditText, ReadsColoursAndKeepsTheFallbackForTheRest) {
  const PlaylistColors colors = ParsePleditText(
      "[Text]\r\nnormal=#102030\nCurrent = 405060\nNormalBG=#GGGGGG\nSelectedBG=#0a0B0c\n", kDefaultPlaylistColors);
  EXPECT_EQ(colors.normal, ColorOf(0x10, 0x20, 0x30));
  EXPECT_EQ(colors.current, ColorOf(0x40, 0x50, 0x60));
  EXPECT_EQ(colors.normalBG, kDefaultPlaylistColors.normalBG);
  EXPECT_EQ(colors.selectedBG, ColorOf(10, 11, 12));
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The same skin in memory, in a folder with upper-case names and in an archive draws the same
// windows and gets the same lint report.
TEST(PlayerSkin, FolderArchiveAndMemoryGiveTheSamePicture) {
  SkinRequest request = test::RequestFor(test::PatternPicture(), 10, 20);
  request.name = "preview";
  request.completeSkin = true;
  const ComposedSkin composed = ComposeSkin(request, StandardTemplates(), [](BuildStep) {});
  const PicturePtr fromMemory = RenderPlayer(PlayerSkinOf(composed));

  test::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "skin";
  std::filesystem::create_directory(folder);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kSkinSheetCount; ++i) {
    names.push_back(Upper(kSheetTable[i].file));
    SavePicture(*composed.sheets[kSheetTable[i].id].Image(), folder / names.back());
  }
  for (const SkinFile& file : composed.extraFiles) {
    names.push_back(file.name);
    WriteFileBytes(file.bytes, folder / file.name);
  }
  WriteSkinArchive(folder, names, dir.Path() / "skin.wsz");

  EXPECT_EQ(RenderPlayer(LoadPlayerSkin(folder))->Pixels(), fromMemory->Pixels());
  EXPECT_EQ(RenderPlayer(LoadPlayerSkin(dir.Path() / "skin.wsz"))->Pixels(), fromMemory->Pixels());
  const std::string report = LintTable(LintSkin(PlayerSkinOf(composed)));
  EXPECT_EQ(LintTable(LintSkin(ReadSkinFiles(folder))), report);
  EXPECT_EQ(LintTable(LintSkin(ReadSkinFiles(dir.Path() / "skin.wsz"))), report);
  EXPECT_THROW(LoadPlayerSkin(dir.Path() / "absent"), std::runtime_error);
  EXPECT_THROW(LoadPlayerSkin(folder / "pledit.txt"), std::runtime_error);  // not an archive
  EXPECT_THROW(LoadPlayerSkin(dir.Path()), std::runtime_error);  // a folder without sheets

  // The same sheets as PNG files (as skins that ship with Linux players keep them), and the
  // same folder with each BMP replaced by a PNG of the same name.
  const std::filesystem::path png = dir.Path() / "png";
  std::filesystem::create_directory(png);
  for (std::size_t i = 0; i < kSkinSheetCount; ++i) {
    const PicturePtr kept = composed.sheets[kSheetTable[i].id].Image();
    const Picture& sheet = *kept;
    QImage image(sheet.Width(), sheet.Height(), QImage::Format_RGB32);
    for (int y = 0; y < sheet.Height(); ++y)
      for (int x = 0; x < sheet.Width(); ++x) {
        const Color c = sheet.At(x, y);
        image.setPixel(x, y, qRgb(Red(c), Green(c), Blue(c)));
      }
    std::string name = kSheetTable[i].file;
    name.replace(name.size() - 3, 3, "png");
    ASSERT_TRUE(image.save(QString::fromStdString((png / name).string()), "PNG"));
  }
  for (const SkinFile& file : composed.extraFiles) WriteFileBytes(file.bytes, png / file.name);
  const PlayerSkin fromPng = LoadPlayerSkin(png);
  EXPECT_EQ(fromPng.sheetFiles[static_cast<std::size_t>(SheetId::Main)], "main.png");
  const PicturePtr pngPicture = RenderPlayer(fromPng);
  int differ = 0;
  for (int y = 0; y < fromMemory->Height(); ++y)
    for (int x = 0; x < fromMemory->Width(); ++x)
      if (pngPicture->At(x, y) != fromMemory->At(x, y) && differ++ < 5) ADD_FAILURE() << x << "," << y;
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(LintTable(LintSkin(fromPng)).find("main.bmp"), std::string::npos);
}

std::vector<unsigned char> PngBytes(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "PNG"));
  return {data.begin(), data.end()};
}

// A PNG sheet's transparent pixels show what lies beneath, as in Chromium, where sprites are
// CSS backgrounds: the main window's background over the page behind the windows, a button
// over the main window's background. Partly transparent pixels blend as Skia does (values from
// Webamp's screenshots: its premultiplied colour plus the pixel beneath times (256 - a) / 256).
TEST(PlayerRender, TransparentPngPixelsShowWhatLiesBeneath) {
  const QRgb grey = qRgb(100, 110, 120);
  QImage main(275, 116, QImage::Format_ARGB32);
  main.fill(grey);
  QImage buttons(136, 36, QImage::Format_ARGB32);
  buttons.fill(qRgb(0, 0, 255));
  const struct {
    const char* what;
    QImage* sheet;
    int sheetX, sheetY;
    QRgb stored;
    int x, y;  // where the pixel shows
    Color expected;
  } cases[] = {
      {"transparent background", &main, 5, 60, qRgba(255, 255, 255, 0), 5, 60, kPlayerBackdrop},
      {"half red background", &main, 270, 60, qRgba(255, 0, 0, 128), 270, 60, ColorOf(149, 21, 21)},
      {"teal background at 203", &main, 200, 84, qRgba(10, 200, 180, 203), 200, 84, ColorOf(16, 167, 151)},
      {"transparent button", &buttons, 0, 0, qRgba(0, 0, 255, 0), 16, 88, ColorOf(100, 110, 120)},
      {"half white button", &buttons, 1, 0, qRgba(255, 255, 255, 128), 17, 88, ColorOf(178, 183, 188)},
  };
  for (const auto& c : cases) c.sheet->setPixel(c.sheetX, c.sheetY, c.stored);
  const PlayerSkin skin = ReadPlayerSkin({{"main.png", PngBytes(main)}, {"cbuttons.png", PngBytes(buttons)}});
  const PicturePtr picture = RenderPlayer(skin);
  for (const auto& c : cases) {
    const Color got = picture->At(c.x, c.y);
    EXPECT_EQ(got, c.expected) << c.what << ": " << Red(got) << "," << Green(got) << "," << Blue(got);
  }
  EXPECT_EQ(picture->At(6, 60), ColorOf(100, 110, 120));  // opaque pixels as stored
  EXPECT_EQ(picture->At(18, 88), ColorOf(0, 0, 255));
}

// What players read beyond the sheets: nums_ex.bmp for the time, volume.bmp for a missing
// balance.bmp, the stand-in for a missing sheet, and region.txt's outlines.
TEST(PlayerRender, ReadsWhatPlayersRead) {
  constexpr int kDigitsWithMinusTag = 15;
  const struct {
    const char* what;
    std::function<void(PlayerSkin&)> change;
    std::vector<std::pair<std::array<int, 2>, Color>> pixels;  // at (x, y) in the picture
  } cases[] = {
      // The time counts up: Webamp draws no sign, the main window shows.
      {"nothing in the minus sign's place", [](PlayerSkin&) {},
       {{{38, 32}, Tag(static_cast<int>(SheetId::Main), 38, 32)}, {{42, 32}, Tag(static_cast<int>(SheetId::Main), 42, 32)}}},
      // In silence: viscolor.txt's first colour, its second at even columns of odd rows.
      {"the visualiser in silence",
       [](PlayerSkin& skin) {
         skin.visBackground = ColorOf(1, 2, 3);
         skin.visDots = ColorOf(200, 201, 202);
       },
       {{{24, 43}, ColorOf(1, 2, 3)},
        {{24, 44}, ColorOf(200, 201, 202)},
        {{25, 44}, ColorOf(1, 2, 3)},
        {{98, 58}, ColorOf(200, 201, 202)},
        {{99, 58}, ColorOf(1, 2, 3)},
        {{23, 44}, Tag(static_cast<int>(SheetId::Main), 23, 44)},
        {{100, 44}, Tag(static_cast<int>(SheetId::Main), 100, 44)},
        {{24, 59}, Tag(static_cast<int>(SheetId::Main), 24, 59)}}},
      {"nums_ex.bmp wins over numbers.bmp",
       [](PlayerSkin& skin) {
         skin.digitsWithMinus = test::MakePicture(108, 13, [](int x, int y) { return Tag(kDigitsWithMinusTag, x, y); });
       },
       {{{48, 26}, Tag(kDigitsWithMinusTag, 0, 0)},
        {{60, 26}, Tag(kDigitsWithMinusTag, 9, 0)},
        {{90, 38}, Tag(kDigitsWithMinusTag, 27, 12)},
        {{38, 26}, Tag(static_cast<int>(SheetId::Main), 38, 26)},
        {{46, 38}, Tag(static_cast<int>(SheetId::Main), 46, 38)}}},
      {"nums_ex.bmp without numbers.bmp",
       [](PlayerSkin& skin) {
         skin.digitsWithMinus = test::MakePicture(108, 13, [](int x, int y) { return Tag(kDigitsWithMinusTag, x, y); });
         skin.sheets[static_cast<std::size_t>(SheetId::Numbers)] = nullptr;
       },
       {{{78, 26}, Tag(kDigitsWithMinusTag, 18, 0)}}},
      {"balance from volume.bmp, frames from x 0, with its knob",
       [](PlayerSkin& skin) {
         skin.sheets[static_cast<std::size_t>(SheetId::Balance)] = nullptr;
         skin.sheets[static_cast<std::size_t>(SheetId::Volume)] =
             test::MakePicture(68, 433, [](int x, int y) { return Tag(static_cast<int>(SheetId::Volume), x, y); });
       },
       {{{177, 57}, Tag(static_cast<int>(SheetId::Volume), 0, 0)},
        {{188, 57}, Tag(static_cast<int>(SheetId::Volume), 11, 0)},
        {{189, 58}, Tag(static_cast<int>(SheetId::Volume), 15, 422)}}},
      {"a missing cbuttons.bmp is drawn from its stand-in",
       [](PlayerSkin& skin) { skin.sheets[static_cast<std::size_t>(SheetId::ControlButtons)] = nullptr; },
       {{{16, 88}, StandInSheet(SheetId::ControlButtons)->At(0, 0)},
        {{50, 95}, StandInSheet(SheetId::ControlButtons)->At(34, 7)}}},
      {"region.txt cuts the main window's corners and the equalizer's bottom",
       [](PlayerSkin& skin) {
         skin.region = ParseRegionText(
             "[Normal]\nNumPoints=8\nPointList=3,0 272,0 275,3 275,113 272,116 3,116 0,113 0,3\n"
             "[Equalizer]\nNumPoints=4\nPointList=0,0 275,0 275,100 0,100\n");
       },
       {{{0, 0}, kPlayerBackdrop},
        {{1, 0}, kPlayerBackdrop},
        {{3, 0}, Tag(static_cast<int>(SheetId::TitleBar), 30, 0)},
        {{274, 115}, kPlayerBackdrop},
        {{5, 116 + 99}, Tag(static_cast<int>(SheetId::Equalizer), 5, 99)},
        {{5, 116 + 100}, kPlayerBackdrop},
        {{0, 232}, Tag(static_cast<int>(SheetId::Playlist), 0, 21)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSkin skin = TaggedSkin();
    c.change(skin);
    const PicturePtr picture = RenderPlayer(skin);
    for (const auto& [at, colour] : c.pixels) EXPECT_EQ(picture->At(at[0], at[1]), colour) << at[0] << "," << at[1];
  }
}

// The shaded main window's visualiser in silence, 38 x 5 at (79, 5): viscolor.txt's first
// colour, no grid, the bars' resting peaks in its 24th along the bottom row (three columns of
// four, the last column left out), as Webamp paints it; the small clock's sign is a space.
TEST(PlayerRender, ShadedVisualiserInSilenceShowsOnlyTheRestingPeaks) {
  PlayerSkin skin = TaggedSkin();
  skin.visBackground = ColorOf(1, 2, 3);
  skin.visDots = ColorOf(200, 201, 202);
  skin.visPeaks = ColorOf(130, 130, 131);
  PlayerState state;
  state.shade = true;
  const PicturePtr picture = RenderPlayer(skin, state);
  for (int y = 5; y < 10; ++y)
    for (int x = 79; x < 117; ++x) {
      const bool peak = y == 9 && (x - 79) % 4 < 3 && x < 116;
      ASSERT_EQ(picture->At(x, y), peak ? ColorOf(130, 130, 131) : ColorOf(1, 2, 3)) << x << "," << y;
    }
  // The focused shade bar is titlebar.bmp's (27, 29).
  EXPECT_EQ(picture->At(78, 5), Tag(static_cast<int>(SheetId::TitleBar), 27 + 78, 29 + 5));
  EXPECT_EQ(picture->At(117, 5), Tag(static_cast<int>(SheetId::TitleBar), 27 + 117, 29 + 5));
  EXPECT_EQ(picture->At(129, 5), Tag(static_cast<int>(SheetId::Text), 151, 1));  // the space cell
}

TEST(PlayerSkin, ReadsViscolorAsWebampDoes) {
  const struct {
    const char* text;
    Color background, dots;
  } cases[] = {
      {"", kBlack, ColorOf(24, 33, 41)},
      {"0,0,0 // colour 0\n24,33,41 // grid\n", kBlack, ColorOf(24, 33, 41)},
      {"  10 20 30\r\n40,50,60,\n", ColorOf(10, 20, 30), ColorOf(40, 50, 60)},
      {"// a comment first\n10,20,30\n300, 1 ,2\n", ColorOf(10, 20, 30), ColorOf(255, 1, 2)},
      {"7,8\n1,2,3\n", ColorOf(1, 2, 3), ColorOf(24, 33, 41)},
  };
  std::string full;
  for (int i = 0; i < 24; ++i) full += std::to_string(i) + "," + std::to_string(i) + "," + std::to_string(i) + "\n";
  PlayerSkin peaks;
  peaks.ReadViscolor(full);
  EXPECT_EQ(peaks.visPeaks, ColorOf(23, 23, 23));
  EXPECT_EQ(PlayerSkin{}.visPeaks, ColorOf(150, 150, 150));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerSkin skin;
    skin.ReadViscolor(c.text);
    EXPECT_EQ(skin.visBackground, c.background);
    EXPECT_EQ(skin.visDots, c.dots);
  }
  const PlayerSkin read = ReadPlayerSkin({{"viscolor.txt", {'9', ',', '8', ',', '7'}}});
  EXPECT_EQ(read.visBackground, ColorOf(9, 8, 7));
}

}  // namespace
}  // namespace tarvel
