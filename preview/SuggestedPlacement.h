// The suggested placement: where in the (zoomed) picture to cut the skin so that it reads
// best in the chosen style. A placement is judged by building the skin in memory and reading
// it with the linter (player/Lint.h), as the skin's users would see it, the same judge as
// `tarvel-cli lint` and the preview's readability line: fewer rows below their floors is
// better, then a smaller total shortfall. Among placements that read equally well the lower
// cost wins, the sum of:
// - calm ground where glyphs sit: the mean lightness change (L*) between neighbouring pixels
//   under the title strip, the displays, the buttons and the playlist text (keyDetail), less
//   a quarter of that change over the rest of the skin (restDetail), so a placement with flat
//   ground under its keys and texture around them wins;
// - in the legible style, a steady palette: kFlipCost for each of the eight placements a step
//   around it (kPaletteStep pixels) whose panel flips between light and dark or whose accent
//   hue moves more than kAccentHueApart degrees, so that nudging the crop does not repaint
//   the skin.
//
// Building and linting a skin takes milliseconds, far too long to try every offset of a large
// photo, so the search runs coarse to fine: the 25 placements of a 5 x 5 span over the whole
// crop range (the centred one among them) are judged in full, so that the suggestion never
// reads worse than any of them; a grid of offsets is ranked by a cheap estimate read from a
// sparse sample of the picture (how light and how busy the places are where the title,
// digits, buttons and playlist text go) and its best few are judged too; the best of all is
// refined by judging its neighbours at halving steps. Judgements run on up to four threads.
// The placements judged depend only on the request, so the same request always gives the
// same answer.
#pragma once

#include <vector>

#include "core/SkinRequest.h"

namespace tarvel {

// Neighbouring placements this many pixels away are compared for the palette's steadiness.
inline constexpr int kPaletteStep = 16;
inline constexpr double kAccentHueApart = 30;
// What one flipping neighbour costs, in L* of mean change under the keys.
inline constexpr double kFlipCost = 5;

struct PlacementScore {
  int x = 0, y = 0;
  int shortfalls = 0;     // linter rows below their floors
  double shortfall = 0;   // how far below, summed (LintRow::Shortfall, a fraction of each floor)
  int paletteFlips = 0;   // of the eight placements around, those whose panel or accent differ
  double keyDetail = 0;   // mean lightness change (L*) between neighbouring pixels under glyphs
  double restDetail = 0;  // the same over the rest of the skin
  // keyDetail less a quarter of restDetail: lower is calmer ground for the glyphs.
  double Ground() const { return keyDetail - restDetail / 4; }
  // Ground() and kFlipCost for each palette flip.
  double Cost() const { return Ground() + kFlipCost * paletteFlips; }
  // Better first: fewer shortfalls, then less shortfall, then a lower Cost().
  bool BetterThan(const PlacementScore& other) const;
};

// How many of the eight placements kPaletteStep pixels around (x, y) (kept in the crop range)
// have a legible palette whose panel polarity differs from the one at (x, y), or whose accent
// hue lies more than kAccentHueApart degrees away.
int PaletteFlipsAround(const PicturePtr& picture, int x, int y);

// The skin of request cut at (x, y) (which must lie in the picture's crop range), judged in
// full in request's style. The skin is judged complete (with its title font and playlist
// colours) whatever the request asks, since those are what players show.
PlacementScore JudgePlacement(const SkinRequest& request, int x, int y);

// The centred placement of a width x height picture.
PlacementScore CentredOffset(int width, int height);

// Up to count placements, best first, each at least a fifth of a window apart from the others;
// the first is never judged worse than the centred placement. The request's picture must
// fill the frame.
std::vector<PlacementScore> SuggestPlacements(const SkinRequest& request, int count = 3);

// Stepping through the suggestions, as the desktop tool's button does: the first press shows
// the best placement, each further press the next one, round again after the last. The
// suggestions are made afresh when the picture, its zoom or the style changed, or when the
// crop was moved away from the placement shown last.
class SuggestionSteps {
 public:
  PlacementScore Next(const SkinRequest& request);
  int Shown() const { return shown_ + 1; }  // 1-based, of Count()
  int Count() const { return static_cast<int>(suggestions_.size()); }

 private:
  PicturePtr picture_;
  double zoom_ = 0;
  bool legible_ = false;
  std::vector<PlacementScore> suggestions_;
  int shown_ = -1;
};

}  // namespace tarvel
