// A skin composed in memory, as the player preview shows it before anything is written.
#pragma once

#include "player/PlayerSkin.h"
#include "skin/ComposeSkin.h"

namespace tarvel {

// The skin of a composition: its thirteen sheets, and text.bmp and pledit.txt when it is
// complete.
PlayerSkin PlayerSkinOf(const ComposedSkin& skin);

}  // namespace tarvel
