#pragma once

namespace tarvel {
class Workbench;

// eq_ex.bmp, the equalizer's shade mode: two title-bar faces and four button faces cut
// straight from the picture at the top of the equalizer's region (without the frame and the
// name the equalizer sheet gets), embossed from template 111, whose pure red marks come out
// pure black. Nothing else of the sheet is repainted between builds.
void DrawEqualizerShade(Workbench& bench);
}  // namespace tarvel
