/*
 * Paints the font template onto the sheet, key-green pixels as background and all others as
 * foreground.
 */
#include "core/TextFont.h"

namespace tarvel {

void PaintTextFont(const Canvas& font, Color background, Color foreground, Canvas& sheet) {
  for (int x = 0; x <= font.Width(); ++x) {
    for (int y = 0; y <= font.Height(); ++y) sheet.SetPixel(x, y, font.PixelAt(x, y) == kKeyGreen ? background : foreground);
  }
}

}  // namespace tarvel
