// A five-pixel capital font for the labels of the templates (playlist buttons and menus,
// equalizer buttons). Letters are 3 pixels wide (M, N and W wider), one blank column apart;
// a space is 2 columns. Only capitals, digits and + - . : / are drawn; other characters
// come out as blank cells of 3 columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Canvas.h"
#include "core/Color.h"

namespace tarvel::art {

inline constexpr int kCapHeight = 5;

// The text as glyph rows ('#' a stroke pixel), ready for StampGlyph or PlotGlyph.
std::vector<std::string> CapsRows(std::string_view text);
// Width in pixels of the text without its shadow.
int CapsWidth(std::string_view text);

// Draws the text with its top-left at (x, y), body colour with a one-pixel shadow to the
// right and below (see StampGlyph).
void StampCaps(Canvas& c, int x, int y, std::string_view text, Color body, Color shadow);

// A label of one or two lines centred in the box (x, y, w, h), shadow included. Two lines
// are separated by one blank row plus the shadow row.
void StampLabel(Canvas& c, int x, int y, int w, int h, const std::vector<std::string>& lines,
                Color body, Color shadow);

}  // namespace tarvel::art
