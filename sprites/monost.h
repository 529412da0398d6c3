#pragma once

namespace tarvel {
class Workbench;

// monoster.bmp: the stereo and mono indicators, lit (top row, symbols embossed from template
// 104) and unlit (bottom row, plain background).
void DrawMonoStereo(Workbench& bench);
}  // namespace tarvel
