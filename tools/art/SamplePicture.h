#pragma once

#include "core/Picture.h"

namespace tarvel::art {

// The built-in sample picture: a 469 x 450 sunset over mountains and a lake, drawn from
// deterministic noise so that it is the same on every machine.
PicturePtr DrawSamplePicture();

}  // namespace tarvel::art
