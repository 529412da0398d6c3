// Drawings of the desktop tool's own bitmaps: the item list menu of the default interface skin
// and the logos of the links strip. Drawn by mkappart into resources/.
#pragma once

#include "core/Picture.h"

namespace tarvel::art {

// "Skins/Titanium/img_ListObject.bmp": 67 x 120, five bands of 24 rows (top strip, item rows,
// hovered bar, pressed bar, bottom strip), each a left piece at 0, middle tiles from 20 to 42
// and a right piece at 44.
PicturePtr DrawListObjectSkin();

// "logo.bmp": the tool's own 100 x 65 logo shown first in the links strip.
PicturePtr DrawMakerLogo();

// "link/logo<n>.bmp", n = 1..6: neutral 100 x 65 partner placeholders.
PicturePtr DrawPartnerLogo(int n);

}  // namespace tarvel::art
