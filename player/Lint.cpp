#include "player/Lint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <unordered_map>

#include "core/Contrast.h"
#include "core/SpriteTable.h"

namespace tarvel {

namespace {

std::string Ratio(double r) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f:1", std::floor(r * 10) / 10);
  return text;
}

// The files players need and the least size that covers what they cut. balance.bmp may be
// missing (players use volume.bmp) and so may eq_ex.bmp (Audacious does without it); the
// equalizer sheet needs the window and its two title bars, the slider sprites are optional.
// numbers.bmp may be replaced by nums_ex.bmp.
struct Need {
  SheetId sheet;
  int width, height;
  bool required;
};
constexpr Need kNeeds[] = {
    {SheetId::Main, 275, 116, true},        {SheetId::ControlButtons, 136, 36, true},
    {SheetId::TitleBar, 344, 87, true},     {SheetId::PositionBar, 307, 10, true},
    {SheetId::Volume, 68, 418, true},       {SheetId::Balance, 47, 418, false},
    {SheetId::ShuffleRepeat, 92, 85, true}, {SheetId::MonoStereo, 56, 24, true},
    {SheetId::PlayPause, 42, 9, true},      {SheetId::Numbers, 99, 13, true},
    {SheetId::Playlist, 280, 186, true},    {SheetId::Equalizer, 275, 163, true},
    {SheetId::EqualizerShade, 275, 56, false}, {SheetId::Text, 155, 18, true},
};

// A sheet as the linter judges it: its file name, whether the skin holds the file, and the
// decoded picture (null when it is missing or cannot be decoded).
struct SheetFile {
  std::string name;
  bool present;
  const Picture* picture;
};
SheetFile FileOf(const PlayerSkin& skin, SheetId id) {
  if (id == SheetId::Numbers && skin.HasDigitsWithMinus() && (!skin.Has(id) || skin.digitsWithMinus)) {
    return {skin.digitsWithMinusFile.empty() ? kDigitsWithMinusFile : skin.digitsWithMinusFile, true,
            skin.digitsWithMinus.get()};
  }
  const std::string& read = skin.sheetFiles[static_cast<std::size_t>(id)];
  return {read.empty() ? SheetRowOf(id).file : read, skin.Has(id), skin.Sheet(id).get()};
}
const Picture* PictureOf(const PlayerSkin& skin, SheetId id) { return skin.Sheet(id).get(); }

// Whether the picture covers the sprite.
bool Covers(const Picture* p, const SpriteSpec& s) { return p && p->Width() >= s.x + s.w && p->Height() >= s.y + s.h; }

// The most frequent colour of a rectangle of a picture, and the most frequent of the colours
// that differ visibly from it (texture a shade away from the background is not ink).
struct TwoColours {
  Color background = kNoColor;
  Color ink = kNoColor;
};
Color MostFrequent(const std::unordered_map<Color, int>& counts) {
  Color best = kNoColor;
  int bestCount = 0;
  for (const auto& [c, n] : counts) {
    if (n > bestCount || (n == bestCount && c < best)) best = c, bestCount = n;
  }
  return best;
}
TwoColours Measure(const Picture& p, int x, int y, int w, int h, Color background = kNoColor) {
  std::unordered_map<Color, int> counts;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (p.At(xx, yy) != kNoColor) ++counts[p.At(xx, yy)];
  TwoColours result;
  result.background = background != kNoColor ? background : MostFrequent(counts);
  std::erase_if(counts, [&](const auto& entry) { return ContrastRatio(entry.first, result.background) < 1.1; });
  result.ink = MostFrequent(counts);
  return result;
}

LintRow RatioRow(std::string check, double ratio, double floor, std::string note = {}) {
  LintRow row{std::move(check), Ratio(ratio), Ratio(floor), ratio >= floor, ratio, std::move(note)};
  if (!row.ok && row.note.empty()) row.note = "below the floor";
  return row;
}
LintRow Absent(std::string check, bool ok, std::string note) {
  return {std::move(check), "n/a", "", ok, 0, std::move(note)};
}

// The figure counts the files the skin holds that players can use; a file players do without
// (balance.bmp, eq_ex.bmp) may be missing, and the note says which are.
LintRow FilesRow(const PlayerSkin& skin) {
  int usable = 0;
  bool ok = true;
  std::vector<std::string> problems, missingOptional;
  for (const Need& need : kNeeds) {
    const SheetFile file = FileOf(skin, need.sheet);
    const std::string& name = file.name;
    if (!file.present) {
      if (need.required) {
        problems.push_back(name + " missing");
        ok = false;
      } else {
        missingOptional.push_back(name);
      }
      continue;
    }
    const Picture* p = file.picture;
    if (!p) {
      problems.push_back(name + " cannot be decoded");
      ok = false;
    } else if (p->Width() < need.width || p->Height() < need.height) {
      problems.push_back(name + " is " + std::to_string(p->Width()) + " x " + std::to_string(p->Height()) +
                         ", players read " + std::to_string(need.width) + " x " + std::to_string(need.height));
      ok = false;
    } else {
      ++usable;
    }
  }
  if (!missingOptional.empty()) {
    std::string names;
    for (const std::string& n : missingOptional) names += (names.empty() ? "" : ", ") + n;
    problems.push_back(names + " missing: players do without");
  }
  std::string note;
  for (const std::string& p : problems) note += (note.empty() ? "" : "; ") + p;
  const int total = static_cast<int>(std::size(kNeeds));
  return {"files present and of usable size", std::to_string(usable) + " of " + std::to_string(total), "", ok, 0,
          note};
}

// The ten digit cells from x 0.
LintRow DigitsRow(const PlayerSkin& skin) {
  const SheetFile file = FileOf(skin, SheetId::Numbers);
  const std::string check = "digits (" + file.name + ")";
  const Picture* p = file.picture;
  if (!p) return Absent(check, false, "no readable digit sheet");
  const SpriteSpec& cell = SpriteOf(Sprite::Digits);
  const TwoColours c = Measure(*p, cell.x, cell.y, std::min(10 * cell.w, p->Width()), std::min(cell.h, p->Height()));
  if (c.ink == kNoColor) return Absent(check, false, "the digits have no ink");
  return RatioRow(check, ContrastRatio(c.ink, c.background), kTextContrast);
}

// The first two rows of text.bmp's cells, 30 letters, digits and signs each; the space is the
// 31st cell of the first row. Audacious takes the text background from (152, 3), inside the
// space cell.
LintRow TitleRow(const PlayerSkin& skin) {
  const Picture* p = PictureOf(skin, SheetId::Text);
  const SpriteSpec& cell = SpriteOf(Sprite::TextFont);
  const std::string check = std::string("song title (") + SheetRowOf(SheetId::Text).file + ")";
  if (!p || p->Width() < 31 * cell.w || p->Height() < 2 * cell.h) return Absent(check, false, "no readable font");
  const TwoColours c = Measure(*p, 0, 0, 30 * cell.w, 2 * cell.h, p->At(30 * cell.w + 2, 3));
  if (c.ink == kNoColor) return Absent(check, false, "the font has no ink");
  return RatioRow(check, ContrastRatio(c.ink, c.background), kTextContrast);
}

// The colours players show: pledit.txt's, read as they read it; a key they cannot read is
// their own colour for it.
void PlaylistRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  if (!skin.playlistColors) {
    const std::string note = std::string("no ") + kPleditFile + ": players use their own playlist colours";
    rows.push_back(Absent("playlist Normal vs NormalBG", true, note));
    rows.push_back(Absent("playlist Current vs NormalBG", true, note));
    rows.push_back(Absent("playlist Current vs Normal", true, note));
    return;
  }
  const PlaylistColors& c = *skin.playlistColors;
  rows.push_back(RatioRow("playlist Normal vs NormalBG", ContrastRatio(c.normal, c.normalBG), kTextContrast));
  rows.push_back(RatioRow("playlist Current vs NormalBG", ContrastRatio(c.current, c.normalBG), kTextContrast));
  LintRow apart = RatioRow("playlist Current vs Normal", ContrastRatio(c.current, c.normal), kCurrentContrast);
  apart.ok = StandsApart(c.current, c.normal);
  apart.floor += " or L* 20 apart";
  apart.note = apart.ok ? "" : "the playing entry barely stands out";
  rows.push_back(apart);
}

// The curve's colours are read from a column beside the graph, one per row; the graph
// background is its own sprite.
LintRow CurveRow(const PlayerSkin& skin) {
  const Picture* p = PictureOf(skin, SheetId::Equalizer);
  const std::string check = "equalizer curve (lowest)";
  if (!p) return Absent(check, false, std::string("no readable ") + SheetRowOf(SheetId::Equalizer).file);
  const SpriteSpec& graph = SpriteOf(Sprite::EqualizerGraphBackground);
  const SpriteSpec& line = SpriteOf(Sprite::EqualizerGraphLineColors);
  if (!Covers(p, line)) return Absent(check, true, "no graph sprites: players draw no curve");
  const Color background = Measure(*p, graph.x, graph.y, graph.w, graph.h).background;
  double lowest = 21;
  for (int y = line.y; y < line.y + line.h; ++y) lowest = std::min(lowest, ContrastRatio(p->At(line.x, y), background));
  return RatioRow(check, lowest, kTextContrast);
}

// How far a button's glyph stands out from what lies right around it. The glyph sits in the
// middle of the face: in the face without a fifth of its width on either side and a fifth of
// its height above and below (at least its two-pixel edge), the pixels split into two groups
// by lightness L*, as the eye groups them (the split that separates them best); the smaller
// group is the glyph. Each
// glyph pixel is compared with the mean luminance of the other pixels within two pixels of
// it; the figure is the median.
// Without trimming, the whole rectangle is measured (a small face, or one placed around its
// glyph). at gives the pixel at a point.
double GlyphContrast(const std::function<Color(int, int)>& at, int x0, int y0, int w, int h, bool trim = true) {
  const int mx = trim ? std::max(2, w / 5) : 0, my = trim ? std::max(2, h / 5) : 0;
  const int x1 = x0 + mx, y1 = y0 + my, iw = w - 2 * mx, ih = h - 2 * my;
  std::vector<double> lum(static_cast<std::size_t>(iw * ih)), lightness(lum.size());
  for (int y = 0; y < ih; ++y) {
    for (int x = 0; x < iw; ++x) {
      lum[static_cast<std::size_t>(y * iw + x)] = RelativeLuminance(at(x1 + x, y1 + y));
      lightness[static_cast<std::size_t>(y * iw + x)] = Lightness(at(x1 + x, y1 + y));
    }
  }
  std::vector<double> sorted = lightness;
  std::sort(sorted.begin(), sorted.end());
  double bestSplit = sorted.front(), bestScore = -1;
  double below = 0;
  const std::size_t n = sorted.size();
  double sumAll = 0;
  for (double v : sorted) sumAll += v;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    below += sorted[i];
    if (sorted[i + 1] == sorted[i]) continue;
    const double w0 = static_cast<double>(i + 1), w1 = static_cast<double>(n - i - 1);
    const double m0 = below / w0, m1 = (sumAll - below) / w1;
    const double score = w0 * w1 * (m0 - m1) * (m0 - m1);
    if (score > bestScore) bestScore = score, bestSplit = sorted[i];
  }
  if (bestScore <= 0) return 1.0;
  std::size_t light = 0;
  for (double v : lightness) light += v > bestSplit;
  const bool glyphIsLight = light * 2 <= n;
  auto isGlyph = [&](std::size_t i) { return glyphIsLight ? lightness[i] > bestSplit : lightness[i] <= bestSplit; };
  std::vector<double> ratios;
  for (int y = 0; y < ih; ++y) {
    for (int x = 0; x < iw; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * iw + x);
      if (!isGlyph(at)) continue;
      const double g = lum[at];
      double sum = 0;
      int count = 0;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= iw || yy >= ih) continue;
          const std::size_t near = static_cast<std::size_t>(yy * iw + xx);
          if (!isGlyph(near)) sum += lum[near], ++count;
        }
      }
      if (count > 0) ratios.push_back(ContrastOfLuminances(g, sum / count));
    }
  }
  if (ratios.empty()) return 1.0;
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  return ratios[ratios.size() / 2];
}

std::function<Color(int, int)> PixelsOf(const Picture& p) {
  return [&p](int x, int y) { return p.At(x, y); };
}

// The normal faces of the transport buttons.
void ButtonRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  constexpr const char* kNames[] = {"previous", "play", "pause", "stop", "next", "eject"};
  static_assert(std::size(kNames) == std::size(kTransportButtons));
  const Picture* p = PictureOf(skin, SheetId::ControlButtons);
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    const SpriteSpec& b = SpriteOf(kTransportButtons[i]);
    const std::string check = std::string(kNames[i]) + " button glyph";
    if (!Covers(p, b)) {
      rows.push_back(Absent(check, false, std::string("no readable ") + SheetRowOf(b.sheet).file));
      continue;
    }
    rows.push_back(RatioRow(check, GlyphContrast(PixelsOf(*p), b.x, b.y, b.w, b.h), kGlyphContrast));
  }
}

// The other controls' glyphs, each measured in a rectangle around it (without the button's
// frame and lamp): the toggles of shufrep.bmp (off), the window buttons of titlebar.bmp
// (normal), the clutter bar's letters, ON and AUTO of eqmain.bmp (off).
struct Glyph {
  SheetId sheet;
  const char* name;
  int x, y, w, h;
};
constexpr Glyph kGlyphs[] = {
    {SheetId::ShuffleRepeat, "repeat button glyph", 8, 2, 19, 11},  {SheetId::ShuffleRepeat, "shuffle button glyph", 36, 2, 37, 11},
    {SheetId::ShuffleRepeat, "EQ button glyph", 7, 62, 15, 10},      {SheetId::ShuffleRepeat, "PL button glyph", 30, 62, 15, 10},
    {SheetId::TitleBar, "options button glyph", 0, 0, 9, 9},   {SheetId::TitleBar, "minimize button glyph", 9, 0, 9, 9},
    {SheetId::TitleBar, "close button glyph", 18, 0, 9, 9},    {SheetId::TitleBar, "shade button glyph", 0, 18, 9, 9},
    {SheetId::TitleBar, "clutter bar letters", 304, 2, 8, 40}, {SheetId::Equalizer, "equalizer ON glyph", 18, 120, 14, 10},
    {SheetId::Equalizer, "equalizer AUTO glyph", 44, 120, 21, 10},
    {SheetId::Playlist, "playlist +FILE glyph", 16, 82, 18, 14}, {SheetId::Playlist, "playlist -FILE glyph", 45, 82, 18, 14},
    {SheetId::Playlist, "playlist SEL ALL glyph", 74, 82, 18, 14}, {SheetId::Playlist, "playlist MISC OPTS glyph", 103, 82, 18, 14},
    {SheetId::Playlist, "playlist LOAD LIST glyph", 233, 82, 18, 14},
    {SheetId::Playlist, "playlist small transport glyphs", 129, 92, 57, 11},
};

// The glyphs of eq_ex.bmp, the equalizer's shade-mode window, which players may do without:
// its minimize and close buttons, normal.
constexpr Glyph kShadeGlyphs[] = {
    {SheetId::EqualizerShade, "equalizer shade minimize glyph", 1, 38, 9, 9},
    {SheetId::EqualizerShade, "equalizer shade close glyph", 11, 38, 9, 9},
};

// The playlist's menu items (add, remove, select, misc, list; normal and selected), each
// 22 x 18 with the glyph inside a two-pixel edge: the lowest of them.
LintRow MenuRow(const PlayerSkin& skin) {
  const std::string check = "playlist menu glyphs (lowest)";
  const Picture* p = PictureOf(skin, SheetId::Playlist);
  if (!p || p->Width() < 249 || p->Height() < 186) {
    return Absent(check, false, std::string("no readable ") + SheetRowOf(SheetId::Playlist).file);
  }
  double lowest = 21;
  for (int x : {0, 23, 54, 77, 104, 127, 154, 177, 204, 227})
    for (int y : {111, 130, 149}) lowest = std::min(lowest, GlyphContrast(PixelsOf(*p), x + 2, y + 2, 18, 14, false));
  return RatioRow(check, lowest, kGlyphContrast);
}

void GlyphRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  for (const Glyph& g : kGlyphs) {
    const Picture* p = PictureOf(skin, g.sheet);
    if (!p || p->Width() < g.x + g.w || p->Height() < g.y + g.h) {
      rows.push_back(Absent(g.name, false, std::string("no readable ") + SheetRowOf(g.sheet).file));
      continue;
    }
    rows.push_back(RatioRow(g.name, GlyphContrast(PixelsOf(*p), g.x, g.y, g.w, g.h, false), kGlyphContrast));
  }
  rows.push_back(MenuRow(skin));
  for (const Glyph& g : kShadeGlyphs) {
    const Picture* p = PictureOf(skin, g.sheet);
    if (!skin.Has(g.sheet)) {
      rows.push_back(Absent(g.name, true, std::string("no ") + SheetRowOf(g.sheet).file + ": players do without it"));
    } else if (!p || p->Width() < g.x + g.w || p->Height() < g.y + g.h) {
      rows.push_back(Absent(g.name, false, std::string("no readable ") + SheetRowOf(g.sheet).file));
    } else {
      rows.push_back(RatioRow(g.name, GlyphContrast(PixelsOf(*p), g.x, g.y, g.w, g.h, false), kGlyphContrast));
    }
  }
}

// What the eye tells a knob from its track by: its body (the mean luminance of the whole
// knob), its outline (of the outermost ring of its pixels) or its edge (of the ring inside
// the outline). A light knob, a dark outline around a knob of the track's colour and a
// bevelled light edge inside a black outline all read; a knob reads as well as the strongest
// of the three stands out from the track. at gives the knob's pixel at (x, y) from its corner.
struct KnobLooks {
  std::array<double, 3> luminance{};  // body, outline, edge
};
KnobLooks LooksOf(const std::function<Color(int, int)>& at, int w, int h) {
  std::array<double, 3> sum{};
  std::array<int, 3> count{};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double lum = RelativeLuminance(at(x, y));
      const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
      sum[0] += lum, ++count[0];
      if (ring <= 1) sum[1 + ring] += lum, ++count[1 + ring];
    }
  KnobLooks looks;
  for (std::size_t i = 0; i < 3; ++i) looks.luminance[i] = count[i] ? sum[i] / count[i] : sum[0] / std::max(1, count[0]);
  return looks;
}
double KnobContrast(const KnobLooks& knob, double track) {
  double best = 1;
  for (double lum : knob.luminance) best = std::max(best, ContrastOfLuminances(lum, track));
  return best;
}

// The knobs over their tracks: the knob (KnobLooks) against the mean luminance of the track
// within two pixels around it, in the first frame. A sheet with knob rows (433 rows) has its
// released knob sprite, drawn one row below the frame's top as the players draw it (on the
// left end of the volume track, in the middle of the balance track); a 418-row volume sheet
// shows the box at the left of each frame, 16 x 13, as the knob. balance.bmp may be missing
// (players use volume.bmp).
void KnobRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  struct Knob {
    SheetId sheet;
    const char* name;
    Sprite frames, thumb;
    bool centred;  // the knob rests in the middle of the track, else at its left end
  };
  constexpr Knob kKnobs[] = {{SheetId::Volume, "volume knob", Sprite::VolumeFrames, Sprite::VolumeThumb, false},
                             {SheetId::Balance, "balance knob", Sprite::BalanceFrames, Sprite::BalanceThumb, true}};
  constexpr int kBoxWidth = 16, kThumbTop = 1;
  for (const Knob& k : kKnobs) {
    const Picture* p = PictureOf(skin, k.sheet);
    if (!p) {
      const bool optional = k.sheet == SheetId::Balance && !skin.Has(k.sheet);
      const std::string note = std::string("no ") + SheetRowOf(k.sheet).file + ": players use " + SheetRowOf(SheetId::Volume).file;
      rows.push_back(Absent(k.name, optional, optional ? note : "no readable sheet"));
      continue;
    }
    const SpriteSpec& frames = SpriteOf(k.frames);
    const SpriteSpec& thumb = SpriteOf(k.thumb);
    const int trackX1 = frames.x, trackX2 = frames.x + frames.w - 1, frameRows = frames.h;
    if (p->Width() <= trackX2 || p->Height() < frameRows) {
      rows.push_back(Absent(k.name, false, "the sheet is too small"));
      continue;
    }
    const bool sprite = Covers(p, thumb);
    const int knobX = k.centred ? frames.x + (frames.w - thumb.w) / 2 : frames.x;
    const int kx1 = sprite ? knobX : 0, kx2 = sprite ? knobX + thumb.w - 1 : kBoxWidth - 1;
    const int ky1 = sprite ? kThumbTop : 0, ky2 = sprite ? kThumbTop + thumb.h - 1 : frameRows - 1;
    const KnobLooks knob = LooksOf(
        [&](int x, int y) { return sprite ? p->At(thumb.x + x, thumb.y + y) : p->At(kx1 + x, ky1 + y); },
        kx2 - kx1 + 1, ky2 - ky1 + 1);
    double track = 0;
    int trackCount = 0;
    for (int y = 0; y < frameRows; ++y) {
      for (int x = trackX1; x <= trackX2; ++x) {
        const bool inKnob = x >= kx1 && x <= kx2 && y >= ky1 && y <= ky2;
        if (!inKnob && x >= kx1 - 2 && x <= kx2 + 2 && y >= ky1 - 2 && y <= ky2 + 2) {
          track += RelativeLuminance(p->At(x, y));
          ++trackCount;
        }
      }
    }
    const double ratio = trackCount == 0 ? 1.0 : KnobContrast(knob, track / trackCount);
    rows.push_back(RatioRow(k.name, ratio, kGlyphContrast));
  }
}

// The knob (KnobLooks) against the mean luminance of the track within two pixels around it,
// wherever the knob's top-left corner stops (columns firstX..lastX, rows 0..lastY); trackLum
// gives the track's luminance at a point. The lowest figure.
double LowestKnobContrast(const std::function<double(int, int)>& trackLum, const KnobLooks& knob, int trackW,
                          int trackH, int knobW, int knobH, int firstX, int lastX, int lastY) {
  double lowest = 21;
  for (int sy = 0; sy <= lastY; ++sy)
    for (int sx = firstX; sx <= lastX; ++sx) {
      double sum = 0;
      int count = 0;
      for (int y = std::max(0, sy - 2); y <= std::min(trackH - 1, sy + knobH + 1); ++y)
        for (int x = std::max(0, sx - 2); x <= std::min(trackW - 1, sx + knobW + 1); ++x) {
          if (x >= sx && x < sx + knobW && y >= sy && y < sy + knobH) continue;
          sum += trackLum(x, y), ++count;
        }
      if (count > 0) lowest = std::min(lowest, KnobContrast(knob, sum / count));
    }
  return lowest;
}

KnobLooks LooksOf(const Picture& p, int x0, int y0, int w, int h) {
  return LooksOf([&p, x0, y0](int x, int y) { return p.At(x0 + x, y0 + y); }, w, h);
}

// The position knob anywhere along the track, and the equalizer's slider knob at any height
// of any of the 28 slider bars (two rows of 14 bars, 15 columns and 65 rows apart), one
// column in from the bar's left. An equalizer sheet without slider sprites (the template's
// 129 rows from row 164) leaves the sliders to the players.
void TrackKnobRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  const Picture* pos = PictureOf(skin, SheetId::PositionBar);
  const SpriteSpec& track = SpriteOf(Sprite::PositionBackground);
  const SpriteSpec& thumb = SpriteOf(Sprite::PositionThumb);
  if (!Covers(pos, SpriteOf(Sprite::PositionThumbPressed))) {
    rows.push_back(Absent("position knob", false,
                          std::string("no readable ") + SheetRowOf(SheetId::PositionBar).file + " with its knob"));
  } else {
    const KnobLooks knob = LooksOf(*pos, thumb.x, thumb.y, thumb.w, thumb.h);
    auto lum = [pos](int x, int y) { return RelativeLuminance(pos->At(x, y)); };
    rows.push_back(RatioRow("position knob",
                            LowestKnobContrast(lum, knob, track.w, track.h, thumb.w, thumb.h, 0, track.w - thumb.w, 0),
                            kGlyphContrast));
  }
  const Picture* eq = PictureOf(skin, SheetId::Equalizer);
  const std::string check = "equalizer slider knob";
  if (!eq) {
    rows.push_back(Absent(check, false, std::string("no readable ") + SheetRowOf(SheetId::Equalizer).file));
    return;
  }
  const SpriteSpec& bars = SpriteOf(Sprite::EqualizerSliderFrames);
  const SpriteSpec& knobSprite = SpriteOf(Sprite::EqualizerSliderThumb);
  constexpr int kBarsPerRow = 14, kBarStep = 15, kRowStep = 65, kSliderRowsEnd = 164 + 129;
  if (eq->Width() < bars.x + kBarStep * (kBarsPerRow - 1) + bars.w || eq->Height() < kSliderRowsEnd) {
    rows.push_back(Absent(check, true, "no slider sprites: players draw their own"));
    return;
  }
  const KnobLooks knob = LooksOf(*eq, knobSprite.x, knobSprite.y, knobSprite.w, knobSprite.h);
  double lowest = 21;
  for (int bar = 0; bar < 2 * kBarsPerRow; ++bar) {
    const int bx = bars.x + kBarStep * (bar % kBarsPerRow), by = bars.y + kRowStep * (bar / kBarsPerRow);
    auto lum = [eq, bx, by](int x, int y) { return RelativeLuminance(eq->At(bx + x, by + y)); };
    lowest = std::min(lowest, LowestKnobContrast(lum, knob, bars.w, bars.h, knobSprite.w, knobSprite.h, 1, 1,
                                                 bars.h - knobSprite.h));
  }
  rows.push_back(RatioRow(check, lowest, kGlyphContrast));
}

}  // namespace

bool LintReport::Passed() const {
  return std::all_of(rows.begin(), rows.end(), [](const LintRow& r) { return r.ok; });
}

const LintRow* LintReport::Find(const std::string& check) const {
  for (const LintRow& r : rows)
    if (r.check == check) return &r;
  return nullptr;
}

LintReport LintSkin(const PlayerSkin& skin) {
  LintReport report;
  report.rows.push_back(FilesRow(skin));
  report.rows.push_back(DigitsRow(skin));
  report.rows.push_back(TitleRow(skin));
  PlaylistRows(skin, report.rows);
  report.rows.push_back(CurveRow(skin));
  ButtonRows(skin, report.rows);
  GlyphRows(skin, report.rows);
  KnobRows(skin, report.rows);
  TrackKnobRows(skin, report.rows);
  return report;
}

LintReport LintSkin(const SkinFileMap& files) { return LintSkin(ReadPlayerSkin(files)); }

std::string LintTable(const LintReport& report) {
  std::string out;
  char line[160];
  std::snprintf(line, sizeof line, "%-34s %-9s %-20s %s\n", "check", "figure", "floor", "result");
  out += line;
  for (const LintRow& r : report.rows) {
    std::snprintf(line, sizeof line, "%-34s %-9s %-20s %s\n", r.check.c_str(), r.figure.c_str(), r.floor.c_str(),
                  r.ok ? "ok" : "FAIL");
    out += line;
  }
  for (const LintRow& r : report.rows) {
    if (!r.note.empty()) out += r.check + ": " + r.note + "\n";
  }
  return out;
}

}  // namespace tarvel
