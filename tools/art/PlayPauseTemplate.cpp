// The PlayPause template: the play-state indicator. Column 0 is black; the play triangle, the pause bars
// and the stop block sit in the 9-pixel cells from x = 1, 9 and 18; a black 7 x 9 block at
// x = 29; two white 3 x 3 squares at (36, 0) and (39, 6). The generator paints every pixel
// that is not key green in one colour, so white and black here only tell the shapes apart.
#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

constexpr std::string_view kPlay[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};

void Draw(Canvas& c) {
  VLine(c, 0, 0, 8, kBlack);
  PlotGlyph(c, 3, 1, kPlay, kWhite);
  FillRect(c, 11, 1, 2, 7, kWhite);  // pause
  FillRect(c, 15, 1, 2, 7, kWhite);
  FillRect(c, 19, 1, 7, 7, kWhite);  // stop
  FillRect(c, 29, 0, 7, 9, kBlack);
  FillRect(c, 36, 0, 3, 3, kWhite);
  FillRect(c, 39, 6, 3, 3, kWhite);
}

const TemplateRegistration reg({TemplateId::PlayPause, &Draw});

}  // namespace

}  // namespace tarvel::art
