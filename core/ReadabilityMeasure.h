// How the eye reads a graphic of a skin: a glyph on its control's face and a knob on its track,
// measured on the pixels players draw. The linter's rows use them (player/Lint.h), and the
// legible style's floors can hold its drawn controls to the same figures. Each returns a
// GraphicFigure (core/Contrast.h): the luminance contrast, the OKLab distance and its part in
// hue and chroma; GraphicReads(figure) says whether it reads at 3:1 or by its hue. The last
// figures are remembered per thread by the pixels they were measured on.
#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Contrast.h"
#include "core/Picture.h"

namespace tarvel {

inline constexpr double kFaceSpread = 0.1;     // OKLab distance within which pixels belong to a face
inline constexpr double kLeastVisible = 0.02;  // the least OKLab distance the eye tells apart
inline constexpr double kKnobApart = 0.05;     // OKLab distance of a knob pixel that shows on its track

// How far a control's glyph stands out from the ground right around it, inside the control's
// own face, as the eye reads it:
// - the face is what most of the control shows: the commonest colour (in OKLab) of the pixels
//   inside its bevelled edge (edge pixels wide on each side, where light and shadow lie, never
//   ink), and its extent the box (one pixel wider) of the largest connected patch of pixels
//   near that colour, so that picture showing past a small plate is not read as ink or ground;
//   where that box leaves a third of the control or more outside it, the rest is measured as a
//   face of its own and the glyph is read on the face with more ink;
// - the ink is the pixels most distinct from the face: at least kFaceSpread from it, at
//   least half as far as the most distinct pixel (so a bevel's or a shadow's softer shade is
//   not counted as ink) and nearer that pixel's colour than the face's (so the dark half of
//   a glossy face is not ink beside white letters); a line of ink along three quarters of a
//   side of the face's box, ten pixels or longer, is a bevel and not ink;
// - each ink pixel is compared with the face's pixels (within kFaceSpread of it) within two
//   pixels of it; the figure is the median of the ratios, of the OKLab distances and of their
//   parts in hue and chroma. A face without ink (nothing visibly apart from it) is 1:1.
// pixels are the control's w x h, row by row; edge is the bevel's width (2 on buttons, 1 on
// the 9 x 9 window buttons, 0 where the rectangle lies inside the bevel already).
GraphicFigure GlyphOnFace(const std::vector<Color>& pixels, int w, int h, int edge);
// The same on the w x h rectangle of a sheet at (x, y), which must lie inside it.
GraphicFigure GlyphOnFace(const Picture& sheet, int x, int y, int w, int h, int edge);

// A knob as the eye finds it on its track: its silhouette is the knob's pixels that differ
// visibly (kKnobApart) from the track beneath them, with whatever its ring encloses, its
// outline the silhouette's pixels beside the track. The knob reads as well as the best of:
// its outline's median against the track within two pixels of each outline pixel, the whole
// silhouette against the track around it, and the silhouette's inside (the knob's face within
// its outline). track is (w + 4) x (h + 4), row by row, from two pixels above and left of the
// knob's corner, kNoColor where there is no track; knob is the knob's w x h. A knob with no
// silhouette is not there: its figure's ratio is 0.
GraphicFigure KnobOnTrack(const std::vector<Color>& track, const std::vector<Color>& knob, int w, int h);

}  // namespace tarvel
