// Template 102, shuffle/repeat style 1: square buttons with an indicator lamp. The repeat
// button shows a loop of two arrows, the shuffle button a row of digits, in order while
// shuffle is off and mixed while it is on. The lamp is dark while a button is off and lit
// while it is on.
//
// Rows 0..14 and 15..29 are the off faces (raised, pressed), rows 30..44 and 45..59 the on
// faces; row 60 and the 17 x 60 block at (75, 0) are solid black; the EQ/PL pair follows in
// four 46 x 12 strips (off at row 61, on at row 73; raised at x 0, pressed at x 46).
#include "tools/art/ButtonArt.h"

namespace tarvel::art {

namespace {

constexpr std::string_view kLoop[] = {
    ".........#.....",
    ".........##....",
    ".###########...",
    "#........##...#",
    "#........#....#",
    "#....#........#",
    "#...##........#",
    "...###########.",
    "....##.........",
    ".....#.........",
};

struct Face {
  int y;  // top row of the repeat and shuffle faces
  bool on;
  bool raised;
};
constexpr Face kFaces[] = {{0, false, true}, {15, false, false}, {30, true, true}, {45, true, false}};

// A 3 x 3 lamp: lit (white) or dark (black).
void Lamp(Canvas& c, int x, int y, bool on) { FillRect(c, x, y, 3, 3, on ? kWhite : kBlack); }

void Symbol(Canvas& c, int x, int y, Glyph g, bool raised) {
  if (raised) {
    StampGlyph(c, x, y, g, kWhite, kBlack);
  } else {
    StampGlyph(c, x, y, g, kBlack, kWhite);
  }
}

void Draw(Canvas& c) {
  for (const Face& f : kFaces) {
    const int press = f.raised ? 0 : 1;  // a pressed face shows its content one pixel lower right
    // repeat, 28 x 15 at (0, f.y)
    SquareFrame(c, 0, f.y, 28, 15, f.raised);
    Lamp(c, 4 + press, f.y + 6 + press, f.on);
    Symbol(c, 9 + press, f.y + 2 + press, kLoop, f.raised);
    // shuffle, 47 x 15 at (28, f.y)
    SquareFrame(c, 28, f.y, 47, 15, f.raised);
    Lamp(c, 32 + press, f.y + 6 + press, f.on);
    StampText(c, 42 + press, f.y + 4 + press, f.on ? "3142" : "1234",
              f.raised ? Relief::Raised : Relief::Sunken);
  }
  FillRect(c, 75, 0, 17, 60, kBlack);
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
      SquareFrame(c, x, s.y, 23, 12, s.raised);
      Lamp(c, x + 3 + press, s.y + 4 + press, s.on);
      StampText(c, x + 8 + press, s.y + 2 + press, labels[half], s.raised ? Relief::Raised : Relief::Sunken);
    }
  }
}

const TemplateRegistration reg({102, 92, 85, &Draw});

}  // namespace

}  // namespace tarvel::art
