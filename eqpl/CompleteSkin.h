#pragma once

#include <vector>

#include "core/BuildSkin.h"

namespace tarvel {

// The files of a complete skin beyond the thirteen sheets, drawn from the finished canvases:
// text.bmp, pledit.txt and viscolor.txt.
std::vector<SkinFile> DrawCompleteSkin(Workbench& bench);

}  // namespace tarvel
