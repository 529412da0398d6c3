// The logos of the links strip: the tool's own (a picture under a positioning frame, the
// tool's name beside it) and one tile for each link the program ships, naming what it opens.
#include <cmath>
#include <string>

#include "core/Canvas.h"
#include "core/TextRender.h"
#include "tools/appart/AppArt.h"
#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 65;

// A vertical two-colour gradient with a one-pixel darker border.
void Backdrop(Canvas& c, Color top, Color bottom, Color border) {
  for (int y = 0; y < kHeight; ++y) {
    const int t = y * 255 / (kHeight - 1);
    auto mix = [&](int a, int b) { return a + (b - a) * t / 255; };
    HLine(c, 0, kWidth - 1, y, ColorOf(mix(Red(top), Red(bottom)), mix(Green(top), Green(bottom)),
                                       mix(Blue(top), Blue(bottom))));
  }
  HLine(c, 0, kWidth - 1, 0, border);
  HLine(c, 0, kWidth - 1, kHeight - 1, border);
  VLine(c, 0, 0, kHeight - 1, border);
  VLine(c, kWidth - 1, 0, kHeight - 1, border);
}

void PrintCentred(Canvas& c, const std::string& text, int y, Color color) {
  const int width = RenderText(text).width;
  c.SetForeColor(color);
  c.DrawText((kWidth - width) / 2, y, text);
}

}  // namespace

PicturePtr DrawMakerLogo() {
  Canvas c("logo", kWidth, kHeight);
  Backdrop(c, ColorOf(58, 74, 98), ColorOf(28, 36, 50), ColorOf(16, 20, 28));
  // A small landscape under a frame, the tool's subject.
  const int fx = 34, fy = 8, fw = 32, fh = 24;
  FillRect(c, fx, fy, fw, fh, ColorOf(250, 180, 90));
  for (int x = 0; x < fw; ++x) {
    const int ridge = fh - 6 - static_cast<int>(6 * std::fabs(std::sin(x * 0.21)));
    for (int y = ridge; y < fh; ++y) c.SetPixel(fx + x, fy + y, ColorOf(60, 90, 120));
  }
  for (int x = -1; x <= fw; ++x) {
    c.SetPixel(fx + x, fy - 1, kWhite);
    c.SetPixel(fx + x, fy + fh, ColorOf(150, 160, 175));
  }
  for (int y = -1; y <= fh; ++y) {
    c.SetPixel(fx - 1, fy + y, kWhite);
    c.SetPixel(fx + fw, fy + y, ColorOf(150, 160, 175));
  }
  PrintCentred(c, "Tarvel", 40, kWhite);
  return c.Image();
}

PicturePtr DrawPartnerLogo(int n, bool english) {
  // Each tile names what its link opens (the shipped link/links.ini): a name and a line on it,
  // in Chinese or in English.
  struct Tile {
    const char* name;
    const char* line;
    const char* englishName;
    const char* englishLine;
    Color top, bottom;
  };
  static constexpr Tile kTiles[kPartnerLogos] = {
      {"Webamp", "浏览器里试皮肤", "Webamp", "try skins online", ColorOf(96, 150, 200), ColorOf(40, 80, 130)},
      {"Audacious", "Linux 播放器", "Audacious", "Linux player", ColorOf(120, 180, 110), ColorOf(50, 100, 60)},
      {"qmmp", "Linux 播放器", "qmmp", "Linux player", ColorOf(210, 150, 90), ColorOf(130, 70, 30)},
      {"Skin Museum", "经典皮肤博物馆", "Skin Museum", "classic skins", ColorOf(170, 120, 190), ColorOf(90, 50, 120)},
      {"Webamp 源码", "皮肤格式参考", "Webamp source", "format reference", ColorOf(200, 110, 110),
       ColorOf(120, 40, 50)},
  };
  const Tile& t = kTiles[(n - 1) % kPartnerLogos];
  Canvas c("logo" + std::to_string(n), kWidth, kHeight);
  Backdrop(c, t.top, t.bottom, ColorOf(30, 30, 30));
  PrintCentred(c, english ? t.englishName : t.name, 14, kWhite);
  HLine(c, 20, kWidth - 21, 32, ColorOf(230, 230, 230));
  PrintCentred(c, english ? t.englishLine : t.line, 38, kWhite);
  return c.Image();
}

}  // namespace tarvel::art
