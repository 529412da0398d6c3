// Drawings of the desktop tool's own bitmaps: the logos of the links strip. Drawn by tarvel-art
// into resources/. (The list menu's image belongs to the interface skin: tools/uiskin.)
#pragma once

#include <string>
#include <vector>

#include "core/Picture.h"

namespace tarvel::art {

// "logo.bmp": the tool's own 100 x 65 logo shown first in the links strip.
PicturePtr DrawMakerLogo();

// "link/logo<n>.bmp", n = 1..5: the 100 x 65 tiles of the links shipped in link/links.ini;
// "link/logo<n>.en.bmp" the same tiles in English.
inline constexpr int kPartnerLogos = 5;
PicturePtr DrawPartnerLogo(int n, bool english = false);

// The application icon: "tarvel.svg" for the scalable size, and a PNG of size x size pixels.
std::string DrawIconSvg();
std::vector<unsigned char> DrawIconPng(int size);
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace tarvel::art
