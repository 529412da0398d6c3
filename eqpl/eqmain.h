#pragma once

namespace tarvel {
class Workbench;

// eqmain.bmp, posbar.bmp and volume.bmp. The equalizer background (placed on Picture4 by the
// build driver) gets its raised frame and, through DrawTitleBar, the skin name; the
// equalizer's sprites are cut from it below the window and embossed from template 106, the
// slider bars pasted from template 109. The position bar and the 28 volume frames are cut
// from the main background; volume.bmp also gets the two volume knobs.
void DrawEqualizer(Workbench& bench);
}  // namespace tarvel
