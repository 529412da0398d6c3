// Drawing helpers for the programs that draw the built-in bitmaps (templates, sample picture).
// Templates are drawn on a canvas in three colours: key green keeps the background, white
// raises it and black sinks it.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Canvas.h"
#include "core/Color.h"
#include "core/Templates.h"

namespace tarvel::art {

void FillRect(Canvas& c, int x, int y, int w, int h, Color color);
void HLine(Canvas& c, int x1, int x2, int y, Color color);  // x1..x2 inclusive
void VLine(Canvas& c, int x, int y1, int y2, Color color);  // y1..y2 inclusive

// A glyph as rows of text: '#' is a stroke pixel, anything else is left alone.
using Glyph = std::span<const std::string_view>;

// Draws the glyph with its top-left at (x, y) in body colour and adds a one-pixel shadow to
// the right and below in shadow colour wherever the glyph itself is not drawn. White body
// with black shadow looks raised; black body with white shadow looks pressed.
void StampGlyph(Canvas& c, int x, int y, Glyph rows, Color body, Color shadow);
// Only the glyph, no shadow.
void PlotGlyph(Canvas& c, int x, int y, Glyph rows, Color color);

// A template the template program draws: which one (its size comes from the template
// table) and its painter.
struct TemplateArt {
  TemplateId id;
  void (*draw)(Canvas& canvas);  // the canvas starts filled with key green
};

// Every template drawn by this program, in the template table's order. Each drawing file registers its
// own with a static TemplateRegistration.
std::vector<TemplateArt> AllTemplateArt();
struct TemplateRegistration {
  explicit TemplateRegistration(TemplateArt art);
};

// Draws the template on a fresh key-green canvas.
PicturePtr DrawTemplate(const TemplateArt& art);

}  // namespace tarvel::art
