// The ShuffleRepeatOne template, shuffle/repeat style 1: square buttons with an indicator lamp. The repeat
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
  for (const ToggleFace& f : kToggleRows) {
    const int shift = f.Shift();
    // repeat, 28 x 15
    SquareFrame(c, 0, f.y, 28, 15, f.raised);
    Lamp(c, 4 + shift, f.y + 6 + shift, f.on);
    Symbol(c, 9 + shift, f.y + 2 + shift, kLoop, f.raised);
    // shuffle, 47 x 15
    SquareFrame(c, 28, f.y, 47, 15, f.raised);
    Lamp(c, 32 + shift, f.y + 6 + shift, f.on);
    StampText(c, 42 + shift, f.y + 4 + shift, f.on ? "3142" : "1234", f.raised ? Relief::Raised : Relief::Sunken);
  }
  FillRect(c, 75, 0, 17, 60, kBlack);
  HLine(c, 0, 91, 60, kBlack);

  ForEachEqPlButton([&c](const ToggleFace& b, std::string_view label) {
    SquareFrame(c, b.x, b.y, 23, 12, b.raised);
    Lamp(c, b.x + 3 + b.Shift(), b.y + 4 + b.Shift(), b.on);
    StampText(c, b.x + 8 + b.Shift(), b.y + 2 + b.Shift(), label, b.raised ? Relief::Raised : Relief::Sunken);
  });
}

const TemplateRegistration reg({TemplateId::ShuffleRepeatOne, &Draw});

}  // namespace

}  // namespace tarvel::art
