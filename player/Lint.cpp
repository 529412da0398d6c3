#include "player/Lint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/Contrast.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

std::string Ratio(double r) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f:1", std::floor(r * 10) / 10);
  return text;
}

// The files players need and the least size that covers what they cut. balance.bmp may be
// missing (players use volume.bmp) and so may eq_ex.bmp (Audacious does without it); the
// equalizer sheet needs the window and its two title bars, the slider sprites are optional.
struct Need {
  const char* file;
  const char* alternative;  // a file players take instead, or nullptr
  int width, height;
  bool required;
};
constexpr Need kNeeds[] = {
    {"main.bmp", nullptr, 275, 116, true},      {"cbuttons.bmp", nullptr, 136, 36, true},
    {"titlebar.bmp", nullptr, 344, 87, true},   {"posbar.bmp", nullptr, 307, 10, true},
    {"volume.bmp", nullptr, 68, 418, true},     {"balance.bmp", nullptr, 47, 418, false},
    {"shufrep.bmp", nullptr, 92, 85, true},     {"monoster.bmp", nullptr, 56, 24, true},
    {"playpaus.bmp", nullptr, 42, 9, true},     {"numbers.bmp", "nums_ex.bmp", 99, 13, true},
    {"pledit.bmp", nullptr, 280, 186, true},    {"eqmain.bmp", nullptr, 275, 163, true},
    {"eq_ex.bmp", nullptr, 275, 56, false},     {"text.bmp", nullptr, 155, 18, true},
};

class Sheets {
 public:
  explicit Sheets(const SkinFileMap& files) : files_(files) {}
  // The decoded sheet, or nullptr when it is missing or cannot be decoded.
  const Picture* Get(const std::string& name) {
    auto cached = pictures_.find(name);
    if (cached != pictures_.end()) return cached->second.get();
    PicturePtr picture;
    auto it = files_.find(name);
    if (it != files_.end()) {
      try {
        picture = DecodePicture(it->second, name);
      } catch (const std::exception&) {
        picture = nullptr;
      }
    }
    return (pictures_[name] = picture).get();
  }
  bool Has(const std::string& name) const { return files_.count(name) != 0; }

 private:
  const SkinFileMap& files_;
  std::map<std::string, PicturePtr> pictures_;
};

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

LintRow FilesRow(Sheets& sheets) {
  int usable = 0;
  std::string problems;
  for (const Need& need : kNeeds) {
    std::string name = need.file;
    if (!sheets.Has(name) && need.alternative && sheets.Has(need.alternative)) name = need.alternative;
    if (!sheets.Has(name)) {
      if (need.required) problems += name + " missing; ";
      else ++usable;
      continue;
    }
    const Picture* p = sheets.Get(name);
    if (!p) {
      problems += name + " cannot be decoded; ";
    } else if (p->Width() < need.width || p->Height() < need.height) {
      problems += name + " is " + std::to_string(p->Width()) + " x " + std::to_string(p->Height()) +
                  ", players read " + std::to_string(need.width) + " x " + std::to_string(need.height) + "; ";
    } else {
      ++usable;
    }
  }
  if (!problems.empty()) problems.resize(problems.size() - 2);
  const int total = static_cast<int>(std::size(kNeeds));
  return {"files present and of usable size", std::to_string(usable) + " of " + std::to_string(total), "",
          usable == total, 0, problems};
}

LintRow DigitsRow(Sheets& sheets) {
  const std::string name = sheets.Has("numbers.bmp") ? "numbers.bmp" : "nums_ex.bmp";
  const Picture* p = sheets.Get(name);
  if (!p) return Absent("digits (" + name + ")", false, "no readable digit sheet");
  const TwoColours c = Measure(*p, 0, 0, std::min(90, p->Width()), std::min(13, p->Height()));
  if (c.ink == kNoColor) return Absent("digits (" + name + ")", false, "the digits have no ink");
  return RatioRow("digits (" + name + ")", ContrastRatio(c.ink, c.background), kTextContrast);
}

// Audacious takes the text background from (152, 3), inside the space cell.
LintRow TitleRow(Sheets& sheets) {
  const Picture* p = sheets.Get("text.bmp");
  if (!p || p->Width() < 155 || p->Height() < 12) return Absent("song title (text.bmp)", false, "no readable font");
  const TwoColours c = Measure(*p, 0, 0, 150, 12, p->At(152, 3));
  if (c.ink == kNoColor) return Absent("song title (text.bmp)", false, "the font has no ink");
  return RatioRow("song title (text.bmp)", ContrastRatio(c.ink, c.background), kTextContrast);
}

std::optional<Color> ParseColour(std::string value) {
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.erase(0, 1);
  if (!value.empty() && value[0] == '#') value.erase(0, 1);
  if (value.size() != 6 || !std::all_of(value.begin(), value.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); })) {
    return std::nullopt;
  }
  const long v = std::stol(value, nullptr, 16);
  return ColorOf(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255));
}

// The keys of pledit.txt's [Text] section, lower case.
std::map<std::string, std::string> PleditKeys(const std::vector<unsigned char>& bytes) {
  std::map<std::string, std::string> keys;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  bool inText = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inText = Lower(line).rfind("[text]", 0) == 0;
      continue;
    }
    const auto eq = line.find('=');
    if (inText && eq != std::string::npos) keys[Lower(line.substr(0, eq))] = line.substr(eq + 1);
  }
  return keys;
}

void PlaylistRows(const SkinFileMap& files, std::vector<LintRow>& rows) {
  auto it = files.find("pledit.txt");
  if (it == files.end()) {
    const std::string note = "no pledit.txt: players use their own playlist colours";
    rows.push_back(Absent("playlist Normal vs NormalBG", true, note));
    rows.push_back(Absent("playlist Current vs NormalBG", true, note));
    rows.push_back(Absent("playlist Current vs Normal", true, note));
    return;
  }
  auto keys = PleditKeys(it->second);
  auto colour = [&](const char* key) { return keys.count(key) ? ParseColour(keys[key]) : std::nullopt; };
  const auto normal = colour("normal"), current = colour("current"), background = colour("normalbg");
  if (!normal || !current || !background) {
    const std::string note = "pledit.txt lacks a readable Normal, Current or NormalBG colour";
    rows.push_back(Absent("playlist Normal vs NormalBG", false, note));
    rows.push_back(Absent("playlist Current vs NormalBG", false, note));
    rows.push_back(Absent("playlist Current vs Normal", false, note));
    return;
  }
  rows.push_back(RatioRow("playlist Normal vs NormalBG", ContrastRatio(*normal, *background), kTextContrast));
  rows.push_back(RatioRow("playlist Current vs NormalBG", ContrastRatio(*current, *background), kTextContrast));
  LintRow apart = RatioRow("playlist Current vs Normal", ContrastRatio(*current, *normal), kCurrentContrast);
  apart.ok = StandsApart(*current, *normal);
  apart.floor += " or L* 20 apart";
  apart.note = apart.ok ? "" : "the playing entry barely stands out";
  rows.push_back(apart);
}

// The curve colours are read from x = 115, rows 294..312; the graph background is the sprite
// at (0, 294), 113 x 19.
LintRow CurveRow(Sheets& sheets) {
  const Picture* p = sheets.Get("eqmain.bmp");
  const std::string check = "equalizer curve (lowest)";
  if (!p) return Absent(check, false, "no readable eqmain.bmp");
  if (p->Height() < 313 || p->Width() < 116) return Absent(check, true, "no graph sprites: players draw no curve");
  const Color background = Measure(*p, 0, 294, 113, 19).background;
  double lowest = 21;
  for (int y = 294; y <= 312; ++y) lowest = std::min(lowest, ContrastRatio(p->At(115, y), background));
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

struct Button {
  const char* name;
  int x, y, w, h;
};
// The normal faces of the transport buttons in cbuttons.bmp.
constexpr Button kButtons[] = {
    {"previous", 0, 0, 23, 18}, {"play", 23, 0, 23, 18}, {"pause", 46, 0, 23, 18},
    {"stop", 69, 0, 23, 18},    {"next", 92, 0, 22, 18}, {"eject", 114, 0, 22, 16},
};

void ButtonRows(Sheets& sheets, std::vector<LintRow>& rows) {
  const Picture* p = sheets.Get("cbuttons.bmp");
  for (const Button& b : kButtons) {
    const std::string check = std::string(b.name) + " button glyph";
    if (!p || p->Width() < b.x + b.w || p->Height() < b.y + b.h) {
      rows.push_back(Absent(check, false, "no readable cbuttons.bmp"));
      continue;
    }
    rows.push_back(RatioRow(check, GlyphContrast(PixelsOf(*p), b.x, b.y, b.w, b.h), kGlyphContrast));
  }
}

// The other controls' glyphs, each measured in a rectangle around it (without the button's
// frame and lamp): the toggles of shufrep.bmp (off), the window buttons of titlebar.bmp
// (normal), the clutter bar's letters, ON and AUTO of eqmain.bmp (off).
struct Glyph {
  const char* sheet;
  const char* name;
  int x, y, w, h;
};
constexpr Glyph kGlyphs[] = {
    {"shufrep.bmp", "repeat button glyph", 8, 2, 19, 11},  {"shufrep.bmp", "shuffle button glyph", 36, 2, 37, 11},
    {"shufrep.bmp", "EQ button glyph", 7, 62, 15, 10},      {"shufrep.bmp", "PL button glyph", 30, 62, 15, 10},
    {"titlebar.bmp", "options button glyph", 0, 0, 9, 9},   {"titlebar.bmp", "minimize button glyph", 9, 0, 9, 9},
    {"titlebar.bmp", "close button glyph", 18, 0, 9, 9},    {"titlebar.bmp", "shade button glyph", 0, 18, 9, 9},
    {"titlebar.bmp", "clutter bar letters", 304, 2, 8, 40}, {"eqmain.bmp", "equalizer ON glyph", 18, 120, 14, 10},
    {"eqmain.bmp", "equalizer AUTO glyph", 44, 120, 21, 10},
    {"pledit.bmp", "playlist +FILE glyph", 16, 82, 18, 14}, {"pledit.bmp", "playlist -FILE glyph", 45, 82, 18, 14},
    {"pledit.bmp", "playlist SEL ALL glyph", 74, 82, 18, 14}, {"pledit.bmp", "playlist MISC OPTS glyph", 103, 82, 18, 14},
    {"pledit.bmp", "playlist LOAD LIST glyph", 233, 82, 18, 14},
    {"pledit.bmp", "playlist small transport glyphs", 129, 92, 57, 11},
};

// The glyphs of eq_ex.bmp, the equalizer's shade-mode window, which players may do without:
// its minimize and close buttons, normal.
constexpr Glyph kShadeGlyphs[] = {
    {"eq_ex.bmp", "equalizer shade minimize glyph", 1, 38, 9, 9},
    {"eq_ex.bmp", "equalizer shade close glyph", 11, 38, 9, 9},
};

// The playlist's menu items (add, remove, select, misc, list; normal and selected), each
// 22 x 18 with the glyph inside a two-pixel edge: the lowest of them.
LintRow MenuRow(Sheets& sheets) {
  const std::string check = "playlist menu glyphs (lowest)";
  const Picture* p = sheets.Get("pledit.bmp");
  if (!p || p->Width() < 249 || p->Height() < 186) return Absent(check, false, "no readable pledit.bmp");
  double lowest = 21;
  for (int x : {0, 23, 54, 77, 104, 127, 154, 177, 204, 227})
    for (int y : {111, 130, 149}) lowest = std::min(lowest, GlyphContrast(PixelsOf(*p), x + 2, y + 2, 18, 14, false));
  return RatioRow(check, lowest, kGlyphContrast);
}

void GlyphRows(Sheets& sheets, std::vector<LintRow>& rows) {
  for (const Glyph& g : kGlyphs) {
    const Picture* p = sheets.Get(g.sheet);
    if (!p || p->Width() < g.x + g.w || p->Height() < g.y + g.h) {
      rows.push_back(Absent(g.name, false, std::string("no readable ") + g.sheet));
      continue;
    }
    rows.push_back(RatioRow(g.name, GlyphContrast(PixelsOf(*p), g.x, g.y, g.w, g.h, false), kGlyphContrast));
  }
  rows.push_back(MenuRow(sheets));
  for (const Glyph& g : kShadeGlyphs) {
    const Picture* p = sheets.Get(g.sheet);
    if (!sheets.Has(g.sheet)) {
      rows.push_back(Absent(g.name, true, "no eq_ex.bmp: players do without it"));
    } else if (!p || p->Width() < g.x + g.w || p->Height() < g.y + g.h) {
      rows.push_back(Absent(g.name, false, std::string("no readable ") + g.sheet));
    } else {
      rows.push_back(RatioRow(g.name, GlyphContrast(PixelsOf(*p), g.x, g.y, g.w, g.h, false), kGlyphContrast));
    }
  }
}

// The knobs over their tracks: the knob's mean luminance against that of the track within
// two pixels around it, in the first frame. A sheet with knob rows (433 rows) has its
// released knob at (15, 422), 14 x 11, drawn over the frame as the players draw it (on the
// left end of the volume track, in the middle of the balance track); a 418-row volume sheet
// shows the box at the left of each frame, 16 x 13, as the knob. balance.bmp may be missing
// (players use volume.bmp).
void KnobRows(Sheets& sheets, std::vector<LintRow>& rows) {
  struct Knob {
    const char* sheet;
    const char* name;
    int trackX1, trackX2, knobX;  // the track's columns in the frame, and the knob's left column
  };
  constexpr Knob kKnobs[] = {{"volume.bmp", "volume knob", 0, 67, 0}, {"balance.bmp", "balance knob", 9, 46, 21}};
  constexpr int kFrameRows = 13;
  for (const Knob& k : kKnobs) {
    const Picture* p = sheets.Get(k.sheet);
    if (!p) {
      const bool optional = std::string(k.sheet) == "balance.bmp" && !sheets.Has(k.sheet);
      rows.push_back(Absent(k.name, optional, optional ? "no balance.bmp: players use volume.bmp" : "no readable sheet"));
      continue;
    }
    if (p->Width() <= k.trackX2 || p->Height() < kFrameRows) {
      rows.push_back(Absent(k.name, false, "the sheet is too small"));
      continue;
    }
    const bool sprite = p->Height() >= 433 && p->Width() >= 29;
    const int kx1 = sprite ? k.knobX : 0, kx2 = sprite ? k.knobX + 13 : 15;
    const int ky1 = sprite ? 1 : 0, ky2 = sprite ? 11 : kFrameRows - 1;
    double knob = 0, track = 0;
    int knobCount = 0, trackCount = 0;
    for (int y = 0; y < kFrameRows; ++y) {
      for (int x = k.trackX1; x <= k.trackX2; ++x) {
        const bool inKnob = x >= kx1 && x <= kx2 && y >= ky1 && y <= ky2;
        if (inKnob) {
          knob += RelativeLuminance(sprite ? p->At(15 + x - kx1, 422 + y - ky1) : p->At(x, y));
          ++knobCount;
        } else if (x >= kx1 - 2 && x <= kx2 + 2 && y >= ky1 - 2 && y <= ky2 + 2) {
          track += RelativeLuminance(p->At(x, y));
          ++trackCount;
        }
      }
    }
    const double ratio = trackCount == 0 ? 1.0 : ContrastOfLuminances(knob / knobCount, track / trackCount);
    rows.push_back(RatioRow(k.name, ratio, kGlyphContrast));
  }
}

// The knob's mean luminance against that of the track within two pixels around it, wherever
// the knob's top-left corner stops (columns firstX..lastX, rows 0..lastY); trackLum gives the
// track's luminance at a point, knob is the knob's mean luminance. The lowest figure.
double LowestKnobContrast(const std::function<double(int, int)>& trackLum, double knob, int trackW, int trackH,
                          int knobW, int knobH, int firstX, int lastX, int lastY) {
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
      if (count > 0) lowest = std::min(lowest, ContrastOfLuminances(knob, sum / count));
    }
  return lowest;
}

double MeanLuminance(const Picture& p, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) sum += RelativeLuminance(p.At(x, y));
  return sum / (w * h);
}

// The position knob (posbar.bmp from column 248, 29 x 10) anywhere along the track (the
// first 248 columns), and the equalizer's slider knob (eqmain.bmp at (0, 164), 11 x 11) at
// any height of any of the 28 slider bars (14 x 63 each from (13, 164), 15 columns apart,
// two rows of 14 bars 65 rows apart), one column in from the bar's left. An equalizer
// sheet without slider sprites leaves the sliders to the players.
void TrackKnobRows(Sheets& sheets, std::vector<LintRow>& rows) {
  const Picture* pos = sheets.Get("posbar.bmp");
  if (!pos || pos->Width() < 307 || pos->Height() < 10) {
    rows.push_back(Absent("position knob", false, "no readable posbar.bmp with its knob"));
  } else {
    const double knob = MeanLuminance(*pos, 248, 0, 29, 10);
    auto lum = [pos](int x, int y) { return RelativeLuminance(pos->At(x, y)); };
    rows.push_back(RatioRow("position knob", LowestKnobContrast(lum, knob, 248, 10, 29, 10, 0, 248 - 29, 0), kGlyphContrast));
  }
  const Picture* eq = sheets.Get("eqmain.bmp");
  const std::string check = "equalizer slider knob";
  if (!eq) {
    rows.push_back(Absent(check, false, "no readable eqmain.bmp"));
    return;
  }
  if (eq->Width() < 222 || eq->Height() < 293) {
    rows.push_back(Absent(check, true, "no slider sprites: players draw their own"));
    return;
  }
  const double knob = MeanLuminance(*eq, 0, 164, 11, 11);
  double lowest = 21;
  for (int bar = 0; bar < 28; ++bar) {
    const int bx = 13 + 15 * (bar % 14), by = 164 + 65 * (bar / 14);
    auto lum = [eq, bx, by](int x, int y) { return RelativeLuminance(eq->At(bx + x, by + y)); };
    lowest = std::min(lowest, LowestKnobContrast(lum, knob, 14, 63, 11, 11, 1, 1, 63 - 11));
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

LintReport LintSkin(const SkinFileMap& files) {
  Sheets sheets(files);
  LintReport report;
  report.rows.push_back(FilesRow(sheets));
  report.rows.push_back(DigitsRow(sheets));
  report.rows.push_back(TitleRow(sheets));
  PlaylistRows(files, report.rows);
  report.rows.push_back(CurveRow(sheets));
  ButtonRows(sheets, report.rows);
  GlyphRows(sheets, report.rows);
  KnobRows(sheets, report.rows);
  TrackKnobRows(sheets, report.rows);
  return report;
}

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
