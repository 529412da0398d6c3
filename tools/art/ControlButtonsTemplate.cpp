// The ControlButtons template: the transport and eject buttons of cbuttons.bmp. The top band holds the
// normal faces with raised glyphs, the bottom band the pressed faces with sunken ones.
#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

constexpr std::string_view kPrevious[] = {
    "##......#", "##.....##", "##....###", "##...####", "##..#####",
    "##...####", "##....###", "##.....##", "##......#",
};
constexpr std::string_view kPlay[] = {
    "#.....", "##....", "###...", "####..", "#####.", "######",
    "#####.", "####..", "###...", "##....", "#.....",
};
constexpr std::string_view kPause[] = {
    "###..###", "###..###", "###..###", "###..###", "###..###",
    "###..###", "###..###", "###..###", "###..###",
};
constexpr std::string_view kStop[] = {
    "########", "########", "########", "########",
    "########", "########", "########", "########",
};
constexpr std::string_view kNext[] = {
    "#......##", "##.....##", "###....##", "####...##", "#####..##",
    "####...##", "###....##", "##.....##", "#......##",
};
constexpr std::string_view kEject[] = {
    "....#....", "...###...", "..#####..", ".#######.", "#########",
    ".........", "#########", "#########",
};

struct Placement {
  Glyph glyph;
  int x;      // left column of the glyph
  int y;      // top row in the normal band
  int pressedY;
};

// Glyph boxes: previous 6..15, play 29..38, pause 51..61, stop 75..84, next 98..107 and
// eject 119..129; the shadow column is the last one of each box.
const Placement kPlacements[] = {
    {kPrevious, 6, 4, 22}, {kPlay, 31, 3, 21},  {kPause, 53, 4, 22},
    {kStop, 76, 5, 23},    {kNext, 98, 4, 22},  {kEject, 120, 4, 20},
};

void Draw(Canvas& c) {
  for (const Placement& p : kPlacements) {
    StampGlyph(c, p.x, p.y, p.glyph, kWhite, kBlack);
    StampGlyph(c, p.x, p.pressedY, p.glyph, kBlack, kWhite);
  }
  FillRect(c, 114, 32, 22, 4, kBlack);  // unused corner below the eject faces
}

const TemplateRegistration reg({TemplateId::ControlButtons, &Draw});

}  // namespace

}  // namespace tarvel::art
