// The scrolling-title font of text.bmp painted in two colours: the skin maker paints it in the
// skin's colours, the player preview in the players' default green on black for a skin
// without text.bmp.
#pragma once

#include "core/Canvas.h"
#include "core/Color.h"

namespace tarvel {

// Paints every pixel of the font template onto sheet, key green as background and every
// other pixel as foreground, from (0, 0) through the template's width and height.
void PaintTextFont(const Canvas& font, Color background, Color foreground, Canvas& sheet);

}  // namespace tarvel
