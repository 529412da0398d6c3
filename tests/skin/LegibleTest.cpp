#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/PictureFile.h"
#include "core/SpriteTable.h"
#include "core/Templates.h"
#include "skin/ComposeSkin.h"
#include "core/Contrast.h"
#include "player/Lint.h"
#include "skin/Layout.h"
#include "skin/Legible.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

struct Composed {
  SkinFileMap files;
  PicturePtr main, numbers, text, monoster, eqmain, shufrep, cbuttons;
};

Composed Compose(const PicturePtr& picture, int x, int y, bool legible, const std::string& name = {}) {
  SkinRequest request = test::RequestFor(picture, x, y);
  request.name = name;
  request.completeSkin = true;
  request.legible = legible;
  ComposedSkin skin = ComposeSkin(request, StandardTemplates(), [](BuildStep) {});
  Composed c;
  for (std::size_t i = 0; i < kSkinSheetCount; ++i) {
    c.files[kSheetTable[i].file] = EncodeBmp(*skin.sheets[kSheetTable[i].id].Image());
  }
  for (const SkinFile& f : skin.extraFiles) c.files[f.name] = f.bytes;
  c.main = skin.sheets[SheetId::Main].Image();
  c.numbers = skin.sheets[SheetId::Numbers].Image();
  c.text = skin.sheets[SheetId::Text].Image();
  c.monoster = skin.sheets[SheetId::MonoStereo].Image();
  c.eqmain = skin.sheets[SheetId::Equalizer].Image();
  c.shufrep = skin.sheets[SheetId::ShuffleRepeat].Image();
  c.cbuttons = skin.sheets[SheetId::ControlButtons].Image();
  return c;
}

std::string Text(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

// Pictures that defeat the classic style: pale, dark, mid grey (where neither black nor white
// ink reaches 4.5:1 by much), fine stripes, noise, and the varied test pattern.
struct Case {
  const char* what;
  std::function<Color(int, int)> colour;
  int x, y;
};
const Case kCases[] = {
    {"pale", [](int, int) { return ColorOf(245, 245, 240); }, 0, 0},
    {"dark", [](int, int) { return ColorOf(12, 12, 16); }, 10, 20},
    {"mid grey", [](int, int) { return ColorOf(119, 119, 119); }, 0, 0},
    {"pale pink", [](int, int) { return ColorOf(240, 190, 210); }, 0, 0},
    {"pale with a blue sky", [](int, int y) { return y < 150 ? ColorOf(170, 200, 240) : ColorOf(235, 230, 215); }, 5, 5},
    {"fine stripes", [](int x, int) { return x % 4 < 2 ? ColorOf(250, 250, 250) : ColorOf(10, 10, 10); }, 0, 0},
    {"noise",
     [](int x, int y) {
       std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
       h *= 2654435761u;
       return ColorOf(static_cast<int>(h >> 24), static_cast<int>((h >> 16) & 255), static_cast<int>((h >> 8) & 255));
     },
     40, 30},
    {"pattern", test::PatternColor, 61, 37},
};

// A case's legible skin and the palette it was drawn with.
struct CaseSkin {
  Composed skin;
  LegiblePalette palette;
};
CaseSkin LegibleSkinOf(const Case& c, const std::string& name = {}) {
  const PicturePtr picture = test::MakePicture(480, 460, c.colour);
  return {Compose(picture, c.x, c.y, true, name), LegiblePaletteOf(picture, c.x, c.y)};
}

// The linter, which measures the written pixels and colours, finds every floor held.
TEST(LegibleTest, EverySkinPassesTheLinter) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Composed skin = Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, true);
    const LintReport report = LintSkin(skin.files);
    EXPECT_TRUE(report.Passed()) << LintTable(report);
  }
}

// One inset colour: the digits' background, the song-title font's background (where players
// read it), the mono/stereo cells, the list background and the visualiser background are all
// the colour of the time display's inset on main.bmp.
TEST(LegibleTest, EveryDisplayHasTheOneInsetColour) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Composed skin = Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, true);
    const Color inset = skin.main->At(40, 27);  // inside the time inset, left of the digits
    EXPECT_EQ(skin.main->At(200, 30), inset);   // song title
    EXPECT_EQ(skin.main->At(60, 50), inset);    // visualisation
    EXPECT_EQ(skin.numbers->At(0, 0), inset);
    EXPECT_EQ(skin.text->At(152, 3), inset);
    EXPECT_EQ(skin.monoster->At(0, 0), inset);
    EXPECT_EQ(skin.monoster->At(0, 23), inset);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", Red(inset), Green(inset), Blue(inset));
    EXPECT_NE(Text(skin.files.at("pledit.txt")).find(std::string("NormalBG=") + hex), std::string::npos);
    EXPECT_EQ(Text(skin.files.at("viscolor.txt")).rfind(std::to_string(Red(inset)) + "," + std::to_string(Green(inset)) +
                                                            "," + std::to_string(Blue(inset)) + ",",
                                                        0),
              0u);
    // The inset is dark on a dark or busy picture and light on a light or pastel one.
    const bool light = Lightness(inset) > 50;
    EXPECT_EQ(light, std::string(c.what).rfind("pale", 0) == 0) << Lightness(inset);
    // The equalizer curve is never plain white.
    for (int y = 294; y <= 312; ++y) EXPECT_NE(skin.eqmain->At(115, y), kWhite);
  }
}

Color PleditColour(const std::string& text, const std::string& key) {
  const auto at = text.find("\n" + key + "=#");
  EXPECT_NE(at, std::string::npos) << key;
  const long v = std::stol(text.substr(at + key.size() + 3, 6), nullptr, 16);
  return ColorOf(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255));
}

double MeanLuminance(const Picture& p, int x1, int y1, int x2, int y2) {
  double sum = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) sum += RelativeLuminance(p.At(x, y));
  return sum / ((x2 - x1 + 1) * (y2 - y1 + 1));
}

// The playing entry is the more prominent one and 2:1 from the others, both stay readable on
// the selection band; a pressed toggle is sunken (darker inside its frame) and a lit lamp is
// clearly coloured and stands out from its face, unlike the unlit one; pressed playlist
// menu items and the pressed position knob are sunken.
TEST(LegibleTest, PlayingEntryAndStatesStandOut) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Composed skin = Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, true);
    const std::string pledit = Text(skin.files.at("pledit.txt"));
    const Color normal = PleditColour(pledit, "Normal"), current = PleditColour(pledit, "Current");
    const Color background = PleditColour(pledit, "NormalBG"), selected = PleditColour(pledit, "SelectedBG");
    EXPECT_GT(ContrastRatio(current, background), ContrastRatio(normal, background));
    EXPECT_GE(ContrastRatio(current, background), kTextContrast);
    EXPECT_GE(ContrastRatio(current, normal), kCurrentContrast);
    EXPECT_GE(ContrastRatio(normal, selected), kTextContrast);
    EXPECT_GE(ContrastRatio(current, selected), kTextContrast);
    EXPECT_NE(selected, background);

    const Picture& sheet = *skin.shufrep;
    // The repeat button's face inside its frame, left of its lamp: released (row 0), pressed
    // (row 15), cut from the same place of the picture.
    EXPECT_LT(MeanLuminance(sheet, 1, 16, 1, 28), MeanLuminance(sheet, 1, 1, 1, 13));
    const Color lit = sheet.At(5, 37), unlit = sheet.At(5, 7);
    const int chroma = std::max({Red(lit), Green(lit), Blue(lit)}) - std::min({Red(lit), Green(lit), Blue(lit)});
    EXPECT_GE(chroma, 64) << std::hex << lit;
    // Against the socket around it.
    EXPECT_GE(ContrastRatio(lit, sheet.At(3, 37)), kGlyphContrast);
    EXPECT_NE(lit, unlit);

    // The playlist's selected menu item (+URL) is sunken, darker inside its frame (left of the
    // glyph) than the released one; the position knob's pressed face is lit from below, its
    // released one from above.
    const PicturePtr playlist = DecodePicture(skin.files.at("pledit.bmp"), "pledit.bmp");
    EXPECT_LT(MeanLuminance(*playlist, 25, 113, 25, 126), MeanLuminance(*playlist, 2, 113, 2, 126));
    const PicturePtr posbar = DecodePicture(skin.files.at("posbar.bmp"), "posbar.bmp");
    EXPECT_GT(MeanLuminance(*posbar, 250, 1, 274, 1), MeanLuminance(*posbar, 250, 8, 274, 8));
    EXPECT_LT(MeanLuminance(*posbar, 280, 1, 304, 1), MeanLuminance(*posbar, 280, 8, 304, 8));
  }
  {
    // On a face of the accent's own hue the lit lamp keeps that hue and stands out by its
    // lightness instead: 1.5:1 from the face.
    const Composed green = Compose(test::MakePicture(480, 460, [](int, int) { return ColorOf(60, 170, 40); }), 0, 0, true);
    const Color lit = green.shufrep->At(5, 37), face = green.shufrep->At(12, 40);
    EXPECT_LT(HueDistance(OkLchOf(lit).h, OkLchOf(face).h), 30) << std::hex << lit << " on " << face;
    EXPECT_GE(ContrastRatio(lit, face), 1.5) << std::hex << lit << " on " << face;
  }
}

// One accent carries the skin: the digits, the song-title font, a lit lamp and the playing
// entry share one clearly coloured hue, on a dark photo with a coloured patch (dark insets)
// and on a pale one (light insets).
TEST(LegibleTest, OneSaturatedAccentCarriesTheDisplays) {
  const Case kPhotos[] = {
      {"dark with orange", [](int x, int y) { return x > 200 && y > 300 ? ColorOf(230, 120, 20) : ColorOf(20, 24, 40); }, 0, 0},
      {"pale with teal", [](int x, int y) { return x > 200 && y > 300 ? ColorOf(20, 150, 150) : ColorOf(240, 235, 225); }, 0, 0},
      {"grey", [](int, int) { return ColorOf(119, 119, 119); }, 0, 0},
  };
  for (const Case& c : kPhotos) {
    SCOPED_TRACE(c.what);
    const Composed skin = Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, true);
    const Color inset = skin.numbers->At(0, 0);
    auto inkOf = [&](const Picture& sheet, int w, int h) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (sheet.At(x, y) != inset) return sheet.At(x, y);
      return inset;
    };
    const struct {
      const char* what;
      Color colour;
    } kCarriers[] = {
        {"digits", inkOf(*skin.numbers, 99, 13)},
        {"title", inkOf(*skin.text, 155, 6)},
        {"lamp", skin.shufrep->At(5, 37)},
        {"playing entry", PleditColour(Text(skin.files.at("pledit.txt")), "Current")},
    };
    const OkLch digits = OkLchOf(kCarriers[0].colour);
    for (const auto& carrier : kCarriers) {
      const OkLch lch = OkLchOf(carrier.colour);
      EXPECT_GE(lch.c, 0.05) << carrier.what << " " << std::hex << carrier.colour;
      EXPECT_LT(HueDistance(lch.h, digits.h), 15) << carrier.what << " " << std::hex << carrier.colour;
    }
    EXPECT_GE(ContrastRatio(kCarriers[0].colour, inset), kLegibleTextContrast);
    EXPECT_GE(ContrastRatio(kCarriers[1].colour, inset), kLegibleTextContrast);
  }
}

// The faces and bevels take the palette's roles, whatever the picture under them: the time
// display's sunken edge and the window's raised edge are the bevel shadow and light (light
// from the top left), the toggles' frames are the bevel where the template draws them, and a
// busy row of glyphs gets plates of the face.
TEST(LegibleTest, FacesAndBevelsTakeThePalettesRoles) {
  const Canvas& tmpl = StandardTemplates()[TemplateId::ShuffleRepeatOne];
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto [skin, palette] = LegibleSkinOf(c);
    EXPECT_GT(Lightness(palette.bevelLight), Lightness(palette.face));
    EXPECT_GT(Lightness(palette.face), Lightness(palette.bevelShadow));
    EXPECT_EQ(skin.main->At(layout::kTimeInset.x1, 30), palette.bevelShadow);
    EXPECT_EQ(skin.main->At(layout::kTimeInset.x2, 30), palette.bevelLight);
    EXPECT_EQ(skin.main->At(0, 60), palette.bevelLight);
    EXPECT_EQ(skin.main->At(274, 60), palette.bevelShadow);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 28; ++x) {
        const Color t = tmpl.PixelAt(x, y);
        if ((x == 0 || y == 0 || x == 27 || y == 14) && (t == kWhite || t == kBlack)) {
          EXPECT_EQ(skin.shufrep->At(x, y), t == kWhite ? palette.bevelLight : palette.bevelShadow) << x << "," << y;
        }
      }
  }
  // Busy blue stripes: the transport row gets plates, the commonest colour of its sheet, of
  // the face's hue.
  const PicturePtr stripes =
      test::MakePicture(480, 460, [](int x, int) { return x % 4 < 2 ? ColorOf(40, 60, 160) : ColorOf(230, 235, 250); });
  const LegiblePalette palette = LegiblePaletteOf(stripes, 0, 0);
  const Composed skin = Compose(stripes, 0, 0, true);
  std::map<Color, int> counts;
  for (int y = 0; y < skin.cbuttons->Height(); ++y)
    for (int x = 0; x < skin.cbuttons->Width(); ++x) ++counts[skin.cbuttons->At(x, y)];
  const Color plate = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  ASSERT_GT(OkLchOf(palette.face).c, 0.02);
  EXPECT_NE(plate, ColorOf(40, 60, 160));
  EXPECT_NE(plate, ColorOf(230, 235, 250));
  EXPECT_GT(OkLchOf(plate).c, 0.02) << std::hex << plate;
  EXPECT_LT(HueDistance(OkLchOf(plate).h, OkLchOf(palette.face).h), 10) << std::hex << plate;
}

// A toggle is read by its whole face: its on and off sprites (both released, cut from the same
// place of the picture) differ in at least 40 pixels.
TEST(LegibleTest, TogglesChangeTheirWholeFace) {
  struct Toggle {
    const char* name;
    bool equalizer;  // eqmain.bmp, else shufrep.bmp
    int w, h, offX, offY, onX, onY;
  };
  constexpr Toggle kToggles[] = {
      {"repeat", false, 28, 15, 0, 0, 0, 30},     {"shuffle", false, 47, 15, 28, 0, 28, 30},
      {"EQ", false, 23, 12, 0, 61, 0, 73},        {"PL", false, 23, 12, 23, 61, 23, 73},
      {"ON", true, 26, 12, 10, 119, 69, 119},     {"AUTO", true, 32, 12, 36, 119, 95, 119},
  };
  for (const Case& c : kCases) {
    const Composed skin = Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, true);
    for (const Toggle& t : kToggles) {
      SCOPED_TRACE(std::string(c.what) + ", " + t.name);
      const Picture& sheet = t.equalizer ? *skin.eqmain : *skin.shufrep;
      int changed = 0;
      for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) changed += sheet.At(t.offX + x, t.offY + y) != sheet.At(t.onX + x, t.onY + y);
      EXPECT_GE(changed, 40);
    }
  }
}

// The equalizer's slider bars are drawn in the skin's own colours: two pictures of different
// colour give different bars, and neither is the classic style's fixed drawing.
TEST(LegibleTest, EqualizerSlidersFollowThePicture) {
  const SpriteSpec& bars = SpriteOf(Sprite::EqualizerSliderFrames);
  auto barsOf = [&](const Picture& sheet) {
    std::vector<Color> pixels;
    for (int y = bars.y; y < bars.y + 129; ++y)
      for (int x = bars.x; x < bars.x + 209; ++x) pixels.push_back(sheet.At(x, y));
    return pixels;
  };
  const PicturePtr pink = test::MakePicture(480, 460, [](int, int) { return ColorOf(240, 190, 210); });
  const PicturePtr green = test::MakePicture(480, 460, [](int, int) { return ColorOf(20, 90, 40); });
  const auto pinkBars = barsOf(*Compose(pink, 0, 0, true).eqmain);
  const auto greenBars = barsOf(*Compose(green, 0, 0, true).eqmain);
  EXPECT_NE(pinkBars, greenBars);
  EXPECT_NE(pinkBars, barsOf(*Compose(pink, 0, 0, false).eqmain));
}

// The transport buttons speak with one voice: on every picture, the template's glyph pixels
// of the six released faces take at most two colours in all (the ink and its relief), so no
// button has an ink of its own.
TEST(LegibleTest, TheTransportRowHasOneInk) {
  const Canvas& tmpl = StandardTemplates()[TemplateId::ControlButtons];
  const SpriteSpec& eject = SpriteOf(Sprite::EjectButton);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Composed skin = Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, true);
    std::vector<Color> colours;
    for (int y = 0; y < eject.h; ++y)
      for (int x = 0; x < eject.x + eject.w; ++x) {
        const Color t = tmpl.PixelAt(x, y);
        const bool frame = x == 0 || y == 0 || y == eject.h - 1;
        if ((t == kWhite || t == kBlack) && !frame) colours.push_back(skin.cbuttons->At(x, y));
      }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_LE(colours.size(), 2u);
  }
}

// Synthetic pictures that defeat one rule or another, each at offsets spread over the picture
// by a fixed-seed generator: fine and coarse checkerboards, stripes across and along, coloured
// stripes, gradients, noise.
struct Synthetic {
  const char* what;
  std::function<Color(int, int)> colour;
};
const Synthetic kSynthetic[] = {
    {"2-pixel checkerboard", [](int x, int y) { return (x / 2 + y / 2) % 2 ? ColorOf(250, 250, 250) : ColorOf(5, 5, 5); }},
    {"8-pixel coloured checkerboard", [](int x, int y) { return (x / 8 + y / 8) % 2 ? ColorOf(230, 60, 40) : ColorOf(40, 200, 220); }},
    {"horizontal stripes", [](int, int y) { return y % 6 < 3 ? ColorOf(240, 220, 120) : ColorOf(30, 40, 90); }},
    {"coloured stripes", [](int x, int) { return x % 10 < 5 ? ColorOf(200, 30, 160) : ColorOf(120, 220, 60); }},
    {"dark to light", [](int x, int y) { return ColorOf((x + y) * 255 / 940, (x + y) * 255 / 940, (x + y) * 200 / 940); }},
    {"hue sweep", [](int x, int y) { return ColorOf(x * 255 / 480, 255 - y * 255 / 460, (x * y) % 256); }},
    {"noise", [](int x, int y) {
       std::uint32_t h = static_cast<std::uint32_t>(x) * 2246822519u ^ static_cast<std::uint32_t>(y) * 3266489917u;
       h ^= h >> 15, h *= 2654435761u;
       return ColorOf(static_cast<int>(h >> 24), static_cast<int>((h >> 12) & 255), static_cast<int>(h & 255));
     }},
};

TEST(LegibleTest, SyntheticPicturesAtSpreadOffsetsPassTheLinter) {
  std::uint32_t seed = 20261213u;
  auto next = [&](int below) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
  };
  for (const Synthetic& c : kSynthetic) {
    const PicturePtr picture = test::MakePicture(480, 460, c.colour);
    for (int i = 0; i < 3; ++i) {
      const int x = next(480 - 277), y = next(460 - 346);
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(x) + "," + std::to_string(y));
      const LintReport report = LintSkin(Compose(picture, x, y, true, "Synthetic").files);
      EXPECT_TRUE(report.Passed()) << LintTable(report);
    }
  }
}

// The keys are plates of the palette, not glyphs on the picture: every transport key's plate
// has the same size (22 x 18, one column of picture left of the next key), its outer ring lit
// from the top left (the reverse when pressed), its face the palette's face (darker when
// pressed), whatever lies under it.
TEST(LegibleTest, KeysArePlatesOfOneSize) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto [skin, palette] = LegibleSkinOf(c);
    const Picture& sheet = *skin.cbuttons;
    for (std::size_t i = 0; i < 5; ++i) {
      const SpriteSpec& normal = SpriteOf(kTransportButtons[i]);
      const SpriteSpec& pressed = SpriteOf(kTransportButtonsPressed[i]);
      SCOPED_TRACE(i);
      for (int x = 0; x < 22; ++x) {
        EXPECT_EQ(sheet.At(normal.x + x, normal.y), palette.bevelLight) << x;
        EXPECT_EQ(sheet.At(pressed.x + x, pressed.y), palette.bevelShadow) << x;
      }
      for (int y = 1; y < 18; ++y) {
        EXPECT_EQ(sheet.At(normal.x + 21, normal.y + y), palette.bevelShadow) << y;
        EXPECT_EQ(sheet.At(pressed.x + 21, pressed.y + y), palette.bevelLight) << y;
      }
      // Left of every glyph, three columns in.
      const Color face = sheet.At(normal.x + 3, normal.y + 9), pressedFace = sheet.At(pressed.x + 3, pressed.y + 9);
      EXPECT_EQ(face, palette.face);
      EXPECT_LT(Lightness(pressedFace), Lightness(face));
      // The glyph reads on the face: its ink (the colour farthest from the face) 4.5:1.
      double best = 1;
      for (int y = 2; y < 16; ++y)
        for (int x = 2; x < 20; ++x) best = std::max(best, ContrastRatio(sheet.At(normal.x + x, normal.y + y), face));
      EXPECT_GE(best, kTextContrast);
    }
  }
}

// The volume and balance frames carry a groove whose filled part grows with the level: the
// volume's from the left up to its knob, the balance's from the middle both ways, none in
// the balance's first (centred) frame; the knobs carry ribs (upright pairs of a darker and a
// lighter column) across their middle.
TEST(LegibleTest, SliderGroovesFillWithTheLevelAndKnobsHaveGrips) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto [skin, palette] = LegibleSkinOf(c);
    const PicturePtr volume = DecodePicture(skin.files.at("volume.bmp"), "volume.bmp");
    const PicturePtr balance = DecodePicture(skin.files.at("balance.bmp"), "balance.bmp");
    const Color fill = volume->At(3, 15 * 27 + 6);
    EXPECT_NE(fill, palette.inset);
    auto filled = [&](const Picture& sheet, int frame, int x1, int x2) {
      int n = 0;
      for (int x = x1; x <= x2; ++x) n += sheet.At(x, 15 * frame + 6) == fill;
      return n;
    };
    int lastVolume = -1, lastBalance = -1;
    for (int frame = 0; frame < 28; ++frame) {
      SCOPED_TRACE(frame);
      // The groove's edge: shadow above, light below, where no knob covers it.
      EXPECT_EQ(balance->At(12, 15 * frame + 4), palette.bevelShadow);
      EXPECT_EQ(balance->At(12, 15 * frame + 8), palette.bevelLight);
      const int v = filled(*volume, frame, 0, 67), b = filled(*balance, frame, 9, 46);
      EXPECT_GE(v, lastVolume);
      EXPECT_GE(b, lastBalance);
      lastVolume = v, lastBalance = b;
      // The balance fill is centred on column 28.
      if (b > 0) {
        EXPECT_EQ(balance->At(28, 15 * frame + 6), fill);
      }
    }
    EXPECT_EQ(filled(*balance, 0, 9, 46), 0);
    EXPECT_GT(lastVolume, 40);
    EXPECT_GT(lastBalance, 30);
    // Ribs: on the balance knob's middle row, columns whose left neighbour is lighter than
    // them and whose right neighbour is lighter still: at least three.
    int ribs = 0;
    for (int x = 16; x <= 27; ++x) {
      const double l = Lightness(balance->At(x, 427));
      ribs += l < Lightness(balance->At(x - 1, 427)) && l < Lightness(balance->At(x + 1, 427));
    }
    EXPECT_GE(ribs, 3);
  }
}

// The title bars are bars of the panel with ribs either side of the centred name, on the
// main window's and the equalizer's bars alike; the inactive bar's ribs are fainter; the
// playlist's frame (its side tile and bottom bar) is the panel too, not a strip of the picture.
TEST(LegibleTest, TitleBarsAreRibbedAndThePlaylistFrameIsThePanel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto [skin, palette] = LegibleSkinOf(c, "Ribs");
    const PicturePtr titlebar = DecodePicture(skin.files.at("titlebar.bmp"), "titlebar.bmp");
    for (int x : {27 + 40, 27 + 200}) {  // left and right of the name
      SCOPED_TRACE(x);
      EXPECT_EQ(titlebar->At(x, 3), palette.bevelShadow);
      EXPECT_EQ(titlebar->At(x, 4), palette.bevelLight);
      EXPECT_EQ(skin.eqmain->At(x - 27, 134 + 3), palette.bevelShadow);
      EXPECT_EQ(skin.eqmain->At(x - 27, 134 + 4), palette.bevelLight);
      EXPECT_EQ(titlebar->At(x, 2), palette.face);
      // Inactive: the same rib, nearer the face.
      EXPECT_LT(DeltaE(titlebar->At(x, 15 + 3), palette.face), DeltaE(titlebar->At(x, 3), palette.face));
    }
    // The name sits in a gap of the ribs in the middle of the bar.
    EXPECT_NE(titlebar->At(27 + 129, 3), palette.bevelShadow);
    const PicturePtr pledit = DecodePicture(skin.files.at("pledit.bmp"), "pledit.bmp");
    for (int x = 0; x < 12; ++x)
      for (int y = 43; y < 70; ++y) EXPECT_EQ(pledit->At(x, y), pledit->At(x, 42)) << x << "," << y;
    EXPECT_EQ(pledit->At(0, 50), palette.bevelLight);
    EXPECT_EQ(pledit->At(5, 100), palette.face);
    EXPECT_EQ(pledit->At(150, 105), palette.face);
    for (int x = 127; x < 152; ++x) EXPECT_EQ(pledit->At(x, 6), palette.bevelShadow) << x;
  }
}

// The classic style on the same pictures fails the floors the legible style holds, so the
// passes above measure the style, not a lenient linter.
TEST(LegibleTest, TheClassicStyleFailsWhereTheLegibleOneHolds) {
  for (const char* what : {"pale", "mid grey", "fine stripes"}) {
    SCOPED_TRACE(what);
    const Case& c = *std::find_if(std::begin(kCases), std::end(kCases), [&](const Case& k) { return std::string(k.what) == what; });
    EXPECT_FALSE(LintSkin(Compose(test::MakePicture(480, 460, c.colour), c.x, c.y, false).files).Passed());
  }
}

}  // namespace
}  // namespace tarvel
