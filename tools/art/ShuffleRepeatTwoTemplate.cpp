// The ShuffleRepeatTwo template, shuffle/repeat style 2: rounded buttons without a lamp. The repeat button shows
// a bold loop with one arrow, the shuffle button a bar graph, sorted while shuffle is off and
// mixed while it is on. A button that is on has its whole face lit, with its symbol cut dark
// into it.
//
// The sprite layout is that of the ShuffleRepeatOne template; the 17 x 60 block at (75, 0) is left key green,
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
  for (const ToggleFace& f : kToggleRows) {
    const int shift = f.Shift();
    Button(c, 0, f.y, 28, 15, f.raised, f.on);  // repeat
    Symbol(c, 6 + shift, f.y + 1 + shift, kLoop, f.raised, f.on);
    Button(c, 28, f.y, 47, 15, f.raised, f.on);  // shuffle
    BarGraph(c, 41 + shift, f.y + 10 + shift, f.on ? kMixedBars : kSortedBars, f.raised, f.on);
  }
  HLine(c, 0, 91, 60, kBlack);

  ForEachEqPlButton([&c](const ToggleFace& b, std::string_view label) {
    Button(c, b.x, b.y, 23, 12, b.raised, b.on);
    const Relief relief = b.on ? Relief::Flat : b.raised ? Relief::Raised : Relief::Sunken;
    StampText(c, b.x + 6 + b.Shift(), b.y + 2 + b.Shift(), label, relief);
  });
}

const TemplateRegistration reg({TemplateId::ShuffleRepeatTwo, &Draw});

}  // namespace

}  // namespace tarvel::art
