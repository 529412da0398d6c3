// Turning a decoded picture upright by its Exif orientation (1 to 8), as photo viewers show
// it: 2 mirrors left to right, 3 turns half round, 4 mirrors top to bottom, 5 mirrors along
// the main diagonal, 6 turns a quarter clockwise, 7 mirrors along the other diagonal, 8 turns
// a quarter anticlockwise. Orientations 5 to 8 swap width and height.
#pragma once

#include "core/Picture.h"

namespace tarvel {

// The picture as it is to be shown; the same picture for 1 or any value out of range.
PicturePtr Oriented(const PicturePtr& picture, int orientation);

}  // namespace tarvel
