// Template 110, shuffle/repeat style 2: rounded buttons without a lamp. The repeat button shows
// a bold loop with one arrow, the shuffle button a bar graph, sorted while shuffle is off and
// mixed while it is on. A button that is on has its whole face lit, with its symbol cut dark
// into it.
//
// The sprite layout is that of template 102; the 17 x 60 block at (75, 0) is left key green,
// row 60 is solid black.
#include "tools/art/ButtonArt.h"

namespace tarvel::art {

namespace {

constexpr std::string_view kLoop[] = {
    ".........#.....",
    ".........##....",
    "...#########...",
    "..##########...",
    ".##......##....",
    "##.......#...##",
    "##...........##",
    "##...........##",
    ".##.........##.",
    "..###########..",
    "...#########...",
};

// Bars two pixels wide on a three-pixel pitch, standing on a common base line.
constexpr int kSortedBars[] = {2, 3, 4, 5, 6, 7, 8};
constexpr int kMixedBars[] = {5, 2, 7, 4, 8, 3, 6};

void Bars(Canvas& c, int x, int bottom, const int (&heights)[7], Color body) {
  for (int i = 0; i < 7; ++i) FillRect(c, x + 3 * i, bottom - heights[i] + 1, 2, heights[i], body);
}

// Raised symbols are white with a black shadow, pressed ones black with a white shadow; on a lit
// face the symbol is black without a shadow.
void BarGraph(Canvas& c, int x, int bottom, const int (&heights)[7], bool raised, bool lit) {
  if (!lit) Bars(c, x + 1, bottom + 1, heights, raised ? kBlack : kWhite);
  Bars(c, x, bottom, heights, lit || !raised ? kBlack : kWhite);
}

void Symbol(Canvas& c, int x, int y, Glyph g, bool raised, bool lit) {
  if (lit) {
    PlotGlyph(c, x, y, g, kBlack);
  } else if (raised) {
    StampGlyph(c, x, y, g, kWhite, kBlack);
  } else {
    StampGlyph(c, x, y, g, kBlack, kWhite);
  }
}

// A rounded w x h button; when lit, its face inside a one-pixel margin is white.
void Button(Canvas& c, int x, int y, int w, int h, bool raised, bool lit) {
  RoundFrame(c, x, y, w, h, raised);
  if (lit) FillRect(c, x + 2, y + 2, w - 4, h - 4, kWhite);
}

void Draw(Canvas& c) {
  struct Face {
    int y;
    bool on, raised;
  };
  constexpr Face kFaces[] = {{0, false, true}, {15, false, false}, {30, true, true}, {45, true, false}};
  for (const Face& f : kFaces) {
    const int press = f.raised ? 0 : 1;
    Button(c, 0, f.y, 28, 15, f.raised, f.on);
    Symbol(c, 6 + press, f.y + 1 + press, kLoop, f.raised, f.on);
    Button(c, 28, f.y, 47, 15, f.raised, f.on);
    BarGraph(c, 28 + 13 + press, f.y + 10 + press, f.on ? kMixedBars : kSortedBars, f.raised, f.on);
  }
  HLine(c, 0, 91, 60, kBlack);

  struct Strip {
    int x, y;
    bool on, raised;
  };
  constexpr Strip kStrips[] = {{0, 61, false, true}, {46, 61, false, false}, {0, 73, true, true}, {46, 73, true, false}};
  for (const Strip& s : kStrips) {
    const int press = s.raised ? 0 : 1;
    const char* labels[] = {"EQ", "PL"};
    for (int half = 0; half < 2; ++half) {
      const int x = s.x + 23 * half;
      Button(c, x, s.y, 23, 12, s.raised, s.on);
      const Relief relief = s.on ? Relief::Flat : s.raised ? Relief::Raised : Relief::Sunken;
      StampText(c, x + 6 + press, s.y + 2 + press, labels[half], relief);
    }
  }
}

const TemplateRegistration reg({110, 92, 85, &Draw});

}  // namespace

}  // namespace tarvel::art
