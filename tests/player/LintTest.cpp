#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <functional>
#include <set>

#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "core/Contrast.h"
#include "player/Lint.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

std::vector<unsigned char> Bmp(int w, int h, const std::function<Color(int, int)>& f) {
  return EncodeBmp(*test::MakePicture(w, h, f));
}
std::vector<unsigned char> Text(const std::string& s) { return {s.begin(), s.end()}; }

constexpr Color kDark = ColorOf(30, 30, 40);
constexpr Color kFace = ColorOf(200, 200, 200);

// Two-by-two dots every four pixels: on the sheets with small glyphs (toggles, window
// buttons, clutter bar, ON and AUTO, knobs) every measured glyph is a dot that stands out.
bool Dot(int x, int y) { return x % 4 < 2 && y % 4 < 2; }
std::vector<unsigned char> Dotted(int w, int h, Color dot = kWhite, Color ground = kDark) {
  return Bmp(w, h, [=](int x, int y) { return Dot(x, y) ? dot : ground; });
}

// A volume sheet whose frames show a light box at their left end as the knob, and a balance
// sheet with a light knob sprite below its dark track frames.
std::vector<unsigned char> VolumeSheet(int h) {
  return Bmp(68, h, [](int x, int y) { return x < 16 && y % 15 < 13 ? kFace : kDark; });
}
std::vector<unsigned char> BalanceSheet() {
  return Bmp(47, 433, [](int x, int y) { return y >= 422 && x < 29 ? kFace : kDark; });
}

// A dark position track with its knob (and the pressed one) in the given colour.
std::vector<unsigned char> PositionSheet(Color knob) {
  return Bmp(307, 10, [=](int x, int) { return x >= 248 ? knob : kDark; });
}

// An equalizer sheet whose slider knobs (at (0, 164) and (0, 176), 11 x 11) are in the given
// colour over dark slider bars, the curve a bright one on a black graph, dots elsewhere.
std::vector<unsigned char> EqualizerSheet(Color knob) {
  return Bmp(275, 315, [=](int x, int y) {
    if (x == 115 && y >= 294 && y <= 312) return ColorOf(255, 255 - 8 * (y - 294), 0);  // yellow to orange
    if (y >= 294) return kBlack;
    if (y >= 164 && x < 11 && y < 187) return knob;
    if (y >= 164 && x >= 13 && x < 223) return kDark;
    return Dot(x, y) ? kWhite : kDark;
  });
}

// A small hand-made-like skin that reads well: plain dark sheets, white digits on black,
// a pale font on near-black, grey and white playlist text on black, a bright curve on a black
// graph and black button glyphs (a 7 x 7 square) on light grey faces.
SkinFileMap ReadableSkin() {
  SkinFileMap files;
  const struct {
    const char* name;
    int w, h;
  } plain[] = {{"main.bmp", 275, 116},  {"titlebar.bmp", 344, 87}, {"posbar.bmp", 307, 10},
               {"volume.bmp", 68, 418}, {"balance.bmp", 47, 433},  {"shufrep.bmp", 92, 85},
               {"monoster.bmp", 56, 24}, {"playpaus.bmp", 42, 9},  {"pledit.bmp", 280, 186},
               {"eq_ex.bmp", 275, 56}};
  for (const auto& p : plain) files[p.name] = Bmp(p.w, p.h, [](int, int) { return kDark; });
  files["volume.bmp"] = VolumeSheet(418);
  files["balance.bmp"] = BalanceSheet();
  files["posbar.bmp"] = PositionSheet(kFace);
  for (const char* name : {"shufrep.bmp", "titlebar.bmp", "pledit.bmp", "eq_ex.bmp"}) {
    const auto& p = *std::find_if(std::begin(plain), std::end(plain), [&](const auto& q) { return std::string(q.name) == name; });
    files[name] = Dotted(p.w, p.h);
  }
  files["numbers.bmp"] = Bmp(99, 13, [](int x, int y) {
    return x < 90 && x % 9 >= 3 && x % 9 <= 5 && y >= 2 && y <= 10 ? kWhite : kBlack;
  });
  files["text.bmp"] = Bmp(155, 18, [](int x, int y) {
    return x < 150 && y < 12 && x % 5 == 1 && y % 6 <= 3 ? ColorOf(230, 230, 200) : ColorOf(10, 10, 10);
  });
  files["pledit.txt"] = Text("[Text]\nNormal=#A0A0A0\nCurrent=#FFFFFF\nNormalBG=#000000\nSelectedBG=#0000FF\n");
  files["eqmain.bmp"] = EqualizerSheet(kFace);
  files["cbuttons.bmp"] = Bmp(136, 36, [](int x, int y) {
    const int starts[] = {0, 23, 46, 69, 92, 114};
    for (int s : starts) {
      const int cx = s + 11, cy = s == 114 ? 8 : 9;
      if (y < 18 && x >= cx - 3 && x <= cx + 3 && y >= cy - 3 && y <= cy + 3) return kBlack;
    }
    return kFace;
  });
  return files;
}

std::set<std::string> Failing(const LintReport& report) {
  std::set<std::string> failing;
  for (const LintRow& r : report.rows)
    if (!r.ok) failing.insert(r.check);
  return failing;
}

TEST(LintTest, FailsExactlyTheChecksAFaultBreaks) {
  const struct {
    const char* what;
    std::function<void(SkinFileMap&)> change;
    std::set<std::string> failing;
  } cases[] = {
      {"readable", [](SkinFileMap&) {}, {}},
      {"no text.bmp", [](SkinFileMap& f) { f.erase("text.bmp"); },
       {"files present and of usable size", "song title (text.bmp)"}},
      {"volume with knob rows is fine, one too short is not",
       [](SkinFileMap& f) { f["volume.bmp"] = VolumeSheet(400); },
       {"files present and of usable size"}},
      {"no balance.bmp, no eq_ex.bmp: players do without",
       [](SkinFileMap& f) { f.erase("balance.bmp"), f.erase("eq_ex.bmp"); }, {}},
      {"nums_ex.bmp instead of numbers.bmp",
       [](SkinFileMap& f) { f["nums_ex.bmp"] = f["numbers.bmp"], f.erase("numbers.bmp"); }, {}},
      {"grey digits on white",
       [](SkinFileMap& f) {
         f["numbers.bmp"] = Bmp(99, 13, [](int x, int y) {
           return x % 9 >= 3 && x % 9 <= 5 && y >= 2 && y <= 10 ? ColorOf(0x77, 0x77, 0x77) : kWhite;
         });
       },
       {"digits (numbers.bmp)"}},
      {"playing entry like the others",
       [](SkinFileMap& f) { f["pledit.txt"] = Text("[Text]\nNormal=#00FF00\nCurrent=#FFFFFF\nNormalBG=#000000\n"); },
       {"playlist Current vs Normal"}},
      {"pale playlist",
       [](SkinFileMap& f) { f["pledit.txt"] = Text("[text]\r\nnormal=#C0C0C0\r\ncurrent=#000000\r\nnormalbg=#FFFFFF\r\n"); },
       {"playlist Normal vs NormalBG"}},
      {"no pledit.txt: the players' own colours",
       [](SkinFileMap& f) { f.erase("pledit.txt"); }, {}},
      {"white curve on a pale graph",
       [](SkinFileMap& f) {
         f["eqmain.bmp"] = Bmp(275, 315, [](int x, int y) {
           if (y >= 164 && y < 293 && x < 223) return x < 11 && y < 187 ? kFace : kDark;  // slider knobs and bars
           return x == 115 ? kWhite : Dot(x, y) && y < 294 ? kBlack : ColorOf(230, 230, 225);
         });
       },
       {"equalizer curve (lowest)"}},
      {"equalizer without slider sprites",
       [](SkinFileMap& f) { f["eqmain.bmp"] = Dotted(275, 163); }, {}},
      {"faint window buttons and toggles",
       [](SkinFileMap& f) {
         f["titlebar.bmp"] = Dotted(344, 87, ColorOf(40, 40, 50));
         f["shufrep.bmp"] = Dotted(92, 85, ColorOf(40, 40, 50));
       },
       {"options button glyph", "minimize button glyph", "close button glyph", "shade button glyph",
        "clutter bar letters", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph"}},
      {"knobs like their tracks",
       [](SkinFileMap& f) {
         f["volume.bmp"] = Bmp(68, 418, [](int, int) { return kDark; });
         f["balance.bmp"] = Bmp(47, 433, [](int, int) { return kDark; });
       },
       {"volume knob", "balance knob"}},
      {"position and slider knobs like their tracks",
       [](SkinFileMap& f) {
         f["posbar.bmp"] = PositionSheet(kDark);
         f["eqmain.bmp"] = EqualizerSheet(kDark);
       },
       {"position knob", "equalizer slider knob"}},
      // A knob reads by its outline or by the edge inside it as well as by its body: a
      // black-outlined knob of the track's own grey, and a bevelled light knob in a black
      // outline on a dark track, pass; the same knobs in pale greys on a pale track fail.
      {"outlined and bevelled knobs",
       [](SkinFileMap& f) {
         f["posbar.bmp"] = Bmp(307, 10, [](int x, int y) {
           const bool outline = x >= 248 && (x == 248 || x == 276 || y == 0 || y == 9);
           return outline ? kBlack : kFace;  // a frame drawn on the track's colour
         });
         f["volume.bmp"] = Bmp(68, 418, [](int x, int y) {
           const int row = y % 15;
           if (x > 15 || row > 12) return kDark;
           const bool outline = x == 0 || x == 15 || row == 0 || row == 12;
           return outline ? kBlack : x == 1 || row == 1 ? kWhite : ColorOf(90, 90, 100);
         });
       },
       {}},
      {"outlined knobs in pale greys on a pale track",
       [](SkinFileMap& f) {
         f["posbar.bmp"] = Bmp(307, 10, [](int x, int y) {
           const bool outline = x >= 248 && (x == 248 || x == 276 || y == 0 || y == 9);
           return outline ? ColorOf(215, 215, 215) : ColorOf(235, 235, 235);
         });
       },
       {"position knob"}},
      {"a position knob that reads at one end of a graded track only",
       [](SkinFileMap& f) {
         f["posbar.bmp"] = Bmp(307, 10, [](int x, int) { return x >= 248 ? kFace : ColorOf(x, x, x); });
       },
       {"position knob"}},
      {"faint playlist buttons and shade-mode glyphs",
       [](SkinFileMap& f) {
         f["pledit.bmp"] = Dotted(280, 186, ColorOf(40, 40, 50));
         f["eq_ex.bmp"] = Dotted(275, 56, ColorOf(40, 40, 50));
       },
       {"playlist +FILE glyph", "playlist -FILE glyph", "playlist SEL ALL glyph", "playlist MISC OPTS glyph",
        "playlist LOAD LIST glyph", "playlist small transport glyphs", "playlist menu glyphs (lowest)",
        "equalizer shade minimize glyph", "equalizer shade close glyph"}},
      {"faint play glyph",
       [](SkinFileMap& f) {
         f["cbuttons.bmp"] = Bmp(136, 36, [](int x, int y) {
           if (x >= 31 && x <= 37 && y >= 6 && y <= 12) return kWhite;
           if (x < 23 || x >= 46) return x % 23 >= 8 && x % 23 <= 14 && y >= 6 && y <= 12 ? kBlack : kFace;
           return ColorOf(240, 240, 240);
         });
       },
       {"play button glyph"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SkinFileMap files = ReadableSkin();
    c.change(files);
    const LintReport report = LintSkin(files);
    EXPECT_EQ(Failing(report), c.failing) << LintTable(report);
    EXPECT_EQ(report.Passed(), c.failing.empty());
  }
}

// The figures are the contrast of the colours the sheets were drawn with; a figure is cut,
// never rounded up, so one below the floor never shows as the floor.
TEST(LintTest, FiguresAreTheContrastOfTheDrawnColours) {
  SkinFileMap files = ReadableSkin();
  files["numbers.bmp"] = Bmp(99, 13, [](int x, int y) {
    return x % 9 >= 3 && x % 9 <= 5 && y >= 2 && y <= 10 ? ColorOf(0x77, 0x77, 0x77) : kWhite;
  });
  const LintReport report = LintSkin(files);
  EXPECT_NEAR(report.Find("digits (numbers.bmp)")->ratio, 4.48, 0.01);
  EXPECT_EQ(report.Find("digits (numbers.bmp)")->figure, "4.4:1");
  EXPECT_NEAR(report.Find("song title (text.bmp)")->ratio,
              (RelativeLuminance(ColorOf(230, 230, 200)) + 0.05) / (RelativeLuminance(ColorOf(10, 10, 10)) + 0.05), 1e-9);
  EXPECT_NEAR(report.Find("playlist Normal vs NormalBG")->ratio, 8.0, 0.05);  // #A0A0A0 on black
  EXPECT_NEAR(report.Find("playlist Current vs Normal")->ratio, 2.6, 0.05);   // white over #A0A0A0
  // The lowest curve colour is the last, (255, 111, 0), on black.
  EXPECT_NEAR(report.Find("equalizer curve (lowest)")->ratio, RelativeLuminance(ColorOf(255, 111, 0)) / 0.05 + 1, 1e-9);
  // A black square on (200, 200, 200): every glyph pixel sees only face around it.
  EXPECT_NEAR(report.Find("play button glyph")->ratio, (RelativeLuminance(kFace) + 0.05) / 0.05, 1e-9);
}

TEST(LintTest, ReadsFoldersAndArchivesByLowerCaseNameAndRefusesWhatIsNeither) {
  test::TempDir dir;
  const auto folder = dir.Path() / "Skin";
  std::filesystem::create_directory(folder);
  const std::vector<std::string> names = {"MAIN.BMP", "Text.bmp", "pledit.txt"};
  for (const std::string& n : names) std::ofstream(folder / n) << n;
  const SkinFileMap fromFolder = ReadSkinFiles(folder);
  EXPECT_EQ(fromFolder.size(), 3u);
  EXPECT_EQ(fromFolder.at("main.bmp"), Text("MAIN.BMP"));
  const auto wsz = dir.Path() / "skin.wsz";
  WriteSkinArchive(folder, names, wsz);
  EXPECT_EQ(ReadSkinFiles(wsz), fromFolder);

  std::ofstream(dir.Path() / "notes.txt") << "not a skin";
  EXPECT_THROW(ReadSkinFiles(dir.Path() / "notes.txt"), SkinReadError);
  EXPECT_THROW(ReadSkinFiles(dir.Path() / "missing"), SkinReadError);
  std::ofstream(dir.Path() / "broken.wsz") << "PK\x03\x04 truncated";
  EXPECT_THROW(ReadSkinFiles(dir.Path() / "broken.wsz"), SkinReadError);
}

}  // namespace
}  // namespace tarvel
