// Expected sheets of the title-bar, equalizer, shade-mode and playlist generators, composed
// from the sheet layouts on plain pixel buffers, independently of the generators and of the
// canvas code. Header-only.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Picture.h"
#include "core/Templates.h"
#include "core/TextRender.h"
#include "tests/TestSupport.h"

namespace tarvel::test {

// A w x h buffer; reads outside give -1, writes outside are dropped.
struct RefImage {
  int w = 0, h = 0;
  std::vector<Color> px;
  RefImage(int width, int height, Color fill)
      : w(width), h(height), px(static_cast<std::size_t>(width) * height, fill) {}
  explicit RefImage(const Picture& p) : w(p.Width()), h(p.Height()), px(p.Pixels().begin(), p.Pixels().end()) {}
  Color At(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? -1 : px[static_cast<std::size_t>(y) * w + x];
  }
  void Set(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  // Pixels whose source lies outside src, or whose destination lies outside, are skipped.
  void Copy(const RefImage& src, int sx, int sy, int cw, int ch, int dx, int dy) {
    for (int j = 0; j < ch; ++j)
      for (int i = 0; i < cw; ++i) {
        const Color c = src.At(sx + i, sy + j);
        if (c != -1) Set(dx + i, dy + j, c);
      }
  }
  void Bevel(int x1, int y1, int x2, int y2, int delta) { RefBevel(px, w, h, x1, y1, x2, y2, delta); }
  // White template pixels lighten, black ones darken; with a key, that colour paints `paint`.
  void Emboss(const RefImage& tmpl, int strength, Color key = -2, Color paint = 0) {
    for (int y = 0; y < tmpl.h; ++y)
      for (int x = 0; x < tmpl.w; ++x) {
        const Color t = tmpl.At(x, y);
        if (At(x, y) == -1) continue;
        if (t == 0xFFFFFF) Set(x, y, RefShade(At(x, y), strength));
        else if (t == 0) Set(x, y, RefShade(At(x, y), -strength));
        else if (t == key) Set(x, y, paint);
      }
  }
};

inline RefImage Template(TemplateId id) { return RefImage(*LoadTemplate(id)); }

// Where the canvas differs from the expected image, as text; empty when equal.
inline std::string FirstDifference(const Picture& got, const RefImage& want) {
  std::ostringstream out;
  if (got.Width() != want.w || got.Height() != want.h) {
    out << "size " << got.Width() << "x" << got.Height() << ", expected " << want.w << "x" << want.h;
    return out.str();
  }
  int count = 0;
  for (int y = 0; y < want.h; ++y)
    for (int x = 0; x < want.w; ++x)
      if (got.At(x, y) != want.At(x, y)) {
        if (count++ == 0) out << "first at " << x << "," << y << ": " << got.At(x, y) << " expected " << want.At(x, y);
      }
  if (count) out << " (" << count << " pixels differ)";
  return out.str();
}

// The scratch mask of the title bar: green, the name in black one pixel right of and below
// the name in white.
inline RefImage RefNameMask(const std::string& name) {
  RefImage mask(275, 14, kKeyGreen);
  const TextMask text = RenderText(name);
  for (auto [dx, dy, colour] : {std::tuple{5, 1, kBlack}, std::tuple{4, 0, kWhite}})
    for (int y = 0; y < text.height; ++y)
      for (int x = 0; x < text.width; ++x)
        if (text.on[static_cast<std::size_t>(y) * text.width + x]) mask.Set(dx + x, dy + y, colour);
  return mask;
}

struct RefTitleResult {
  RefImage main, eq, sheet;
};

// main and eq: the committed backgrounds before the title bar generator.
inline RefTitleResult RefTitleBar(RefImage main, RefImage eq, const std::string& name) {
  RefImage sheet(344, 87, kLightGrey);
  // Before the name: shade-mode bars and the window buttons.
  sheet.Copy(main, 0, 0, 275, 14, 27, 29);
  sheet.Copy(main, 0, 0, 275, 14, 27, 43);
  for (auto [sx, sy, dx, dy] : {std::tuple{254, 4, 0, 27}, {254, 4, 9, 27}, {254, 4, 0, 18}, {254, 4, 9, 18},
                                {6, 3, 0, 0}, {6, 3, 0, 9}, {244, 3, 9, 0}, {244, 3, 9, 9},
                                {264, 3, 18, 0}, {264, 3, 18, 9}}) {
    sheet.Copy(main, sx, sy, 9, 9, dx, dy);
  }
  const RefImage mask = RefNameMask(name);
  main.Emboss(mask, 96);
  eq.Emboss(mask, 96);
  for (int dy : {0, 15, 58, 73}) sheet.Copy(main, 0, 0, 275, 14, 27, dy);
  sheet.Copy(main, 10, 22, 8, 44, 304, 0);
  sheet.Copy(main, 10, 22, 8, 44, 312, 0);
  for (int dx = 304; dx <= 336; dx += 8) sheet.Copy(main, 10, 22, 8, 44, dx, 44);
  sheet.Emboss(Template(TemplateId::TitleBar), 96);
  return {main, eq, sheet};
}

// The volume box's left column in frames 0 to 27.
inline constexpr int kVolumeBoxLeft[28] = {0,  2,  4,  6,  8,  9,  11, 13, 15, 17, 19, 21, 23, 25,
                                           26, 28, 30, 32, 34, 36, 38, 40, 42, 43, 45, 47, 49, 51};

struct RefEqualizerResult {
  RefImage main, eqmain, posbar, volume, titlebar;
};

// posbar and volume: what their canvases held before (only the parts no copy paints show it).
inline RefEqualizerResult RefEqualizer(const Picture& pic, int h, int v, bool tall, bool groove,
                                       const std::string& name, const RefImage& posbarBefore,
                                       const RefImage& volumeBefore) {
  RefImage main(275, 116, 0);
  main.px = RefMainBackground(pic, h, v, groove);
  RefImage eq(275, tall ? 315 : 163, kLightGrey);
  eq.Copy(RefImage(pic), h, v + 116, 275, 116, 0, 0);
  eq.Bevel(0, 0, 274, 115, 64);
  eq.Bevel(1, 1, 273, 114, 64);
  RefTitleResult title = RefTitleBar(main, eq, name);
  const RefImage named = title.eq;
  RefImage sheet = title.eq;
  sheet.Copy(named, 0, 0, 275, 14, 0, 134);
  sheet.Copy(named, 0, 0, 275, 14, 0, 149);
  sheet.Copy(named, 264, 3, 9, 9, 0, 116);
  sheet.Copy(named, 264, 3, 9, 9, 0, 125);

  RefImage posbar = posbarBefore;
  posbar.Copy(title.main, 16, 72, 248, 10, 0, 0);
  const RefImage bar = posbar;
  posbar.Copy(bar, 0, 0, 29, 10, 248, 0);
  posbar.Copy(bar, 0, 0, 29, 10, 278, 0);
  posbar.Bevel(248, 0, 276, 9, 64);
  posbar.Bevel(278, 0, 306, 9, -64);

  sheet.Copy(named, 86, 17, 113, 20, 0, 294);
  for (int dx : {10, 69, 128, 187}) sheet.Copy(named, 14, 18, 58, 12, dx, 119);
  sheet.Copy(named, 217, 18, 44, 12, 224, 164);
  sheet.Copy(named, 217, 18, 44, 12, 224, 176);
  sheet.Copy(named, 22, 62, 11, 11, 0, 164);
  sheet.Copy(named, 22, 62, 11, 11, 0, 176);
  sheet.Copy(named, 86, 26, 113, 1, 0, 314);
  sheet.Emboss(Template(TemplateId::Equalizer), 64);

  // 28 frames in rows 0 to 417 and nothing else.
  RefImage volume = volumeBefore;
  for (int i = 0; i < 28; ++i) volume.Copy(title.main, 107, 57, 68, i == 27 ? 13 : 14, 0, 15 * i);
  for (int i = 0; i < 28; ++i) volume.Bevel(kVolumeBoxLeft[i], 15 * i, kVolumeBoxLeft[i] + 15, 15 * i + 12, 64);

  sheet.Copy(Template(TemplateId::EqualizerSliders), 0, 0, 209, 129, 13, 164);
  return {title.main, sheet, posbar, volume, title.sheet};
}

inline RefImage RefEqualizerShade(const Picture& pic, int h, int v, RefImage sheet) {
  const RefImage src(pic);
  sheet.Copy(src, h, v + 116, 275, 14, 0, 0);
  sheet.Copy(src, h, v + 116, 275, 14, 0, 15);
  for (auto [sx, dx] : {std::pair{255, 1}, {264, 11}}) {
    sheet.Copy(src, h + sx, v + 119, 9, 9, dx, 38);
    sheet.Copy(src, h + sx, v + 119, 9, 9, dx, 47);
  }
  sheet.Emboss(Template(TemplateId::EqualizerShade), 64, kPureRed, kBlack);
  return sheet;
}

// Sources relative to the playlist window's region, the picture at (h, v + 232).
inline RefImage RefPlaylist(const Picture& pic, int h, int v) {
  struct Piece {
    int wx, wy, w, h, dx, dy;
  };
  const Piece pieces[] = {
      {0, 78, 125, 38, 0, 72},     {126, 78, 150, 38, 126, 72}, {87, 0, 100, 20, 26, 0},
      {87, 0, 100, 20, 26, 21},    {250, 0, 25, 20, 153, 0},    {250, 0, 25, 20, 153, 21},
      {0, 0, 25, 20, 0, 0},        {0, 0, 25, 20, 0, 21},       {224, 0, 25, 20, 127, 0},
      {224, 0, 25, 20, 127, 21},   {255, 20, 20, 29, 31, 42},   {0, 20, 12, 29, 0, 42},
      {260, 20, 8, 18, 52, 53},    {260, 20, 8, 18, 61, 53},    {126, 78, 25, 38, 179, 0},
      {126, 78, 275, 38, 205, 0},  {225, 0, 50, 14, 99, 42},    {225, 0, 50, 14, 99, 57},
      {0, 0, 25, 14, 72, 42},      {25, 0, 25, 14, 72, 57},     {254, 3, 9, 9, 150, 42},
      {254, 3, 9, 9, 62, 42},
  };
  const RefImage src(pic);
  RefImage sheet(280, 190, kLightGrey);
  for (const Piece& p : pieces) sheet.Copy(src, h + p.wx, v + 232 + p.wy, p.w, p.h, p.dx, p.dy);
  // Menus: item k (from the top, k = 0..2) of a menu whose items sit in the window at column
  // wx comes from window row 50 + 18 k and lands at row 111 + 19 k; its side bar comes from
  // the 3 columns left of the items. The remove menu has a fourth item from row 32 and a
  // side bar from there, 72 rows high.
  for (auto [wx, dx, barX] : {std::tuple{14, 0, 48}, {43, 54, 100}, {72, 104, 150}, {101, 154, 200}, {231, 204, 250}}) {
    for (int k = 0; k < 3; ++k) sheet.Copy(src, h + wx, v + 232 + 50 + 18 * k, 22, 18, dx, 111 + 19 * k);
    if (wx == 43) {
      sheet.Copy(src, h + wx, v + 232 + 32, 22, 18, dx, 168);
      sheet.Copy(src, h + wx - 3, v + 232 + 32, 3, 72, barX, 111);
    } else {
      sheet.Copy(src, h + wx - 3, v + 232 + 50, 3, 54, barX, 111);
    }
  }
  sheet.Emboss(Template(TemplateId::Playlist), 64);
  return sheet;
}

}  // namespace tarvel::test
