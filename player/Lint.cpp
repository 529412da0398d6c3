#include "player/Lint.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>

#include "core/Contrast.h"
#include "core/ReadabilityMeasure.h"
#include "core/SafeFile.h"
#include "core/SkinArchive.h"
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
// Each colour of a rectangle once with its count.
std::vector<std::pair<Color, int>> ColourCounts(const Picture& p, int x, int y, int w, int h) {
  // Counted in an open-addressed table at most half full (kNoColor marks a free slot, and
  // kNoColor pixels are not counted).
  std::size_t slots = 16;
  while (slots < 2 * static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h))) slots *= 2;
  std::vector<std::pair<Color, int>> table(slots, {kNoColor, 0});
  std::size_t distinct = 0;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      const Color c = p.At(xx, yy);
      if (c == kNoColor) continue;
      std::size_t at = static_cast<std::size_t>((static_cast<std::uint32_t>(c) * 2654435761u) >> 8) & (slots - 1);
      while (table[at].first != kNoColor && table[at].first != c) at = (at + 1) & (slots - 1);
      if (table[at].first == kNoColor) table[at].first = c, ++distinct;
      ++table[at].second;
    }
  std::vector<std::pair<Color, int>> counts;
  counts.reserve(distinct);
  for (const auto& slot : table)
    if (slot.first != kNoColor) counts.push_back(slot);
  return counts;
}
// The commonest colour, the lowest of those equally common.
Color MostFrequent(const std::vector<std::pair<Color, int>>& counts) {
  Color best = kNoColor;
  int bestCount = 0;
  for (const auto& [c, n] : counts) {
    if (n > bestCount || (n == bestCount && c < best)) best = c, bestCount = n;
  }
  return best;
}
TwoColours Measure(const Picture& p, int x, int y, int w, int h, Color background = kNoColor) {
  std::vector<std::pair<Color, int>> counts = ColourCounts(p, x, y, w, h);
  TwoColours result;
  result.background = background != kNoColor ? background : MostFrequent(counts);
  std::erase_if(counts, [&](const auto& entry) { return ContrastRatio(entry.first, result.background) < 1.1; });
  result.ink = MostFrequent(counts);
  return result;
}

LintRow RatioRow(std::string check, double ratio, double floor, std::string note = {}) {
  LintRow row;
  row.check = std::move(check);
  row.figure = Ratio(ratio);
  row.floor = Ratio(floor);
  row.ok = ratio >= floor;
  row.ratio = ratio;
  row.note = std::move(note);
  row.floorRatio = floor;
  if (!row.ok && row.note.empty()) row.note = "below the floor";
  return row;
}
// A graphic's row: it reads by its luminance contrast or, short of that, by its colour.
LintRow GraphicRow(std::string check, const GraphicFigure& figure, double floor = kGlyphContrast) {
  LintRow row = RatioRow(std::move(check), figure.ratio, floor);
  row.floor += " or hue";
  row.colourApart = figure.apart;
  row.chromaApart = figure.chromaApart;
  char apart[96];
  std::snprintf(apart, sizeof apart, "OKLab %.2f apart, %.2f of it in hue and chroma", figure.apart, figure.chromaApart);
  if (!row.ok && ReadsByColour(figure)) {
    row.ok = true;
    row.note = std::string("reads by its colour: ") + apart;
  } else if (!row.ok) {
    row.note = std::string("below the floor (") + apart + ")";
  }
  return row;
}
// Of two figures, the one that reads worse: one that does not read before one that does,
// then the lower luminance contrast.
GraphicFigure Worse(const GraphicFigure& a, const GraphicFigure& b) {
  const bool readsA = GraphicReads(a), readsB = GraphicReads(b);
  if (readsA != readsB) return readsA ? b : a;
  return b.ratio < a.ratio ? b : a;
}
LintRow Absent(std::string check, bool ok, std::string note) {
  LintRow row;
  row.check = std::move(check);
  row.figure = "n/a";
  row.ok = ok;
  row.note = std::move(note);
  return row;
}
// The file a sheet was read from ("main.png"), or its usual name for a skin made in memory.
std::string FileNameOf(const PlayerSkin& skin, SheetId id) {
  const std::string& read = skin.sheetFiles[static_cast<std::size_t>(id)];
  return read.empty() ? SheetRowOf(id).file : read;
}
LintRow WithFile(LintRow row, std::string file) {
  row.file = std::move(file);
  return row;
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
  LintRow row;
  row.check = "files present and of usable size";
  row.figure = std::to_string(usable) + " of " + std::to_string(total);
  row.ok = ok;
  row.note = note;
  return row;
}

// The ten digit cells from x 0.
LintRow DigitsRow(const PlayerSkin& skin) {
  const SheetFile file = FileOf(skin, SheetId::Numbers);
  const std::string check = "digits (" + file.name + ")";
  const Picture* p = file.picture;
  if (!p) return Absent(check, false, "no readable digit sheet");
  const SpriteSpec& cell = SpriteOf(Sprite::Digits);
  const TwoColours c = Measure(*p, cell.x, cell.y, std::min(10 * cell.w, p->Width()), std::min(cell.h, p->Height()));
  if (c.ink == kNoColor) return WithFile(Absent(check, false, "the digits have no ink"), file.name);
  return WithFile(RatioRow(check, ContrastRatio(c.ink, c.background), kTextContrast), file.name);
}

// The first two rows of text.bmp's cells, 30 letters, digits and signs each; the space is the
// 31st cell of the first row. Audacious takes the text background from (152, 3), inside the
// space cell.
LintRow TitleRow(const PlayerSkin& skin) {
  const Picture* p = PictureOf(skin, SheetId::Text);
  const SpriteSpec& cell = SpriteOf(Sprite::TextFont);
  const std::string file = FileNameOf(skin, SheetId::Text);
  const std::string check = "song title (" + file + ")";
  if (!p || p->Width() < 31 * cell.w || p->Height() < 2 * cell.h) return Absent(check, false, "no readable font");
  const TwoColours c = Measure(*p, 0, 0, 30 * cell.w, 2 * cell.h, p->At(30 * cell.w + 2, 3));
  if (c.ink == kNoColor) return WithFile(Absent(check, false, "the font has no ink"), file);
  return WithFile(RatioRow(check, ContrastRatio(c.ink, c.background), kTextContrast), file);
}

// The colours players show: pledit.txt's, read as they read it; a key they cannot read is
// their own colour for it. The playing entry stands out from the others by contrast,
// lightness or colour (StandsApart); the figure is their contrast.
void PlaylistRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  if (!skin.playlistColors) {
    const std::string note = std::string("no ") + kPleditFile + ": players use their own playlist colours";
    rows.push_back(Absent("playlist Normal vs NormalBG", true, note));
    rows.push_back(Absent("playlist Current vs NormalBG", true, note));
    rows.push_back(Absent("playlist Current vs Normal", true, note));
    return;
  }
  const PlaylistColors& c = *skin.playlistColors;
  rows.push_back(WithFile(RatioRow("playlist Normal vs NormalBG", ContrastRatio(c.normal, c.normalBG), kTextContrast), kPleditFile));
  rows.push_back(WithFile(RatioRow("playlist Current vs NormalBG", ContrastRatio(c.current, c.normalBG), kTextContrast), kPleditFile));
  LintRow apart = RatioRow("playlist Current vs Normal", ContrastRatio(c.current, c.normal), kCurrentContrast);
  apart.ok = StandsApart(c.current, c.normal);
  apart.floor += " or apart";
  apart.note = apart.ok ? "" : "the playing entry barely stands out (neither 2:1, L* 20 nor OKLab 0.15 apart)";
  rows.push_back(WithFile(apart, kPleditFile));
}

// The curve's colours are read from a column beside the graph, one per row from +12 dB at
// the top to -12 dB at the bottom; the graph background is its own sprite. The curve is a
// graphic one pixel wide and mostly lies between -6 and +6 dB: those rows are held to the
// graphics floor, the lowest of them the figure.
LintRow CurveRow(const PlayerSkin& skin) {
  const Picture* p = PictureOf(skin, SheetId::Equalizer);
  const std::string check = "equalizer curve (-6..+6 dB)";
  const std::string file = FileNameOf(skin, SheetId::Equalizer);
  if (!p) return Absent(check, false, "no readable " + file);
  const SpriteSpec& graph = SpriteOf(Sprite::EqualizerGraphBackground);
  const SpriteSpec& line = SpriteOf(Sprite::EqualizerGraphLineColors);
  if (!Covers(p, line)) return WithFile(Absent(check, true, "no graph sprites: players draw no curve"), file);
  const Color background = MostFrequent(ColourCounts(*p, graph.x, graph.y, graph.w, graph.h));
  const OkLab ground = OkLabOf(background);
  GraphicFigure lowest{21, 1, 1};
  const int quarter = line.h / 4;
  for (int y = line.y + quarter; y < line.y + line.h - quarter; ++y) {
    const Color c = p->At(line.x, y);
    const OkLab lab = OkLabOf(c);
    lowest = Worse(lowest, {ContrastRatio(c, background), DeltaE(lab, ground), std::hypot(lab.a - ground.a, lab.b - ground.b)});
  }
  return WithFile(GraphicRow(check, lowest), file);
}

// A control to be read: a rectangle of a sheet and its bevelled edge's width (0 where the
// rectangle lies inside the bevel already).
struct Face {
  SheetId sheet;
  const char* name;
  int x, y, w, h, edge;
  bool clutterBar = false;  // one of the clutter bar's letters, hidden with it
};

// The normal faces of the transport buttons.
void ButtonRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  constexpr const char* kNames[] = {"previous", "play", "pause", "stop", "next", "eject"};
  static_assert(std::size(kNames) == std::size(kTransportButtons));
  const Picture* p = PictureOf(skin, SheetId::ControlButtons);
  const std::string file = FileNameOf(skin, SheetId::ControlButtons);
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    const SpriteSpec& b = SpriteOf(kTransportButtons[i]);
    const std::string check = std::string(kNames[i]) + " button glyph";
    if (!Covers(p, b)) {
      rows.push_back(Absent(check, false, "no readable " + file));
      continue;
    }
    rows.push_back(WithFile(GraphicRow(check, GlyphOnFace(*p, b.x, b.y, b.w, b.h, 2)), file));
  }
}

// The other controls' faces: the toggles of shufrep.bmp (off), the window buttons of
// titlebar.bmp (normal), the clutter bar's letters, ON and AUTO of eqmain.bmp (off), the
// playlist's buttons (their glyphs inside the frame) and its small transport glyphs.
constexpr Face kFaces[] = {
    {SheetId::ShuffleRepeat, "repeat button glyph", 0, 0, 28, 15, 2},
    {SheetId::ShuffleRepeat, "shuffle button glyph", 28, 0, 47, 15, 2},
    {SheetId::ShuffleRepeat, "EQ button glyph", 0, 61, 23, 12, 2},
    {SheetId::ShuffleRepeat, "PL button glyph", 23, 61, 23, 12, 2},
    {SheetId::TitleBar, "options button glyph", 0, 0, 9, 9, 1},
    {SheetId::TitleBar, "minimize button glyph", 9, 0, 9, 9, 1},
    {SheetId::TitleBar, "close button glyph", 18, 0, 9, 9, 1},
    {SheetId::TitleBar, "shade button glyph", 0, 18, 9, 9, 1},
    {SheetId::TitleBar, "clutter bar letters", 304, 0, 8, 43, 1, true},
    {SheetId::Equalizer, "equalizer ON glyph", 10, 119, 26, 12, 2},
    {SheetId::Equalizer, "equalizer AUTO glyph", 36, 119, 32, 12, 2},
    {SheetId::Playlist, "playlist +FILE glyph", 16, 82, 18, 14, 0},
    {SheetId::Playlist, "playlist -FILE glyph", 45, 82, 18, 14, 0},
    {SheetId::Playlist, "playlist SEL ALL glyph", 74, 82, 18, 14, 0},
    {SheetId::Playlist, "playlist MISC OPTS glyph", 103, 82, 18, 14, 0},
    {SheetId::Playlist, "playlist LOAD LIST glyph", 233, 82, 18, 14, 0},
    {SheetId::Playlist, "playlist small transport glyphs", 129, 92, 57, 11, 0},
};

// The glyphs of eq_ex.bmp, the equalizer's shade-mode window, which players may do without:
// its minimize and close buttons, normal.
constexpr Face kShadeFaces[] = {
    {SheetId::EqualizerShade, "equalizer shade minimize glyph", 1, 38, 9, 9, 1},
    {SheetId::EqualizerShade, "equalizer shade close glyph", 11, 38, 9, 9, 1},
};

// The playlist's menu items (add, remove, select, misc, list; normal and selected), each
// 22 x 18 with the glyph inside a two-pixel edge: the lowest of them.
LintRow MenuRow(const PlayerSkin& skin) {
  const std::string check = "playlist menu glyphs (lowest)";
  const Picture* p = PictureOf(skin, SheetId::Playlist);
  const std::string file = FileNameOf(skin, SheetId::Playlist);
  if (!p || p->Width() < 249 || p->Height() < 186) return Absent(check, false, "no readable " + file);
  GraphicFigure lowest{21, 1, 1};
  for (int x : {0, 23, 54, 77, 104, 127, 154, 177, 204, 227})
    for (int y : {111, 130, 149}) lowest = Worse(lowest, GlyphOnFace(*p, x, y, 22, 18, 2));
  return WithFile(GraphicRow(check, lowest), file);
}

// A toggle's lit face beside its unlit one, and a lamp lit beside unlit: what changes when it
// lights must stand out as the playing entry does from the other entries (2:1, L* 20 or OKLab
// 0.15 apart), or take on a hue (a grey lamp that lights green): LightsApart. The
// pixels that change most (at least half as far in OKLab as the one that changes most, and
// visibly) are compared each with itself unlit; at least kLeastLampPixels of them must stand
// apart, as a lamp of a single pixel is not seen. The figure is their median contrast.
constexpr int kLeastLampPixels = 4;
struct LitFace {
  SheetId sheet;
  const char* name;
  int litX, litY, unlitX, unlitY, w, h;
};
constexpr LitFace kLitFaces[] = {
    {SheetId::ShuffleRepeat, "repeat lit vs unlit", 0, 30, 0, 0, 28, 15},
    {SheetId::ShuffleRepeat, "shuffle lit vs unlit", 28, 30, 28, 0, 47, 15},
    {SheetId::ShuffleRepeat, "EQ toggle lit vs unlit", 0, 73, 0, 61, 23, 12},
    {SheetId::ShuffleRepeat, "PL toggle lit vs unlit", 23, 73, 23, 61, 23, 12},
    {SheetId::MonoStereo, "stereo lamp lit vs unlit", 0, 0, 0, 12, 29, 12},
    {SheetId::MonoStereo, "mono lamp lit vs unlit", 29, 0, 29, 12, 27, 12},
    {SheetId::Equalizer, "equalizer ON lit vs unlit", 69, 119, 10, 119, 26, 12},
    {SheetId::Equalizer, "equalizer AUTO lit vs unlit", 95, 119, 36, 119, 32, 12},
};

LintRow LitRow(const LitFace& f, const Picture& p) {
  struct Change {
    double apart, ratio;
    bool standsApart;
  };
  std::vector<Change> changes;
  double most = 0;
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const Color lit = p.At(f.litX + x, f.litY + y), unlit = p.At(f.unlitX + x, f.unlitY + y);
      if (lit == unlit) continue;
      const double apart = DeltaE(lit, unlit);
      if (apart < kLeastVisible) continue;
      most = std::max(most, apart);
      changes.push_back({apart, ContrastRatio(lit, unlit), LightsApart(lit, unlit)});
    }
  std::erase_if(changes, [&](const Change& c) { return c.apart < most / 2; });
  std::vector<double> ratios, aparts;
  int standing = 0;
  for (const Change& c : changes) ratios.push_back(c.ratio), aparts.push_back(c.apart), standing += c.standsApart;
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  LintRow row = RatioRow(f.name, changes.empty() ? 1.0 : median(ratios), kCurrentContrast);
  row.floor += " or apart";
  row.colourApart = median(aparts);
  row.ok = standing >= kLeastLampPixels;
  char note[128];
  if (changes.empty()) {
    std::snprintf(note, sizeof note, "lit and unlit look the same");
  } else {
    std::snprintf(note, sizeof note, "%d pixels change (OKLab %.2f apart), %d of them stand apart (2:1, L* 20, OKLab 0.15 or a hue 0.1 apart)",
                  static_cast<int>(changes.size()), row.colourApart, standing);
  }
  row.note = row.ok ? "" : note;
  return row;
}

void LitRows(const PlayerSkin& skin, std::vector<LintRow>& rows) {
  for (const LitFace& f : kLitFaces) {
    const Picture* p = PictureOf(skin, f.sheet);
    const std::string file = FileNameOf(skin, f.sheet);
    const bool covers = p && p->Width() >= std::max(f.litX, f.unlitX) + f.w && p->Height() >= std::max(f.litY, f.unlitY) + f.h;
    rows.push_back(covers ? WithFile(LitRow(f, *p), file) : Absent(f.name, false, "no readable " + file));
  }
}

void GlyphRows(const PlayerSkin& skin, const HiddenParts& hidden, std::vector<LintRow>& rows) {
  for (const Face& g : kFaces) {
    const Picture* p = PictureOf(skin, g.sheet);
    const std::string file = FileNameOf(skin, g.sheet);
    LintRow row = !p || p->Width() < g.x + g.w || p->Height() < g.y + g.h
                      ? Absent(g.name, false, "no readable " + file)
                      : WithFile(GraphicRow(g.name, GlyphOnFace(*p, g.x, g.y, g.w, g.h, g.edge)), file);
    if (g.clutterBar && hidden.clutterBar) row.hidden = true;
    rows.push_back(std::move(row));
  }
  rows.push_back(MenuRow(skin));
  for (const Face& g : kShadeFaces) {
    const Picture* p = PictureOf(skin, g.sheet);
    const std::string file = FileNameOf(skin, g.sheet);
    if (!skin.Has(g.sheet)) {
      rows.push_back(Absent(g.name, true, "no " + file + ": players do without it"));
    } else if (!p || p->Width() < g.x + g.w || p->Height() < g.y + g.h) {
      rows.push_back(Absent(g.name, false, "no readable " + file));
    } else {
      rows.push_back(WithFile(GraphicRow(g.name, GlyphOnFace(*p, g.x, g.y, g.w, g.h, g.edge)), file));
    }
  }
}

// knob(x, y) and track(x, y) give the sprite's pixel and the track's pixel beneath it, both
// from the knob's corner; the track is read two pixels around the knob too (track gives
// kNoColor outside it).
template <typename KnobAt, typename TrackAt>
GraphicFigure KnobFigure(const KnobAt& knob, const TrackAt& track, int w, int h) {
  const int W = w + 4, H = h + 4;
  std::vector<Color> trackPixels(static_cast<std::size_t>(W * H)), knobPixels(static_cast<std::size_t>(w * h));
  for (int y = -2; y < h + 2; ++y)
    for (int x = -2; x < w + 2; ++x) trackPixels[static_cast<std::size_t>((y + 2) * W + x + 2)] = track(x, y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) knobPixels[static_cast<std::size_t>(y * w + x)] = knob(x, y);
  return KnobOnTrack(trackPixels, knobPixels, w, h);
}

// The volume and balance knobs over their tracks, in the first frame: a sheet with knob rows
// (433 rows) has its released knob sprite, drawn one row below the frame's top as the players
// draw it (on the left end of the volume track, in the middle of the balance track). A sheet
// without those rows, or whose knob sprite does not show on the track, is a fill bar: the
// frames show the level, and there is no knob to read. balance.bmp may be missing (players
// use volume.bmp).
void KnobRows(const PlayerSkin& skin, const HiddenParts& hidden, std::vector<LintRow>& rows) {
  struct Knob {
    SheetId sheet;
    const char* name;
    Sprite frames, thumb;
    bool centred;  // the knob rests in the middle of the track, else at its left end
    bool hidden;
  };
  const Knob kKnobs[] = {{SheetId::Volume, "volume knob", Sprite::VolumeFrames, Sprite::VolumeThumb, false, hidden.volume},
                         {SheetId::Balance, "balance knob", Sprite::BalanceFrames, Sprite::BalanceThumb, true, hidden.balance}};
  constexpr int kThumbTop = 1;
  for (const Knob& k : kKnobs) {
    const Picture* p = PictureOf(skin, k.sheet);
    const std::string file = FileNameOf(skin, k.sheet);
    LintRow row;
    const SpriteSpec& frames = SpriteOf(k.frames);
    const SpriteSpec& thumb = SpriteOf(k.thumb);
    if (!p) {
      const bool optional = k.sheet == SheetId::Balance && !skin.Has(k.sheet);
      const std::string note = "no " + file + ": players use " + FileNameOf(skin, SheetId::Volume);
      row = Absent(k.name, optional, optional ? note : "no readable sheet");
    } else if (p->Width() < frames.x + frames.w || p->Height() < frames.h) {
      row = WithFile(Absent(k.name, false, "the sheet is too small"), file);
    } else if (!Covers(p, thumb)) {
      row = WithFile(Absent(k.name, true, "not applicable: no knob sprite, the track is a fill bar"), file);
    } else {
      const int knobX = k.centred ? frames.x + (frames.w - thumb.w) / 2 : frames.x;
      const GraphicFigure figure = KnobFigure(
          [&](int x, int y) { return p->At(thumb.x + x, thumb.y + y); },
          [&](int x, int y) {
            const int tx = knobX + x, ty = kThumbTop + y;
            return tx < frames.x || ty < 0 || tx >= frames.x + frames.w || ty >= frames.h ? kNoColor : p->At(tx, ty);
          },
          thumb.w, std::min(thumb.h, frames.h - kThumbTop));
      row = figure.ratio == 0 ? WithFile(Absent(k.name, true, "not applicable: the knob does not show, the track is a fill bar"), file)
                              : WithFile(GraphicRow(k.name, figure), file);
    }
    row.hidden = k.hidden;
    rows.push_back(std::move(row));
  }
}

// The position knob at stops eight pixels apart along the track (and at its end), and the equalizer's slider knob on each of the
// 28 slider frames (two rows of 14, 15 columns and 65 rows apart) at the height players draw it
// with that frame (the top for the last frame, the bottom for the first), one column in from
// the bar's left. An equalizer sheet without slider sprites (the template's 129 rows from row
// 164) leaves the sliders to the players. These knobs are the only sign of where the song or
// the band is: a knob that does not show is 1:1. The lowest figure.
void TrackKnobRows(const PlayerSkin& skin, const HiddenParts& hidden, std::vector<LintRow>& rows) {
  const Picture* pos = PictureOf(skin, SheetId::PositionBar);
  const SpriteSpec& track = SpriteOf(Sprite::PositionBackground);
  const SpriteSpec& thumb = SpriteOf(Sprite::PositionThumb);
  const std::string posFile = FileNameOf(skin, SheetId::PositionBar);
  if (!Covers(pos, SpriteOf(Sprite::PositionThumbPressed))) {
    LintRow row = Absent("position knob", false, "no readable " + posFile + " with its knob");
    row.hidden = hidden.position;
    rows.push_back(std::move(row));
  } else {
    GraphicFigure lowest{21, 1, 1};
    constexpr int kStop = 8;
    for (int sx = 0; sx <= track.w - thumb.w; sx = sx == track.w - thumb.w ? sx + 1 : std::min(sx + kStop, track.w - thumb.w)) {
      const GraphicFigure r = KnobFigure([&](int x, int y) { return pos->At(thumb.x + x, thumb.y + y); },
                                   [&](int x, int y) {
                                     const int tx = sx + x;
                                     return tx < 0 || y < 0 || tx >= track.w || y >= track.h ? kNoColor : pos->At(tx, y);
                                   },
                                   thumb.w, thumb.h);
      lowest = Worse(lowest, r.ratio == 0 ? GraphicFigure{} : r);
    }
    LintRow row = WithFile(GraphicRow("position knob", lowest), posFile);
    row.hidden = hidden.position;
    rows.push_back(std::move(row));
  }
  const Picture* eq = PictureOf(skin, SheetId::Equalizer);
  const std::string check = "equalizer slider knob";
  const std::string eqFile = FileNameOf(skin, SheetId::Equalizer);
  if (!eq) {
    rows.push_back(Absent(check, false, "no readable " + eqFile));
    return;
  }
  const SpriteSpec& bars = SpriteOf(Sprite::EqualizerSliderFrames);
  const SpriteSpec& knobSprite = SpriteOf(Sprite::EqualizerSliderThumb);
  constexpr int kBarsPerRow = 14, kBarStep = 15, kRowStep = 65, kSliderRowsEnd = 164 + 129, kFrames = 2 * kBarsPerRow;
  if (eq->Width() < bars.x + kBarStep * (kBarsPerRow - 1) + bars.w || eq->Height() < kSliderRowsEnd) {
    rows.push_back(WithFile(Absent(check, true, "no slider sprites: players draw their own"), eqFile));
    return;
  }
  GraphicFigure lowest{21, 1, 1};
  const int travel = bars.h - knobSprite.h;
  for (int frame = 0; frame < kFrames; ++frame) {
    const int bx = bars.x + kBarStep * (frame % kBarsPerRow), by = bars.y + kRowStep * (frame / kBarsPerRow);
    const int ky = (kFrames - 1 - frame) * travel / (kFrames - 1);
    const GraphicFigure r = KnobFigure([&](int x, int y) { return eq->At(knobSprite.x + x, knobSprite.y + y); },
                                 [&](int x, int y) {
                                   const int tx = 1 + x, ty = ky + y;
                                   return tx < 0 || ty < 0 || tx >= bars.w || ty >= bars.h ? kNoColor : eq->At(bx + tx, by + ty);
                                 },
                                 knobSprite.w, knobSprite.h);
    lowest = Worse(lowest, r.ratio == 0 ? GraphicFigure{} : r);
  }
  rows.push_back(WithFile(GraphicRow(check, lowest), eqFile));
}

// s in lower case (ASCII).
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

double LintRow::Shortfall() const {
  if (ok || floorRatio <= 0 || ratio <= 0) return 0;
  return std::max(0.0, (floorRatio - ratio) / floorRatio);
}

HiddenParts ReadSkinHints(const std::string& text) {
  std::map<std::string, std::string> values;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    auto trim = [](std::string s) {
      const auto first = s.find_first_not_of(" \t\r");
      if (first == std::string::npos) return std::string();
      return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
    };
    values[Lower(trim(line.substr(0, eq)))] = trim(line.substr(eq + 1));
  }
  auto number = [&](const char* key, int fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    try {
      return std::stoi(it->second);
    } catch (const std::exception&) {
      return fallback;
    }
  };
  HiddenParts hidden;
  hidden.clutterBar = number("mainwinmenurowvisible", 1) == 0;
  // A part moved outside the main window (whose width and height the hints may change too).
  const int width = number("mainwinwidth", 275), height = number("mainwinheight", 116);
  auto outside = [&](const char* x, const char* y) {
    const int px = number(x, 0), py = number(y, 0);
    return px < 0 || py < 0 || px >= width || py >= height;
  };
  hidden.volume = outside("mainwinvolumex", "mainwinvolumey");
  hidden.balance = outside("mainwinbalancex", "mainwinbalancey");
  hidden.position = outside("mainwinpositionx", "mainwinpositiony");
  return hidden;
}

HiddenParts SkinHintsAt(const std::filesystem::path& folderOrArchive) {
  constexpr std::size_t kMaxHintsBytes = 64 * 1024;
  try {
    std::error_code error;
    if (std::filesystem::is_directory(folderOrArchive, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(folderOrArchive, error)) {
        if (Lower(entry.path().filename().string()) != "skin.hints") continue;
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        const std::vector<unsigned char> bytes = ReadRegularFile(entry.path(), kMaxHintsBytes);
        return ReadSkinHints(std::string(bytes.begin(), bytes.end()));
      }
      return {};
    }
    const auto entries = ReadSkinArchive(folderOrArchive, [](const std::string& name) {
      const std::string lower = Lower(name);
      return lower == "skin.hints" || (lower.size() > 11 && lower.ends_with("/skin.hints"));
    });
    for (const ArchiveEntry& e : entries) {
      if (e.bytes.size() <= kMaxHintsBytes) return ReadSkinHints(std::string(e.bytes.begin(), e.bytes.end()));
    }
  } catch (const std::exception&) {
    // Hints that cannot be read hide nothing: every part is judged.
  }
  return {};
}

bool LintReport::Passed() const {
  return std::all_of(rows.begin(), rows.end(), [](const LintRow& r) { return r.ok; });
}

const LintRow* LintReport::Find(const std::string& check) const {
  for (const LintRow& r : rows)
    if (r.check == check) return &r;
  return nullptr;
}

LintReport LintSkin(const PlayerSkin& skin, const HiddenParts& hidden) {
  LintReport report;
  report.rows.push_back(FilesRow(skin));
  report.rows.push_back(DigitsRow(skin));
  report.rows.push_back(TitleRow(skin));
  PlaylistRows(skin, report.rows);
  report.rows.push_back(CurveRow(skin));
  ButtonRows(skin, report.rows);
  GlyphRows(skin, hidden, report.rows);
  LitRows(skin, report.rows);
  KnobRows(skin, hidden, report.rows);
  TrackKnobRows(skin, hidden, report.rows);
  for (LintRow& row : report.rows) {
    if (!row.hidden) continue;
    if (!row.ok) row.note = "hidden by skin.hints; " + row.note;
    row.ok = true;
  }
  return report;
}

LintReport LintSkin(const SkinFileMap& files) { return LintSkin(ReadPlayerSkin(files)); }

LintReport LintSkinAt(const std::filesystem::path& folderOrArchive) {
  return LintSkin(LoadPlayerSkin(folderOrArchive), SkinHintsAt(folderOrArchive));
}

std::string LintTable(const LintReport& report) {
  std::string out;
  char line[160];
  std::snprintf(line, sizeof line, "%-34s %-9s %-16s %-7s %s\n", "check", "figure", "floor", "result", "file");
  out += line;
  for (const LintRow& r : report.rows) {
    std::snprintf(line, sizeof line, "%-34s %-9s %-16s %-7s %s\n", r.check.c_str(), r.figure.c_str(), r.floor.c_str(),
                  r.hidden ? "hidden" : r.ok ? "ok" : "FAIL", r.file.c_str());
    out += line;
  }
  for (const LintRow& r : report.rows) {
    if (!r.note.empty()) out += r.check + ": " + r.note + "\n";
  }
  return out;
}

}  // namespace tarvel
