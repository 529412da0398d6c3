#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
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

// The lit faces of the toggles (repeat and shuffle from row 30, EQ and PL from row 73), the
// lit lamps (stereo and mono, the top row) and the lit ON and AUTO switches (from (69, 119)).
constexpr Color kLit = ColorOf(0, 230, 0);
bool LitShufrep(int, int y) { return (y >= 30 && y < 60) || y >= 73; }
bool LitEqualizer(int x, int y) { return x >= 69 && x < 127 && y >= 119 && y < 131; }
// The dots of a lit face where they lie on the unlit one: lit and unlit differ only by colour.
bool LitShufrepDot(int x, int y) { return Dot(x, y >= 73 ? y - 12 : y >= 30 && y < 60 ? y - 30 : y); }
bool LitEqualizerDot(int x, int y) { return Dot(LitEqualizer(x, y) ? x - 59 : x, y); }
// Toggles with dots of one colour unlit and another lit.
std::vector<unsigned char> ShufrepSheet(Color unlit, Color lit = kLit) {
  return Bmp(92, 85, [=](int x, int y) { return LitShufrepDot(x, y) ? (LitShufrep(x, y) ? lit : unlit) : kDark; });
}
std::vector<unsigned char> MonoStereoSheet(Color unlit, Color lit = kLit) {
  return Bmp(56, 24, [=](int x, int y) { return Dot(x, y) ? (y < 12 ? lit : unlit) : kDark; });
}

// An equalizer sheet whose slider knobs (at (0, 164) and (0, 176), 11 x 11) are in the given
// colour over dark slider bars, the curve a bright one on a black graph, dots elsewhere (lit
// ON and AUTO in the lit colour).
std::vector<unsigned char> EqualizerSheet(Color knob, Color lit = kLit) {
  return Bmp(275, 315, [=](int x, int y) {
    if (x == 115 && y >= 294 && y <= 312) return ColorOf(255, 255 - 8 * (y - 294), 0);  // yellow to orange
    if (y >= 294) return kBlack;
    if (y >= 164 && x < 11 && y < 187) return knob;
    if (y >= 164 && x >= 13 && x < 223) return kDark;
    return LitEqualizerDot(x, y) ? (LitEqualizer(x, y) ? lit : kWhite) : kDark;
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
  for (const char* name : {"titlebar.bmp", "pledit.bmp", "eq_ex.bmp"}) {
    const auto& p = *std::find_if(std::begin(plain), std::end(plain), [&](const auto& q) { return std::string(q.name) == name; });
    files[name] = Dotted(p.w, p.h);
  }
  files["shufrep.bmp"] = ShufrepSheet(kWhite);
  files["monoster.bmp"] = MonoStereoSheet(kWhite);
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
      {"playing entry a shade of the others' green",
       [](SkinFileMap& f) { f["pledit.txt"] = Text("[Text]\nNormal=#00FF00\nCurrent=#00E800\nNormalBG=#000000\n"); },
       {"playlist Current vs Normal"}},
      {"white playing entry among green ones stands out by its colour",
       [](SkinFileMap& f) { f["pledit.txt"] = Text("[Text]\nNormal=#00FF00\nCurrent=#FFFFFF\nNormalBG=#000000\n"); },
       {}},
      {"pale playlist",
       [](SkinFileMap& f) { f["pledit.txt"] = Text("[text]\r\nnormal=#C0C0C0\r\ncurrent=#000000\r\nnormalbg=#FFFFFF\r\n"); },
       {"playlist Normal vs NormalBG"}},
      {"no pledit.txt: the players' own colours",
       [](SkinFileMap& f) { f.erase("pledit.txt"); }, {}},
      {"white curve on a pale graph",
       [](SkinFileMap& f) {
         f["eqmain.bmp"] = Bmp(275, 315, [](int x, int y) {
           if (y >= 164 && y < 293 && x < 223) return x < 11 && y < 187 ? kFace : kDark;  // slider knobs and bars
           if (LitEqualizer(x, y) && Dot(x, y)) return kLit;
           return x == 115 ? kWhite : Dot(x, y) && y < 294 ? kBlack : ColorOf(230, 230, 225);
         });
       },
       {"equalizer curve (-6..+6 dB)"}},
      {"a curve dark only at its +12 dB end",
       [](SkinFileMap& f) {
         f["eqmain.bmp"] = Bmp(275, 315, [](int x, int y) {
           if (x == 115 && y >= 294 && y <= 312) return y < 297 ? ColorOf(40, 0, 0) : kWhite;
           if (y >= 294) return kBlack;
           if (y >= 164 && x < 11 && y < 187) return kFace;
           if (y >= 164 && x >= 13 && x < 223) return kDark;
           return Dot(x, y) ? (LitEqualizer(x, y) ? kLit : kWhite) : kDark;
         });
       },
       {}},
      {"equalizer without slider sprites",
       [](SkinFileMap& f) {
         f["eqmain.bmp"] = Bmp(275, 163, [](int x, int y) { return Dot(x, y) ? (LitEqualizer(x, y) ? kLit : kWhite) : kDark; });
       },
       {}},
      {"faint window buttons and toggles",
       [](SkinFileMap& f) {
         f["titlebar.bmp"] = Dotted(344, 87, ColorOf(40, 40, 50));
         f["shufrep.bmp"] = ShufrepSheet(ColorOf(40, 40, 50));
       },
       {"options button glyph", "minimize button glyph", "close button glyph", "shade button glyph",
        "clutter bar letters", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph"}},
      // Volume and balance show their level by their frames: a sheet without knob rows, or
      // whose knob sprite is the track's own colour, is a fill bar and has no knob to read.
      {"fill bars without knobs",
       [](SkinFileMap& f) {
         f["volume.bmp"] = Bmp(68, 418, [](int, int) { return kDark; });
         f["balance.bmp"] = Bmp(47, 433, [](int, int) { return kDark; });
       },
       {}},
      {"knobs a shade off their tracks",
       [](SkinFileMap& f) {
         f["volume.bmp"] = Bmp(68, 433, [](int x, int y) { return y >= 422 && x >= 15 && x < 29 ? ColorOf(48, 48, 60) : kDark; });
         f["balance.bmp"] = Bmp(47, 433, [](int x, int y) { return y >= 422 && x >= 15 && x < 29 ? ColorOf(48, 48, 60) : kDark; });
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
         f["volume.bmp"] = Bmp(68, 433, [](int x, int y) {
           if (y < 422 || x < 15 || x >= 29) return kDark;
           const int kx = x - 15, ky = y - 422;
           const bool outline = kx == 0 || kx == 13 || ky == 0 || ky == 10;
           return outline ? kBlack : kx == 1 || ky == 1 ? kWhite : ColorOf(90, 90, 100);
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
      // A toggle or lamp that looks the same lit, or a shade off, cannot be told on from off;
      // one that lights in another hue of the same lightness can.
      {"toggles, lamps and switches the same lit and unlit",
       [](SkinFileMap& f) {
         f["shufrep.bmp"] = ShufrepSheet(kWhite, kWhite);
         f["monoster.bmp"] = MonoStereoSheet(kWhite, kWhite);
         f["eqmain.bmp"] = EqualizerSheet(kFace, kWhite);
       },
       {"repeat lit vs unlit", "shuffle lit vs unlit", "EQ toggle lit vs unlit", "PL toggle lit vs unlit",
        "stereo lamp lit vs unlit", "mono lamp lit vs unlit", "equalizer ON lit vs unlit", "equalizer AUTO lit vs unlit"}},
      {"lamps lit a shade lighter",
       [](SkinFileMap& f) { f["monoster.bmp"] = MonoStereoSheet(ColorOf(128, 128, 128), ColorOf(140, 140, 140)); },
       {"stereo lamp lit vs unlit", "mono lamp lit vs unlit"}},
      {"lamps lit in a hue of their unlit lightness",
       [](SkinFileMap& f) { f["monoster.bmp"] = MonoStereoSheet(ColorOf(128, 128, 128), ColorOf(210, 100, 30)); }, {}},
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
  // The curve's rows from -6 to +6 dB (the 5th to the 15th of 19): the lowest is the 15th, (255,
  // 143, 0), on black; the graphics floor holds.
  const LintRow* curve = report.Find("equalizer curve (-6..+6 dB)");
  EXPECT_NEAR(curve->ratio, RelativeLuminance(ColorOf(255, 143, 0)) / 0.05 + 1, 1e-9);
  EXPECT_EQ(curve->floorRatio, kGlyphContrast);
  EXPECT_EQ(report.Find("digits (numbers.bmp)")->floorRatio, kTextContrast);
  EXPECT_EQ(report.Find("files present and of usable size")->floorRatio, 0);
  // A black square on (200, 200, 200): every glyph pixel sees only face around it.
  EXPECT_NEAR(report.Find("play button glyph")->ratio, (RelativeLuminance(kFace) + 0.05) / 0.05, 1e-9);
}

// One control's face drawn onto an otherwise readable skin, and the figure the linter gives it.
TEST(LintTest, GlyphsAreMeasuredAgainstTheirOwnFaceAsTheEyeSeesThem) {
  constexpr Color kSlate = ColorOf(0x2F, 0x37, 0x4D), kPale = ColorOf(0xBD, 0xCE, 0xD6);
  // An arrow-like mark in the middle of a 28 x 15 repeat button.
  auto mark = [](int x, int y) { return y >= 5 && y <= 9 && x >= 8 && x <= 19 && (y == 7 || x == 8 || x == 19); };
  const struct {
    const char* what;
    std::function<Color(int, int)> face;  // the repeat button, from its corner
    double figure;                        // expected, within 0.2
    bool ok;
  } cases[] = {
      // Bevel light at the top and left, shadow at the bottom and right: neither is ink.
      {"bevelled face, dark arrow",
       [&](int x, int y) {
         if (x < 2 || y < 2) return kWhite;
         if (x > 25 || y > 12) return ColorOf(0x5A, 0x6B, 0x73);
         return mark(x, y) ? kSlate : kPale;
       },
       ContrastRatio(kSlate, kPale), true},
      // A bevel three pixels deep: its innermost shadow line runs along the face's right and
      // bottom sides, inside the two-pixel edge, and is not ink.
      {"a bevel's shadow a pixel further in",
       [&](int x, int y) {
         if (x > 25 || y > 12) return ColorOf(0x2C, 0x2B, 0x43);
         if (x == 25 || y == 12) return ColorOf(0x7B, 0x84, 0x94);
         return mark(x, y) ? ColorOf(0x4A, 0x5A, 0x6B) : kPale;
       },
       ContrastRatio(ColorOf(0x4A, 0x5A, 0x6B), kPale), true},
      // The same arrow with a one-pixel drop shadow of a softer shade below and right of it.
      {"arrow with a soft shadow",
       [&](int x, int y) {
         if (mark(x, y)) return kSlate;
         return mark(x - 1, y - 1) ? ColorOf(0x8A, 0x98, 0xA0) : kPale;
       },
       ContrastRatio(kSlate, kPale), true},
      {"ink equal to the face", [&](int, int) { return kPale; }, 1.0, false},
      // A saturated blue on a dark grey reads by its hue though its luminance contrast is
      // below 3:1; a hue a small step from a grey of its own lightness, or a red and a green
      // of one luminance (apart only to readers who see both hues), does not.
      {"saturated blue on dark grey",
       [&](int x, int y) { return mark(x, y) ? ColorOf(9, 137, 228) : ColorOf(72, 72, 72); },
       ContrastRatio(ColorOf(9, 137, 228), ColorOf(72, 72, 72)), true},
      {"a hue a small step from a grey of its lightness",
       [&](int x, int y) { return mark(x, y) ? ColorOf(96, 128, 176) : ColorOf(128, 128, 128); }, 1.0, false},
      {"red on green of one luminance",
       [&](int x, int y) { return mark(x, y) ? ColorOf(224, 64, 64) : ColorOf(48, 160, 48); },
       ContrastRatio(ColorOf(224, 64, 64), ColorOf(48, 160, 48)), false},
      {"1.5:1 arrow", [&](int x, int y) { return mark(x, y) ? ColorOf(0x8C, 0x8C, 0x8C) : ColorOf(0xB4, 0xB4, 0xB4); },
       ContrastRatio(ColorOf(0x8C, 0x8C, 0x8C), ColorOf(0xB4, 0xB4, 0xB4)), false},
      // A small plate over a busy picture: the columns of picture beside the plate are neither
      // ink nor ground.
      {"plate narrower than the button, picture beside it",
       [&](int x, int y) {
         if (x < 4 || x > 23) return (x + y) % 2 ? kWhite : kBlack;
         return mark(x, y) ? kSlate : kPale;
       },
       ContrastRatio(kSlate, kPale), true},
      // A strip of the window's dark frame fills the left of the sprite, a black seam apart
      // from a grey plate with white letters: the letters are read on the plate.
      {"a strip of the window beside a small plate",
       [&](int x, int y) {
         if (x < 15) return ColorOf(36, 36, 36);
         if (x == 15) return kBlack;
         return x >= 17 && x <= 24 && y >= 5 && y <= 9 && x % 2 == 1 ? kWhite : ColorOf(77, 77, 77);
       },
       ContrastRatio(kWhite, ColorOf(77, 77, 77)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SkinFileMap files = ReadableSkin();
    files["shufrep.bmp"] = Bmp(92, 85, [&](int x, int y) { return x < 28 && y < 15 ? c.face(x, y) : Dot(x, y) ? kWhite : kDark; });
    const LintReport report = LintSkin(files);
    const LintRow* row = report.Find("repeat button glyph");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->ratio, c.figure, 0.2);
    EXPECT_EQ(row->ok, c.ok);
    EXPECT_EQ(row->file, "shufrep.bmp");
  }
}

// A knob is what differs from its track: a 7 x 7 ring (#949494) on a #E6E7E6 track, in a
// 14 x 11 sprite otherwise of the track's colour, reads as its ring does, not as the sprite's
// mean.
TEST(LintTest, KnobsAreTheirSilhouetteOnTheTrack) {
  constexpr Color kTrack = ColorOf(0xE6, 0xE7, 0xE6), kRing = ColorOf(0x94, 0x94, 0x94);
  SkinFileMap files = ReadableSkin();
  files["volume.bmp"] = Bmp(68, 433, [&](int x, int y) {
    if (y >= 422 && x >= 15 && x < 29) {
      const int kx = x - 15 - 3, ky = y - 422 - 2;  // the ring's corner in the sprite
      const bool ring = kx >= 0 && kx < 7 && ky >= 0 && ky < 7 && (kx == 0 || kx == 6 || ky == 0 || ky == 6);
      return ring ? kRing : kTrack;
    }
    return kTrack;
  });
  const LintReport report = LintSkin(files);
  const LintRow* row = report.Find("volume knob");
  EXPECT_NEAR(row->ratio, ContrastRatio(kRing, kTrack), 0.1);
  EXPECT_FALSE(row->ok);
  EXPECT_EQ(row->figure, "2.4:1");
}

TEST(LintTest, RowsOfPartsTheSkinHidesAreMarkedNotFailed) {
  const struct {
    const char* hints;
    bool clutterBar, volume, position;
  } cases[] = {
      {"", false, false, false},
      {"[skin]\nmainwinMenurowVisible=0\n", true, false, false},
      {"[skin]\r\nMAINWINMENUROWVISIBLE = 1\r\n", false, false, false},
      {"mainwinVolumeX=-100\nmainwinVolumeY=0\nmainwinPositionX=300\n", false, true, true},
      {"mainwinWidth=425\nmainwinPositionX=300\nmainwinVolumeX=abc\n", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hints);
    const HiddenParts hidden = ReadSkinHints(c.hints);
    EXPECT_EQ(hidden.clutterBar, c.clutterBar);
    EXPECT_EQ(hidden.volume, c.volume);
    EXPECT_EQ(hidden.position, c.position);
  }
  SkinFileMap files = ReadableSkin();
  files["titlebar.bmp"] = Bmp(344, 87, [](int, int) { return kDark; });  // no letters
  const PlayerSkin skin = ReadPlayerSkin(files);
  const LintReport shown = LintSkin(skin);
  EXPECT_FALSE(shown.Find("clutter bar letters")->ok);
  HiddenParts hidden;
  hidden.clutterBar = true;
  const LintReport report = LintSkin(skin, hidden);
  EXPECT_TRUE(report.Find("clutter bar letters")->ok);
  EXPECT_TRUE(report.Find("clutter bar letters")->hidden);
  EXPECT_NE(LintTable(report).find("hidden"), std::string::npos);
}

// The rows below their floors in docs/lint-calibration.md, each agreed by eye there.
const std::map<std::string, std::set<std::string>> kAgreedFailures = {
    {"Classic",
     {"equalizer curve (-6..+6 dB)", "previous button glyph", "eject button glyph", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph", "options button glyph", "minimize button glyph", "close button glyph", "shade button glyph", "equalizer ON glyph", "equalizer AUTO glyph", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph", "volume knob", "balance knob", "position knob", "equalizer slider knob"}},
    {"Classic1.3",
     {"equalizer curve (-6..+6 dB)", "previous button glyph", "eject button glyph", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph", "options button glyph", "minimize button glyph", "close button glyph", "shade button glyph", "equalizer ON glyph", "equalizer AUTO glyph", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph", "volume knob", "balance knob", "position knob", "equalizer slider knob"}},
    {"Debian",
     {"digits (nums_ex.bmp)", "song title (text.bmp)", "playlist Normal vs NormalBG", "playlist Current vs NormalBG", "playlist Current vs Normal", "equalizer curve (-6..+6 dB)", "previous button glyph", "eject button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph", "options button glyph", "minimize button glyph", "close button glyph", "shade button glyph", "clutter bar letters", "equalizer ON glyph", "equalizer AUTO glyph", "playlist SEL ALL glyph", "playlist MISC OPTS glyph", "playlist LOAD LIST glyph", "playlist small transport glyphs", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph", "stereo lamp lit vs unlit", "mono lamp lit vs unlit", "equalizer ON lit vs unlit", "equalizer AUTO lit vs unlit", "position knob", "equalizer slider knob"}},
    {"Default",
     {"playlist menu glyphs (lowest)", "volume knob", "position knob", "equalizer slider knob"}},
    {"Ivory",
     {"files present and of usable size", "equalizer curve (-6..+6 dB)", "previous button glyph", "eject button glyph", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph", "options button glyph", "minimize button glyph", "close button glyph", "shade button glyph", "equalizer ON glyph", "equalizer AUTO glyph", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph"}},
    {"Osmosis",
     {"files present and of usable size", "equalizer curve (-6..+6 dB)", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph", "options button glyph", "minimize button glyph", "close button glyph", "shade button glyph", "equalizer ON glyph", "equalizer AUTO glyph", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph"}},
    {"Refugee",
     {"minimize button glyph", "close button glyph", "shade button glyph", "playlist small transport glyphs", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph", "volume knob", "position knob", "equalizer slider knob"}},
    {"TinyPlayer",
     {"files present and of usable size", "equalizer curve (-6..+6 dB)", "previous button glyph", "eject button glyph", "repeat button glyph", "shuffle button glyph", "EQ button glyph", "PL button glyph", "options button glyph", "minimize button glyph", "close button glyph", "shade button glyph", "equalizer ON glyph", "equalizer AUTO glyph", "playlist menu glyphs (lowest)", "equalizer shade minimize glyph", "equalizer shade close glyph", "volume knob", "balance knob", "position knob", "equalizer slider knob"}},
};

// The skins Audacious ships, made by hand and shown well by every player, as
// docs/lint-calibration.md records them after looking at each row at 4x: the rows below
// their floors are the ones a person finds faint. Skipped where Audacious is not installed.
TEST(LintTest, AudaciousSkinsFailOnlyWhereTheEyeAgrees) {
  const std::filesystem::path skins = "/usr/share/audacious/Skins";
  if (!std::filesystem::is_directory(skins / "Classic")) GTEST_SKIP() << "audacious is not installed";
  const LintReport classic = LintSkinAt(skins / "Classic");
  EXPECT_NEAR(classic.Find("volume knob")->ratio, 2.4, 0.25);  // the ring, not the sprite's mean
  EXPECT_NEAR(classic.Find("position knob")->ratio, 2.4, 0.25);
  EXPECT_TRUE(classic.Find("playlist Current vs Normal")->ok);
  EXPECT_EQ(classic.Find("song title (text.png)")->file, "text.png");
  const LintReport debian = LintSkinAt(skins / "Debian");
  EXPECT_EQ(debian.Find("volume knob")->figure, "n/a");  // fill bars
  EXPECT_TRUE(debian.Find("volume knob")->ok);
  const LintReport refugee = LintSkinAt(skins / "Refugee");  // bright blue glyphs on dark grey
  EXPECT_LT(refugee.Find("play button glyph")->ratio, kGlyphContrast);
  EXPECT_TRUE(refugee.Find("play button glyph")->ok);
  EXPECT_GE(refugee.Find("play button glyph")->chromaApart, kGraphicChromaApart);
  const LintReport tiny = LintSkinAt(skins / "TinyPlayer");
  EXPECT_TRUE(tiny.Find("clutter bar letters")->hidden);
  // Every row below its floor in the calibration table, and no other.
  const std::map<std::string, std::set<std::string>> agreed = kAgreedFailures;
  for (const auto& [name, failing] : agreed) {
    SCOPED_TRACE(name);
    const LintReport report = LintSkinAt(skins / name);
    EXPECT_EQ(Failing(report), failing) << LintTable(report);
  }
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
