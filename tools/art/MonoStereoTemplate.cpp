// The MonoStereo template: the stereo symbol (two interlocking rings, columns 3..22) and the mono symbol
// (one ring, columns 41..54), raised, in rows 2..9 of the lit faces; rows 10..23 stay key green.
#include "tools/art/Art.h"

namespace tarvel::art {

namespace {

constexpr std::string_view kStereo[] = {
    "...#####...#####...",
    ".##.....###.....##.",
    "#.......#.#.......#",
    "#.......#.#.......#",
    "#.......#.#.......#",
    ".##.....###.....##.",
    "...#####...#####...",
};
constexpr std::string_view kMono[] = {
    "...#######...",
    ".##.......##.",
    "#...........#",
    "#...........#",
    "#...........#",
    ".##.......##.",
    "...#######...",
};

void Draw(Canvas& c) {
  StampGlyph(c, 3, 2, kStereo, kWhite, kBlack);
  StampGlyph(c, 41, 2, kMono, kWhite, kBlack);
}

const TemplateRegistration reg({TemplateId::MonoStereo, &Draw});

}  // namespace

}  // namespace tarvel::art
