// The main background alone, for a preview of the crop before a build.
#pragma once

#include "core/Picture.h"
#include "core/SkinRequest.h"

namespace tarvel {

// The 275 x 116 main background cut from the picture at (cropX, cropY) with its bevels, as a
// build draws it before the name and the time colon are added (skin/Generators.h), with the
// display insets of the legible style when asked. Throws std::invalid_argument for an empty
// picture.
PicturePtr ComposeMainBackground(const PicturePtr& picture, int cropX, int cropY, PositionBarStyle style,
                                 bool legible = false);

}  // namespace tarvel
