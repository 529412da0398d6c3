// The glyph table of the name's font, drawn with Qt from the WenQuanYi fonts installed on the
// drawing machine, and Qt's own drawing of a whole text, against which the table's
// composition (core/TextRender.cpp) is checked. Only the drawing program and the tests use
// this; the programs read the committed table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextRender.h"

namespace tarvel::glyphs {

// True when both fonts the name is drawn with are installed, so that the table can be drawn.
bool FontsInstalled();

// The family Qt draws the name's font with ("WenQuanYi Bitmap Song" where it is installed).
std::string QtFamily();

// The glyph table (format in core/TextRender.cpp): every code point WenQuanYi Bitmap Song or
// its fallback WenQuanYi Zen Hei draws, each drawn alone by Qt at 12 pixels without
// smoothing, its pure-white pixels within the text cell kept.
std::vector<std::uint8_t> DrawGlyphTable();

// The text as Qt draws it in one call, the way the name was drawn before the table: the
// reference for the table's composition. Characters neither font has are drawn by Qt with
// whatever other font the machine offers.
TextMask QtRenderText(std::string_view utf8, int maxWidth = 32767);

// Whether Qt takes code point c from one of the two WenQuanYi fonts.
bool InEitherFont(char32_t c);

}  // namespace tarvel::glyphs
