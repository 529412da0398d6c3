// The legible style's colours, all taken from the picture: one flat inset colour behind every
// display (the picture's main colour darkened, or lightened for a light or pastel picture) and the
// text, accent, curve and visualiser colours, picked from the picture's palette and
// moved in lightness until they reach their contrast floors against the inset
// (core/Contrast.h). Every sheet that shows text on a display uses exactly these colours, so
// what a player draws on the inset has the contrast measured here.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/Canvas.h"
#include "core/Color.h"
#include "core/Contrast.h"
#include "core/SkinRequest.h"
#include "skin/Layout.h"

namespace tarvel {

// Text on the insets aims higher than the 4.5:1 floor: the players' fonts are five pixels
// high and one pixel thick.
inline constexpr double kLegibleTextContrast = 7.0;

struct LegiblePalette {
  bool lightInsets = false;  // a light or pastel picture: light insets, dark text
  // Which way every control drawn over the picture stands out from it: knobs and level fills
  // lighter than the picture around them, or darker. One for the whole skin, chosen from the
  // picture around the cut, so that two controls side by side never take opposite ones.
  bool lightControls = true;
  Color inset = kBlack;      // every display's background: the panel
  Color text = kWhite;       // the playlist's entries: the ink, a near grey of the panel's hue
  // The skin's one accent: a clearly coloured hue of the picture (green when it is grey), kept
  // at as much chroma as each lightness allows, carried by the digits, the song title and the
  // play indicator (accent, 7:1 on the inset), the playing entry (current, 2:1 beyond the
  // text) and lit lamps and faces.
  OkLch accentHue;
  Color accent = kWhite;
  Color current = kWhite;
  // The faces' roles, of the panel's hue: the face of plates behind glyphs and of knobs, and
  // the light (top and left of what is raised) and shadow of every bevel, light from the top
  // left. A knob moved off the face for contrast moves its bevel with it.
  Color face = kBlack;
  Color bevelLight = kWhite;
  Color bevelShadow = kBlack;
  Color dimText = kBlack;    // an unlit indicator's symbol
  Color selected = kBlack;   // the playlist's selection band
  std::array<Color, 19> curve{};     // equalizer curve, top of the graph first
  std::array<Color, 16> spectrum{};  // visualiser bars, top first
};

// The palette of the 277 x 346 frame at the crop offset, read from the picture around the frame
// (see Legible.cpp), so that a move of a few pixels, or to a nearby placement, keeps the panels'
// polarity and the accent's hue. The last frame's palette is kept per thread, so the sheets of
// one request (and the main-background preview at the same offset) sample the picture once.
LegiblePalette LegiblePaletteOf(const PicturePtr& picture, int cropX, int cropY);
// The request's palette: its picture's, or its palette source's where it has one.
inline LegiblePalette LegiblePaletteOf(const SkinRequest& request) {
  if (request.paletteSource) return LegiblePaletteOf(request.paletteSource, request.paletteX, request.paletteY);
  return LegiblePaletteOf(request.picture, request.cropX, request.cropY);
}

// A button face of a sheet and whether it is the pressed one.
struct GlyphFace {
  layout::Piece piece;
  bool pressed;
  // A face with a frame: the template's pixels on the face's one-pixel edge are its raised or
  // sunken frame, embossed as in the classic style, and the glyph lies inside it.
  bool framed = false;
  // Template pixels that are not part of the glyph (a lamp), left alone.
  layout::Area skip = {0, 0, -1, -1};
};

// The legible style's emboss of a row of glyphs, in place of the classic one: for each face,
// the template's glyph (its white and black pixels inside the face; the more numerous of the
// two is the body, the other its highlight or shadow) is drawn in one ink for the whole row,
// taken from the picture right around the row's glyphs, darkened on a light surround and
// lightened on a dark one, until it reaches 4.5:1 against the surround's mean colour. Where
// the surround is too busy for that ink to reach 3:1 against every pixel within two pixels
// of any glyph, one soft plate of the palette's face (moved in lightness away from the ink
// until the ink reaches 4.5:1 on it) is laid behind every glyph of the row first. A row
// speaks with one voice: no face gets a plate or an ink of its own that could be read as a
// state. A pressed face is sunken: darker, with a sunken edge.
// The sheet has had the template's classic emboss first: that shades a framed face's frame
// and leaves the glyph's own pixels, which this pass paints over. A pressed framed face is
// darkened inside its (sunken) frame. A framed face's frame takes the palette's bevel light
// where the template's frame is white and its bevel shadow where it is black; a pressed face
// without a frame gets a sunken bevel of the two.
void DrawAdaptiveGlyphs(const Canvas& tmpl, Canvas& sheet, std::span<const GlyphFace> faces,
                        const LegiblePalette& palette);

// A knob over a track: a plate of the palette's face, moved in lightness where it must be to
// 4.5:1 against the track's mean colour, inside an outline further out still, with the bevel
// light on its top-left and the shadow on its bottom-right edge (raised) or the reverse
// (sunken), both moved with the face, and a grip of short upright ribs across its middle.
void DrawKnob(Canvas& sheet, layout::Area knob, Color track, bool sunken, const LegiblePalette& palette);

// A key's plate over the area, both corners included: its outer ring the bevel light on the
// top and left and the bevel shadow on the bottom and right, a softer ring of the same inside
// it, and the face within; a pressed key is inset: the rings reversed and the face a step
// darker. A small key (a title bar's 9 x 9 buttons) has the outer ring only. Returns the
// colour of its face.
Color DrawKeyPlate(Canvas& sheet, layout::Area plate, bool pressed, const LegiblePalette& palette, int rings = 2);

// A key of a row: the sprite's face with its glyph (as for DrawAdaptiveGlyphs: the template's
// white and black pixels inside it, a framed face's frame and its lamp left out), the plate
// it sits on, and whether it is an on toggle, whose face is tinted towards its lit lamp.
struct Key {
  GlyphFace face;
  layout::Area plate;
  bool lit = false;
  int rings = 2;  // of the plate's bevel: 1 for a small key
};

// The key whose plate is the whole face: a framed face's frame is where its outer ring lies.
constexpr Key WholeFaceKey(const GlyphFace& face, bool lit = false, int rings = 2) {
  const layout::Piece& p = face.piece;
  return {face, {p.x, p.y, p.x + p.w - 1, p.y + p.h - 1}, lit, rings};
}

// A row of keys drawn whole from the palette: each key's plate, then every glyph in one ink
// for the row, the panel's ink moved in lightness until it reads 4.5:1 on every face of the
// row, with the template's highlight or shadow pixels as a soft shadow of the face beside it.
// A pressed key's glyph sinks one pixel right and down where its plate leaves the room.
void DrawKeys(const Canvas& tmpl, Canvas& sheet, std::span<const Key> keys, const LegiblePalette& palette);

// The ink of glyphs on a face of the palette: the panel's ink moved in lightness, away from
// the face, until it reads 4.5:1 on it; and the soft shadow (or, under dark ink, highlight)
// that the template's second colour takes beside a glyph on that face.
Color InkOnFace(Color face, const LegiblePalette& palette);
Color GlyphShadowOnFace(Color face, const LegiblePalette& palette);

// The glyph a mask holds inside the area (its white pixels, with its black ones as the
// shadow) painted onto the sheet in the two colours.
void PaintGlyphs(const Canvas& mask, Canvas& sheet, layout::Area area, Color ink, Color shadow);

// Ribs across the area, one every third row from its top: each a row of the bevel shadow
// over a row of the bevel light, so that they read as grooves cut into the face beneath,
// light from the top left.
void DrawRibs(Canvas& sheet, layout::Area area, const LegiblePalette& palette);

// The mean colour of an area.
Color MeanOfArea(const Canvas& canvas, layout::Area area);

// A level along a groove: the groove's inside (the area less its one-pixel edge) from x1 to
// x2 (both included), in the accent moved to 3:1 against the inset colour.
void DrawLevelFill(Canvas& sheet, layout::Area track, int x1, int x2, const LegiblePalette& palette);

// The lamp of an on/off button: the template's lamp pixels (white or black) inside the
// area, painted as a lit lamp (the accent's hue moved in lightness to 3:1 against its dark
// socket, and on a face of its own hue on to 1.5:1 from the face) or an unlit one (the face
// darkened).
void DrawLamp(const Canvas& tmpl, Canvas& sheet, layout::Area lamp, bool lit, const LegiblePalette& palette);

// The small displays a template marks with pure black boxes (the playlist's running time,
// the shade-mode time and visualiser): inside each area the black pixels become the inset
// colour and the others (a colon) the accent, so that what players print there reads
// like the main window's displays.
void DrawMarkedDisplays(const Canvas& tmpl, Canvas& sheet, std::span<const layout::Area> areas,
                        const LegiblePalette& palette);

// The longest start of the name, whole characters, that fits the width with its shadow
// column; a cut name ends in an ellipsis.
std::string FittedName(const std::string& name, int width);
// The name on a mask, white over a black shadow one pixel right and down, its cell's top-left
// corner at (left, top).
void PrintName(Canvas& mask, const std::string& name, int left, int top = 0);

// Paints the area, both corners included, in one colour.
void FillArea(Canvas& canvas, layout::Area area, Color fill);

// Each row of the area in its own mean colour, moved three quarters of the way to the whole
// area's mean: a track that keeps a hint of the picture's tone from top to bottom but none of
// its detail (nor the bands of a striped picture), so that one knob stands out from all of it.
void FlattenRows(Canvas& canvas, layout::Area area);

// A one-pixel edge around the area: topLeft on the top row and left column, bottomRight on
// the bottom row and right column; the top-right corner is the top row's, the bottom-left
// the bottom row's.
void DrawRelief(Canvas& canvas, layout::Area area, Color topLeft, Color bottomRight);

// A sunken display: the area's edge in the bevel shadow on the top and left and the bevel
// light on the bottom and right, its inside the inset colour.
void DrawInset(Canvas& canvas, layout::Area area, const LegiblePalette& palette);

}  // namespace tarvel
